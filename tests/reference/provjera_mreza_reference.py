"""What acnet-provjera --mreza must say of a student's results on any
network, judged again here: the program's values from mreza_reference,
the rules written from the issue's words (a step from its parts, a
reactance from f and L or C, I = U / Zekv, a branch by the divider or as
the pair's current less the other branch, a series part carrying its
step's current, the voltages by Z I and by the loops the issue names, the
powers, S and cos_fi, a polar form from the rectangular value), each
student decimal taken exactly, pi and angles from mpmath far past any
tolerance. Shares nothing with the program.

As a command: `provjera_mreza_reference.py DESCRIPTION` reads the element
values and the result lines from standard input, as the program does from
a pipe, and writes what it must write.
"""

import math
import sys
from fractions import Fraction

import acnet_reference as ref
import mreza_reference as mref
import provjera_reference as pr

PI = None


def pi():
    """pi as a Fraction within 2^-600 of it."""
    global PI
    if PI is None:
        import mpmath
        with mpmath.workprec(620):
            PI = ref.fraction_of(mpmath.pi)
    return PI


class NotApplicable(Exception):
    pass


def finite(x):
    return not ref.is_special(x) or (x == 0 or math.isfinite(x))


def exact(x):
    return Fraction(0) if ref.is_zero(x) else Fraction(x)


def cmul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + a[1] * b[0])


def cdiv(a, b):
    d = b[0] * b[0] + b[1] * b[1]
    if d == 0:
        raise NotApplicable
    return ((a[0] * b[0] + a[1] * b[1]) / d, (a[1] * b[0] - a[0] * b[1]) / d)


def cadd(a, b):
    return (a[0] + b[0], a[1] + b[1])


def csub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def conj(a):
    return (a[0], -a[1])


def m2(a):
    return a[0] * a[0] + a[1] * a[1]


def num(x):
    return ("num", x)


def complex_parts(z):
    return [num(z[0]), num(z[1])]


def by_parts(n, d):
    if d[0] == 0 or d[1] == 0:
        raise NotApplicable
    return complex_parts((n[0] / d[0], n[1] / d[1]))


def polar(z):
    return [("root", m2(z)), ("deg", pr.angle_of(z))]


class Judge:
    """The checks of one network in order, the program's values, and the
    rules, all in the network's own terms."""

    def __init__(self, description, element_texts):
        # The network with the student's element values put in.
        lines = [l for l in description.split("\n") if not l.strip().split(":")[0].strip()[:1] in "ZRLC"
                 or l.strip().startswith("mreza")]
        net = mref.Network("\n".join(lines + ["%s: %s" % item for item in element_texts]) + "\n")
        self.net = net
        self.top = len(net.nodes) - 1
        self.parent = [-1] * len(net.nodes)
        for k, node in enumerate(net.nodes):
            for p in self.parts(k):
                self.parent[p] = k
        self.checks = []
        for k in net.elements():
            if net.nodes[k][1] != "Z":
                self.checks.append((net.z_name(k), "element", k, None))
        for name, k in net.impedance_rows():
            if net.nodes[k][0] != "element" or name == "Zekv":
                self.checks.append((name, "step", k, None))
        for name, k in net.current_rows():
            self.checks.append((name, "source current" if name == "I" else "current", k, None))
        for name, k in net.current_rows():
            self.checks.append((name + "_ef", "effective", k, "I"))
        for k in net.elements():
            self.checks.append(("U" + net.suffix(k), "voltage", k, None))
        for k in net.elements():
            self.checks.append(("P" + net.suffix(k), "P", k, None))
            self.checks.append(("Q" + net.suffix(k), "Q", k, None))
        self.checks += [("P", "source P", None, None), ("Q", "source Q", None, None), ("S", "S", None, None),
                        ("cos_fi", "cos_fi", None, None)]
        for name, k in net.impedance_rows():
            self.checks.append((name + "_pol", "polar", k, "Z"))
        for name, k in net.current_rows():
            self.checks.append((name + "_pol", "polar", k, "I"))
        for k in net.elements():
            self.checks.append(("U" + net.suffix(k) + "_pol", "polar", k, "U"))

    def parts(self, k):
        node = self.net.nodes[k]
        return node[1] if node[0] == "series" else [node[1], node[2]] if node[0] == "pair" else []

    @staticmethod
    def kind_of(what):
        if what in ("element", "step", "source current", "current", "voltage"):
            return "complex"
        return "polar" if what == "polar" else "scalar"

    def program(self, check):
        """The program's stored values of a check's parts."""
        _, what, k, of = check
        n = self.net
        if what in ("element", "step"):
            return [n.Z[k].re, n.Z[k].im]
        if what in ("source current", "current"):
            return [n.I[k].re, n.I[k].im]
        if what == "effective":
            return [mref.magnitude(n.I[k])]
        if what == "voltage":
            return [n.U_k[k].re, n.U_k[k].im]
        if what == "P":
            return [n.P_k[k]]
        if what == "Q":
            return [n.Q_k[k]]
        if what in ("source P", "source Q", "S", "cos_fi"):
            return [{"source P": n.P, "source Q": n.Q, "S": n.S_source, "cos_fi": n.cos_fi}[what]]
        z = {"Z": n.Z, "I": n.I}[of][k] if of != "U" else n.U_k[k]
        return [mref.magnitude(z), mref.angle(z)]

    # The operands: the student's value where given, else the program's.

    def operands(self, student):
        n = self.net
        known = {}

        def put(key, values):
            if all(finite(x) for x in values):
                known[key] = tuple(exact(x) for x in values)

        for k in range(len(n.nodes)):
            put(("Z", k), [n.Z[k].re, n.Z[k].im])
            put(("I", k), [n.I[k].re, n.I[k].im])
        for k in n.elements():
            put(("U", k), [n.U_k[k].re, n.U_k[k].im])
        put("P", [n.P])
        put("Q", [n.Q])
        put("S", [n.S_source])
        for name, what, k, _ in self.checks:
            if name not in student:
                continue
            given = tuple(s for s, _ in student[name])
            if what in ("element", "step"):
                known[("Z", k)] = given
            elif what in ("source current", "current"):
                known[("I", k)] = given
            elif what == "voltage":
                known[("U", k)] = given
            elif what in ("source P", "source Q", "S"):
                known[{"source P": "P", "source Q": "Q", "S": "S"}[what]] = given
        # A student who gave an element's current (I5, I1) but not its
        # series step's (I235, I) gave the step's too: the current a part
        # of a series step carries. The first such element in the line.
        steps_given = {k for name, what, k, _ in self.checks
                       if what in ("current", "source current") and name in student
                       and n.nodes[k][0] != "element"}
        elements_in_line = [k for k, node in enumerate(n.nodes) if node[0] == "element"]
        given_elements = {k for name, what, k, _ in self.checks if what == "current" and name in student
                          and n.nodes[k][0] == "element"}
        for name, what, k, _ in self.checks:
            if what != "current" or name not in student or n.nodes[k][0] != "element":
                continue
            step = self.parent[k]
            if step < 0 or n.nodes[step][0] != "series":
                continue
            carried = self.carrier(step)
            if carried in steps_given:
                continue
            known[("I", carried)] = tuple(s for s, _ in student[name])
            known[("from", carried)] = k
            steps_given.add(carried)
        del elements_in_line, given_elements
        return known

    def of_the_source(self, k):
        """Whether node k's current is the source's: the whole network, or a
        part of its series step, through parentheses too."""
        if k == self.top:
            return True
        step = self.parent[k]
        return step >= 0 and self.net.nodes[step][0] == "series" and self.carrier(step) == self.top

    def carrier(self, k):
        """The node whose current node k carries: up through series steps to
        a branch of a pair or the whole network; an element its own."""
        while (self.parent[k] >= 0 and self.net.nodes[self.parent[k]][0] == "series"
               and self.net.nodes[k][0] != "element"):
            k = self.parent[k]
        return k

    def branch(self, k, o):
        """For the current of node k: (pair's current, own, other, first
        branch node or None if k's branch is the first)."""
        if self.parent[k] >= 0 and self.net.nodes[self.parent[k]][0] == "series":
            k = self.carrier(self.parent[k])
        pair = self.parent[k]
        if pair < 0 or self.net.nodes[pair][0] != "pair":
            raise NotApplicable
        a, b = self.net.nodes[pair][1], self.net.nodes[pair][2]
        other = b if k == a else a
        return (get(o, ("I", self.carrier(pair))), get(o, ("Z", k)), get(o, ("Z", other)),
                a if k == b else None)

    def source(self):
        return (exact(self.net.U.re), exact(self.net.U.im))

    def amount(self, k):
        _, letter, number = self.net.nodes[k]
        return exact(mref.read_real(self.net.values["%s%d" % (letter, number)]))

    # The rules: (slip text or None, function of the operands and the
    # check, giving the candidate's parts or raising NotApplicable).

    def routes(self, check, o):
        name, what, k, of = check
        n = self.net
        rules = []
        if what == "element":
            letter = n.nodes[k][1]
            omega = 2 * pi() * exact(n.f) if n.f is not None else None
            if letter == "R":
                rules.append(lambda: complex_parts((self.amount(k), Fraction(0))))
            elif letter == "L":
                rules.append(lambda: complex_parts((Fraction(0), omega * self.amount(k))))
            else:
                rules.append(lambda: complex_parts((Fraction(0), -1 / (omega * self.amount(k)))))
        elif what == "step":
            node = n.nodes[k]
            if node[0] == "series":
                def series_sum():
                    total = (Fraction(0), Fraction(0))
                    for p in node[1]:
                        total = cadd(total, get(o, ("Z", p)))
                    return complex_parts(total)
                rules.append(series_sum)
            elif node[0] == "pair":
                rules.append(lambda: complex_parts(cdiv(cmul(get(o, ("Z", node[1])), get(o, ("Z", node[2]))),
                                                        cadd(get(o, ("Z", node[1])), get(o, ("Z", node[2]))))))
        elif what == "source current":
            rules.append(lambda: complex_parts(cdiv(self.source(), get(o, ("Z", k)))))
        elif what == "current":
            def divider():
                current, own, other, _ = self.branch(k, o)
                return complex_parts(cdiv(cmul(current, other), cadd(own, other)))

            def less_the_first():
                current, _, _, first = self.branch(k, o)
                if first is None:
                    raise NotApplicable
                return complex_parts(csub(current, get(o, ("I", first))))

            def of_the_whole():
                if not self.of_the_source(k):
                    raise NotApplicable
                return complex_parts(cdiv(self.source(), get(o, ("Z", self.top))))

            def of_the_step():
                if self.parent[k] < 0 or n.nodes[self.parent[k]][0] != "series":
                    raise NotApplicable
                carried = self.carrier(self.parent[k])
                if o.get(("from", carried)) == k:
                    raise NotApplicable  # this very value, standing for the step's
                return complex_parts(get(o, ("I", carried)))
            rules += [divider, less_the_first, of_the_whole, of_the_step]
        elif what == "effective":
            rules.append(lambda: [("root", m2(get(o, ("I", k))))])
        elif what == "voltage":
            pair = self.parent[k]
            is_pair = pair >= 0 and n.nodes[pair][0] == "pair"

            def z_i():
                return complex_parts(cmul(get(o, ("Z", k)), get(o, ("I", k))))

            def the_other_branch():
                if not is_pair:
                    raise NotApplicable
                other = n.nodes[pair][2] if n.nodes[pair][1] == k else n.nodes[pair][1]
                if n.nodes[other][0] != "element":
                    raise NotApplicable
                return complex_parts(get(o, ("U", other)))

            def the_pair():
                if not is_pair:
                    raise NotApplicable
                return complex_parts(cmul(get(o, ("Z", pair)), get(o, ("I", self.carrier(pair)))))

            def the_loop():
                if not is_pair or self.parent[pair] != self.top or n.nodes[self.top][0] != "series":
                    raise NotApplicable
                u = self.source()
                for p in n.nodes[self.top][1]:
                    if p == pair:
                        continue
                    if n.nodes[p][0] != "element":
                        raise NotApplicable
                    u = csub(u, get(o, ("U", p)))
                return complex_parts(u)
            rules += [z_i, the_other_branch, the_pair, the_loop]
        elif what in ("P", "Q"):
            part = 0 if what == "P" else 1
            rules.append(lambda: [num(cmul(get(o, ("U", k)), conj(get(o, ("I", k))))[part])])
            rules.append(lambda: [num(get(o, ("Z", k))[part] * m2(get(o, ("I", k))))])
        elif what in ("source P", "source Q"):
            part = 0 if what == "source P" else 1
            rules.append(lambda: [num(cmul(self.source(), conj(get(o, ("I", self.top))))[part])])
        elif what == "S":
            rules.append(lambda: [("root", get(o, "P")[0] ** 2 + get(o, "Q")[0] ** 2)])
        elif what == "cos_fi":
            def quotient():
                if get(o, "S")[0] == 0:
                    raise NotApplicable
                return [num(get(o, "P")[0] / get(o, "S")[0])]
            rules.append(quotient)
        elif what == "polar":
            rules.append(lambda: polar(self.x(check, o)))
        return rules

    def x(self, check, o):
        _, _, k, of = check
        return get(o, (of, k))

    def slips(self, check, o):
        name, what, k, of = check
        n = self.net
        rules = []
        if what == "element":
            letter = n.nodes[k][1]
            f = exact(n.f) if n.f is not None else None
            omega = 2 * pi() * f if f is not None else None
            if letter == "L":
                rules.append(("bez 2 pi", lambda: complex_parts((Fraction(0), f * self.amount(k)))))
            if letter == "C":
                rules += [("bez 2 pi", lambda: complex_parts((Fraction(0), -1 / (f * self.amount(k))))),
                          ("kapacitet s pozitivnim predznakom",
                           lambda: complex_parts((Fraction(0), 1 / (omega * self.amount(k))))),
                          ("omega C umjesto 1/(omega C)",
                           lambda: complex_parts((Fraction(0), -omega * self.amount(k))))]
        elif what == "step":
            node = n.nodes[k]
            if node[0] == "pair":
                a = lambda: get(o, ("Z", node[1]))  # noqa: E731
                b = lambda: get(o, ("Z", node[2]))  # noqa: E731
                rules += [("serijski umjesto paralelno", lambda: complex_parts(cadd(a(), b()))),
                          ("dijeljenje po dijelovima", lambda: by_parts(cmul(a(), b()), cadd(a(), b()))),
                          ("konjugirano", lambda: complex_parts(conj(cdiv(cmul(a(), b()), cadd(a(), b())))))]
            else:
                if len(node[1]) == 2:
                    a = lambda: get(o, ("Z", node[1][0]))  # noqa: E731
                    b = lambda: get(o, ("Z", node[1][1]))  # noqa: E731
                    rules.append(("paralelno umjesto serijski",
                                  lambda: complex_parts(cdiv(cmul(a(), b()), cadd(a(), b())))))

                def conjugate_sum():
                    total = (Fraction(0), Fraction(0))
                    for p in node[1]:
                        total = cadd(total, get(o, ("Z", p)))
                    return complex_parts(conj(total))
                rules.append(("konjugirano", conjugate_sum))
        if what in ("source current", "current"):
            # The source's current, and that of a part of the whole
            # network's series step.
            def source_only(f):
                def rule():
                    if not self.of_the_source(k):
                        raise NotApplicable
                    return f(get(o, ("Z", self.top)))
                return rule

            def modulus(zekv):
                if m2(zekv) == 0:
                    raise NotApplicable
                return [("root", m2(self.source()) / m2(zekv)), num(Fraction(0))]
            rules += [("dijeljeno modulom", source_only(modulus)),
                      ("dijeljenje po dijelovima", source_only(lambda zekv: by_parts(self.source(), zekv))),
                      ("konjugirano", source_only(lambda zekv: complex_parts(conj(cdiv(self.source(), zekv)))))]
        if what == "current":
            def with_branch(f):
                def rule():
                    current, own, other, _ = self.branch(k, o)
                    return f(current, own, other)
                return rule
            rules += [("zamijenjene grane djelitelja",
                       with_branch(lambda i, own, other: complex_parts(cdiv(cmul(i, own), cadd(own, other))))),
                      ("dijeljenje po dijelovima",
                       with_branch(lambda i, own, other: by_parts(cmul(i, other), cadd(own, other)))),
                      ("konjugirano",
                       with_branch(lambda i, own, other: complex_parts(conj(cdiv(cmul(i, other), cadd(own, other))))))]
        if what == "effective":
            z = lambda: get(o, ("I", k))  # noqa: E731
            rules += [("zbroj dijelova umjesto modula", lambda: [num(z()[0] + z()[1])]),
                      ("bez korijena", lambda: [num(m2(z()))]),
                      ("tjemena vrijednost", lambda: [("root", 2 * m2(z()))])]
        elif what == "voltage":
            rules.append(("konjugirano", lambda: complex_parts(conj(cmul(get(o, ("Z", k)), get(o, ("I", k)))))))
        elif what in ("P", "Q"):
            part = 0 if what == "P" else 1
            rules.append(("snaga bez konjugacije", lambda: [num(cmul(get(o, ("U", k)), get(o, ("I", k)))[part])]))
        elif what == "source Q":
            rules.append(("snaga bez konjugacije", lambda: [num(cmul(self.source(), get(o, ("I", self.top)))[1])]))
        elif what == "S":
            rules += [("zbroj dijelova umjesto modula", lambda: [num(get(o, "P")[0] + get(o, "Q")[0])]),
                      ("bez korijena", lambda: [num(get(o, "P")[0] ** 2 + get(o, "Q")[0] ** 2)])]
        elif what == "polar":
            z = lambda: self.x(check, o)  # noqa: E731

            def peak():
                if of == "Z":
                    raise NotApplicable
                return [("root", 2 * m2(z())), ("deg", pr.angle_of(z()))]

            def half_turn():
                if z()[0] >= 0:
                    raise NotApplicable
                return [("root", m2(z())), ("deg", pr.turned(pr.angle_of(z()), 180))]
            rules += [("zbroj dijelova umjesto modula", lambda: [num(z()[0] + z()[1]), ("deg", pr.angle_of(z()))]),
                      ("bez korijena", lambda: [num(m2(z())), ("deg", pr.angle_of(z()))]),
                      ("tjemena vrijednost", peak),
                      ("konjugirano", lambda: polar(conj(z()))),
                      ("kut u radijanima", lambda: [("root", m2(z())), ("rad", pr.radians(pr.angle_of(z())))]),
                      ("kut pomaknut za 180", half_turn)]
        return rules

    def right(self, check, answer):
        """Within one unit of the last decimal of the program's stored
        value; an angle modulo 360 degrees."""
        right = True
        for k, p in enumerate(self.program(check)):
            if not finite(p) or ref.is_inf(p) or ref.is_nan(p):
                right = False
            elif self.kind_of(check[1]) == "polar" and k == 1:
                right = right and pr.angle_within(answer[k][0], Fraction(1, 10**answer[k][1]),
                                                  ("exact", exact(p)), True)
            else:
                right = right and pr.within(answer[k], num(exact(p)))
        return right

    def judge(self, student):
        o = self.operands(student)
        return judged_in_order(self.checks, student, self.right, lambda c: self.routes(c, o),
                               lambda c: self.slips(c, o))

    def report(self, student):
        return report_in_order(self, student)


def judged_in_order(checks, student, right, routes, slips):
    """The verdicts, the slips named and the first wrong result, in the
    order of the checks: right, else following from the student's own
    values by a route, else wrong, with the first slip whose value fits."""
    verdicts, named, first = {}, {}, None
    for check in checks:
        name = check[0]
        if name not in student:
            continue
        answer = student[name]
        if right(check, answer):
            verdicts[name] = "tocno"
            continue

        def matches(rule):
            try:
                candidate = rule()
            except (NotApplicable, KeyError, ZeroDivisionError):
                return False
            return all(pr.within(answer[k], candidate[k]) for k in range(len(answer)))

        if any(matches(rule) for rule in routes(check)):
            verdicts[name] = "slijedi iz tvojih vrijednosti"
            continue
        verdicts[name] = "netocno"
        for text, rule in slips(check):
            if matches(rule):
                named[name] = text
                break
        if first is None:
            first = name
    return verdicts, named, first


def report_in_order(judge, student):
    """What the program writes after the results: a verdict line a given
    result, then the first wrong one."""
    verdicts, slips, first = judge.judge(student)
    out = "\n"
    for check in judge.checks:
        name = check[0]
        if name in verdicts:
            out += pr.verdict_line(name, verdicts[name], student[name], judge.kind_of(check[1]),
                                   judge.program(check), slips.get(name))
    return out + pr.last_line(first)


def get(o, key):
    if key not in o:
        raise NotApplicable
    return o[key]


def element_order(description):
    """The elements in the order they appear in the line, and each one's
    prompts."""
    line = next(l for l in description.split("\n") if l.strip().startswith("mreza"))
    nodes = mref.read_line(line.split(":", 1)[1].strip())
    return [("%s%d" % (n[1], n[2])) for n in nodes if n[0] == "element"]


def prompts(description):
    out = ""
    for name in element_order(description):
        if name[0] == "Z":
            out += "Unesi %s - realni dio Unesi %s - imaginarni dio " % (name, name)
        else:
            out += "Unesi %s (%s) " % (name, {"R": "ohm", "L": "H", "C": "F"}[name[0]])
    return out


def read_results(judge, lines):
    student = {}
    names = [c[0] for c in judge.checks]
    parts = {c[0]: 1 if judge.kind_of(c[1]) == "scalar" else 2 for c in judge.checks}
    for line in lines:
        words = line.split()
        if not words:
            continue
        name = words[0]
        if name not in names:
            return None, (line, "nepoznato ime u ovoj mrezi (npr. Zekv, I, I1, I1_ef, I1_pol, cos_fi)")
        if len(words) != 1 + parts[name]:
            return None, (line, name + (" ima dva broja" if parts[name] == 2 else " ima jedan broj"))
        values = [pr.written(w) for w in words[1:]]
        bad = [w for w, x in zip(words[1:], values) if x is None]
        if bad:
            return None, (line, '"%s" nije broj (npr. 9.62 ili -7,58, najvise 10 decimala)' % bad[0])
        student[name] = values
    return student, None


def run(description, value_texts, result_lines):
    """(standard output, standard error, status) of acnet-provjera --mreza
    given the element values (in the order of the line, a Z's two parts
    apart) on one line and the result lines, from a pipe."""
    order = element_order(description)
    texts, at = [], 0
    for name in order:
        count = 2 if name[0] == "Z" else 1
        texts.append((name, " ".join(value_texts[at:at + count])))
        at += count
    judge = Judge(description, texts)
    out = prompts(description)
    student, problem = read_results(judge, result_lines)
    if problem:
        line, reason = problem
        shown = "".join("?" if ord(c) < 0x20 or c == "\x7f" else c for c in line[:60])
        return out, 'Greska: ne razumijem "%s": %s\n' % (shown + ("..." if len(line) > 60 else ""), reason), 1
    return out + judge.report(student), "", 0


def main():
    with open(sys.argv[1]) as f:
        description = f.read()
    data = sys.stdin.read().split("\n")
    out, err, status = run(description, data[0].split(), data[1:])
    sys.stdout.write(out)
    sys.stderr.write(err)
    sys.exit(status)


if __name__ == "__main__":
    main()
