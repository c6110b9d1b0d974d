"""What acnet-provjera --mreza must say of a student's results on a network
with nodes, judged again here: the program's values from node_reference
(and, written out again here, Cramer's determinants, the network with its
voltage sources turned into current sources, Z_th of a wrongly altered
network), the rules written from the issue's words (the equations by
inspection or on the converted network, a node a voltage source fixes,
Cramer's rule, the currents from the node voltages, the powers,
Thevenin's and the shares), each student decimal taken exactly. Shares
nothing with the program.

As a command: `provjera_nodes_reference.py DESCRIPTION` reads the result
lines from standard input, as the program does from a pipe, and writes
what it must write.
"""

import sys
from fractions import Fraction

import acnet_reference as ref
import mreza_reference as mref
import node_reference as nref
import provjera_mreza_reference as pmr
import provjera_reference as pr
from acnet_reference import X, Complex

ZERO = (Fraction(0), Fraction(0))


# Where a rule does not apply: one exception for both references' helpers.
NotApplicable = pmr.NotApplicable


def exact_complex(z):
    if not (pmr.finite(z.re) and pmr.finite(z.im)) or ref.is_nan(z.re) or ref.is_nan(z.im) \
            or ref.is_inf(z.re) or ref.is_inf(z.im):
        raise NotApplicable
    return (pmr.exact(z.re), pmr.exact(z.im))


def finite_complex(z):
    try:
        exact_complex(z)
        return True
    except NotApplicable:
        return False


# Complex values as pairs of Fractions, as the judge of any network holds
# them.
cadd, csub, cmul, cdiv = pmr.cadd, pmr.csub, pmr.cmul, pmr.cdiv


def cneg(a):
    return (-a[0], -a[1])


def parts(z):
    return [("num", z[0]), ("num", z[1])]


# The program's own extra values, rounded as it rounds them: each a formula
# in the 64-bit format, stored once.

def wide(z):
    return (X(z.re), X(z.im))


def wmul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + a[1] * b[0])


def wadd(a, b):
    return (a[0] + b[0], a[1] + b[1])


def wsub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def wstored(z):
    return nref.stored(z[0], z[1])


def fixed_nodes(net):
    """The nodes voltage sources join to node 0, by index."""
    fixed = [False] * len(net.nodes)
    grew = True
    while grew:
        grew = False
        for e in net.elements:
            if e.letter != "E":
                continue
            a = net.nodes.index(e.a) if e.a else -1
            b = net.nodes.index(e.b) if e.b else -1
            a_known, b_known = a < 0 or fixed[a], b < 0 or fixed[b]
            if a_known != b_known:
                fixed[b if a_known else a] = True
                grew = True
    return fixed


def every_source_fixed(net, fixed):
    for e in net.elements:
        if e.letter != "E":
            continue
        for node in (e.a, e.b):
            if node and not fixed[net.nodes.index(node)]:
                return False
    return True


def expansion(a, size, add, sub, mul):
    """The determinant of a 1 to 3 by 3 matrix a(i, j), by its expansion
    (Sarrus's rule for 3 by 3), term after term as the program writes it."""
    if size == 1:
        return a(0, 0)
    if size == 2:
        return sub(mul(a(0, 0), a(1, 1)), mul(a(0, 1), a(1, 0)))
    t = mul(mul(a(0, 0), a(1, 1)), a(2, 2))
    t = add(t, mul(mul(a(0, 1), a(1, 2)), a(2, 0)))
    t = add(t, mul(mul(a(0, 2), a(1, 0)), a(2, 1)))
    t = sub(t, mul(mul(a(0, 2), a(1, 1)), a(2, 0)))
    t = sub(t, mul(mul(a(0, 0), a(1, 2)), a(2, 1)))
    return sub(t, mul(mul(a(0, 1), a(1, 0)), a(2, 2)))


def wide_determinant(m, size):
    return expansion(lambda i, j: m[i * size + j], size, wadd, wsub, wmul)


def cramer(net):
    """(applies, unknown node indices, det, [det_k]) as the program stores
    them."""
    fixed = fixed_nodes(net)
    if not every_source_fixed(net, fixed):
        return False, [], None, []
    unknown = [i for i, f in enumerate(fixed) if not f]
    size = len(unknown)
    if size < 2 or size > 3:
        return False, unknown, None, []
    m, right = [], []
    for i in unknown:
        m += [wide(net.A[i][j]) for j in unknown]
        b = wide(net.b[i])
        for j, f in enumerate(fixed):
            if f:
                b = wsub(b, wmul(wide(net.A[i][j]), wide(net.x[j])))
        right.append(b)
    det = wstored(wide_determinant(m, size))
    det_k = []
    for k in range(size):
        replaced = m[:]
        for i in range(size):
            replaced[i * size + k] = right[i]
        det_k.append(wstored(wide_determinant(replaced, size)))
    return True, unknown, det, det_k


class ForcedNetwork(nref.NodeNetwork):
    """A network whose current sources' phasors are given as values, not
    texts: the converted sources'."""

    def __init__(self, description, forced):
        self.forced = forced
        super().__init__(description)

    def element_values(self):
        super().element_values()
        for e in self.elements:
            if e.number in self.forced:
                e.value = self.forced[e.number]


def line_of(e, a=None, b=None):
    return "%s: %d %d %s" % (e.name, e.a if a is None else a, e.b if b is None else b, e.text)


class Converted:
    """The network with each voltage source that has one impedance in
    series through a node of their own turned into a current source."""

    def __init__(self, net, f_line):
        self.exists = False
        taken, added, origins = set(), [], {}
        terminals = net.terminals if net.thevenin is not None else ()
        for e in net.elements:
            if e.letter != "E":
                continue
            for inner in (e.a, e.b):
                if inner == 0 or inner in terminals:
                    continue
                at = [x for x in net.elements if inner in (x.a, x.b)]
                if len(at) != 2:
                    continue
                z = next(x for x in at if x is not e)
                if not z.passive() or z in taken:
                    continue
                p = e.b if e.a == inner else e.a
                q = z.b if z.a == inner else z.a
                if p == q:
                    continue
                moved = line_of(z, p if z.a == inner else None, p if z.b == inner else None)
                E = e.value if e.a == inner else nref.negated(e.value)
                value = wstored(wmul(wide(E), wide(z.Y)))
                taken |= {e, z}
                added.append((z.number, moved))
                added.append((e.number, "J%d: %d %d 0" % (e.number, p, q)))
                origins[e.number] = (e, z, e.a != inner, value)
                break
        if not added:
            return
        self.exists = True
        lines = [(x.number, line_of(x)) for x in net.elements if x not in taken] + added
        lines.sort()
        text = "\n".join(l for _, l in lines) + ("\n" + f_line if f_line else "") + "\n"
        self.net = ForcedNetwork(text, {number: o[3] for number, o in origins.items()})
        self.origins = origins  # by the converted source's number: (E, Z, turned, value)
        self.cramer = cramer(self.net)


def thevenin_zero_pivot(net):
    """Whether either of Thevenin's solves meets a pivot of 0."""
    _, zero_open = net.eliminate(*net.system(removed=net.load))
    _, zero_test = net.eliminate(*net.system(removed=net.load, test=net.terminals))
    return zero_open is not None or zero_test is not None


class Judge:
    def __init__(self, description):
        self.description = description
        self.lines = [l for l in description.split("\n") if l.split("#")[0].strip()]
        self.f_line = next((l for l in self.lines if l.split(":")[0].strip() == "f"), None)
        self.net = nref.NodeNetwork(description, superposition=True)
        n = self.net
        self.cramer = cramer(n)
        self.converted = Converted(n, self.f_line)
        c = self.converted
        self.named = self.cramer if self.cramer[0] else (c.cramer if c.exists else (False, [], None, []))
        checks = []
        E = n.elements
        for e in E:
            if e.letter in "RLC":
                checks.append(("Z%d" % e.number, "element", e, None))
        for e in E:
            if e.passive():
                checks.append(("Y%d" % e.number, "admittance", e, None))
        pairs = set((p, q) for _, (p, q) in self.entry_pairs(n))
        if c.exists:
            pairs |= set((p, q) for _, (p, q) in self.entry_pairs(c.net))
        for p, q in sorted(pairs):
            checks.append(("Y%d_%d" % (p, q), "entry", None, (p, q)))
        for node in n.nodes:
            checks.append(("Ic%d" % node, "right", None, node))
        if self.named[0]:
            checks.append(("det", "det", None, 0))
            for k in range(1, len(self.named[1]) + 1):
                checks.append(("det%d" % k, "det", None, k))
        for node in n.nodes:
            checks.append(("V%d" % node, "V", None, node))
        for e in E:
            checks.append(("I%d" % e.number, "I", e, None))
        for e in E:
            checks.append(("I%d_ef" % e.number, "effective", e, "I%d" % e.number))
        for e in E:
            checks.append(("U%d" % e.number, "U", e, None))
        for e in E:
            checks.append(("P%d" % e.number, "P", e, None))
            checks.append(("Q%d" % e.number, "Q", e, None))
        checks += [("P", "total P", None, None), ("Q", "total Q", None, None)]
        if n.thevenin is not None:
            checks += [("U_th", "U_th", None, None), ("Z_th", "Z_th", None, None), ("I_N", "I_N", None, None)]
            if n.load is not None:
                checks.append(("I%d_th" % n.load.number, "load", n.load, None))
            checks.append(("P_max", "P_max", None, None))
        for j, (s, _) in enumerate(n.shares):
            for e in E:
                checks.append(("I%d_%s" % (e.number, s.name), "share I", e, j))
                checks.append(("U%d_%s" % (e.number, s.name), "share U", e, j))
        for e in E:
            checks.append(("I%d_zbroj" % e.number, "sum I", e, None))
            checks.append(("U%d_zbroj" % e.number, "sum U", e, None))
        for e in E:
            if e.passive():
                checks.append(("Z%d_pol" % e.number, "polar", e, "Z%d" % e.number if e.letter != "Z" else None))
        for e in E:
            checks.append(("I%d_pol" % e.number, "polar", e, "I%d" % e.number))
        for e in E:
            checks.append(("U%d_pol" % e.number, "polar", e, "U%d" % e.number))
        for node in n.nodes:
            checks.append(("V%d_pol" % node, "polar", None, "V%d" % node))
        if n.thevenin is not None:
            for name in ("U_th", "Z_th", "I_N") + (("I%d_th" % n.load.number,) if n.load is not None else ()):
                checks.append((name + "_pol", "polar", None, name))
        self.checks = checks
        self.by_name = {c[0]: c for c in checks}

    @staticmethod
    def entry_pairs(net):
        return [(name, (net.nodes[i], net.nodes[j])) for name, i, j in net.entries()]

    @staticmethod
    def kind_of(what):
        if what in ("effective", "P", "Q", "total P", "total Q", "P_max"):
            return "scalar"
        return "polar" if what == "polar" else "complex"

    # The program's values.

    def complex_value(self, check):
        """The program's complex value of a check (its rectangular value for
        a polar form's)."""
        name, what, e, extra = check
        n = self.net
        if what == "element":
            return e.Z
        if what == "admittance":
            return e.Y
        if what == "entry":
            return n.A[n.nodes.index(extra[0])][n.nodes.index(extra[1])]
        if what == "right":
            return n.b[n.nodes.index(extra)]
        if what == "det":
            return self.named[2] if extra == 0 else self.named[3][extra - 1]
        if what == "V":
            return n.x[n.nodes.index(extra)]
        if what == "I":
            return n.I[e]
        if what == "U":
            return n.U[e]
        if what in ("U_th", "Z_th", "I_N"):
            return getattr(n, what)
        if what == "load":
            return n.I_load
        if what in ("share I", "share U"):
            state = n.shares[extra][1]
            return state[1][e] if what == "share I" else state[2][e]
        if what == "sum I":
            return n.I_sum[e]
        if what == "sum U":
            return n.U_sum[e]
        if what == "polar":
            if extra is None:
                return e.Z
            return self.complex_value(self.by_name[extra])
        raise ValueError(what)

    def program(self, check):
        name, what, e, extra = check
        n = self.net
        if what == "effective":
            return [ref.magnitude(n.I[e])]
        if what in ("P", "Q"):
            return [(n.P if what == "P" else n.Q)[e]]
        if what == "total P":
            return [n.P_total]
        if what == "total Q":
            return [n.Q_total]
        if what == "P_max":
            return [n.P_max]
        z = self.complex_value(check)
        if what == "polar":
            return [ref.magnitude(z), ref.angle_degrees(z.re, z.im)]
        return [z.re, z.im]

    def converted_value(self, check):
        """The converted network's value of an entry, a right side or a
        determinant, or None."""
        c = self.converted
        name, what, _, extra = check
        if not c.exists:
            return None
        m = c.net
        if what == "entry":
            if extra[0] not in m.nodes or extra[1] not in m.nodes:
                return None
            return m.A[m.nodes.index(extra[0])][m.nodes.index(extra[1])]
        if what == "right":
            return m.b[m.nodes.index(extra)] if extra in m.nodes else None
        if what == "det" and self.cramer[0] and c.cramer[0] and len(c.cramer[1]) == len(self.cramer[1]):
            return c.cramer[2] if extra == 0 else c.cramer[3][extra - 1]
        return None

    # The operands: the student's value where given, else the program's.

    def operands(self, student):
        o = {"given": set(student)}
        for check in self.checks:
            name, what = check[0], check[1]
            if what == "polar":
                continue
            if name in student:
                values = [x for x, _ in student[name]]
                o[name] = (values[0], values[1] if len(values) == 2 else Fraction(0))
            else:
                program = self.program(check)
                try:
                    o[name] = exact_complex(Complex(program[0], program[1] if len(program) == 2 else 0.0))
                except NotApplicable:
                    pass
            if what in ("entry", "right", "det"):
                if name in student:
                    o[("converted", name)] = o[name]
                else:
                    other = self.converted_value(check)
                    if other is not None and finite_complex(other):
                        o[("converted", name)] = exact_complex(other)
        return o

    # The rules' pieces.

    def element_value(self, e):
        return exact_complex(e.Z if e.letter == "Z" else e.value)

    def Z(self, o, e):
        if e.letter == "Z":
            return self.element_value(e)
        return pmr.get(o, "Z%d" % e.number)

    def Y(self, o, e):
        return pmr.get(o, "Y%d" % e.number)

    def V(self, o, node):
        return ZERO if node == 0 else pmr.get(o, "V%d" % node)

    def form(self, f):
        if f == 0:
            return self.net
        if not self.converted.exists:
            raise NotApplicable
        return self.converted.net

    def original(self, e):
        return next(x for x in self.net.elements if x.number == e.number)

    def entry_sum(self, o, f, i, j, left_out=None, plus=False, impedances=False):
        net = self.form(f)
        if i not in net.nodes or j not in net.nodes:
            raise NotApplicable
        total = ZERO
        for e in net.elements:
            if not e.passive():
                continue
            counted = i in (e.a, e.b) if i == j else {e.a, e.b} == {i, j}
            k = self.original(e)
            if not counted or k is left_out:
                continue
            total = cadd(total, self.Z(o, k) if impedances else self.Y(o, k))
        return total if i == j or plus else cneg(total)

    def entry_operand(self, o, f, i, j):
        name = "Y%d_%d" % (min(i, j), max(i, j))
        if name not in self.by_name:
            return self.entry_sum(o, f, i, j)
        return pmr.get(o, name if f == 0 else ("converted", name))

    def right_operand(self, o, f, node):
        name = "Ic%d" % node
        return pmr.get(o, name if f == 0 else ("converted", name))

    def right_sum(self, o, f, node, by_impedance=False, turned=None):
        net = self.form(f)
        if node not in net.nodes:
            raise NotApplicable
        total = ZERO
        for e in net.elements:
            if e.letter != "J" or node not in (e.a, e.b):
                continue
            k = self.original(e)
            value = self.element_value(k)
            if f == 1 and e.number in self.converted.origins:
                _, z, turn, _ = self.converted.origins[e.number]
                value = cdiv(value, self.Z(o, z)) if by_impedance else cmul(value, self.Y(o, z))
                if turn:
                    value = cneg(value)
            if k is turned:
                value = cneg(value)
            total = cadd(total, value) if e.b == node else csub(total, value)
        return total

    def reduce(self, o, f):
        net = self.form(f)
        fixed = fixed_nodes(net)
        if not every_source_fixed(net, fixed):
            raise NotApplicable
        unknown = [net.nodes[i] for i, x in enumerate(fixed) if not x]
        if not unknown or len(unknown) > 3:
            raise NotApplicable
        a, b = [], []
        for i in unknown:
            right = self.right_operand(o, f, i)
            for j, x in enumerate(fixed):
                if x:
                    right = csub(right, cmul(self.entry_operand(o, f, i, net.nodes[j]), self.V(o, net.nodes[j])))
            b.append(right)
            a += [self.entry_operand(o, f, i, j) for j in unknown]
        return unknown, a, b

    @staticmethod
    def determinant(system, k):
        unknown, m, b = system
        size = len(unknown)
        return expansion(lambda i, j: b[i] if j + 1 == k else m[i * size + j], size, cadd, csub, cmul)

    def determinant_operand(self, o, f, system, k):
        named_form = (f == 0) == self.cramer[0]
        name = "det" if k == 0 else "det%d" % k
        if named_form and name in self.by_name and name in o["given"]:
            return o[name]
        return self.determinant(system, k)

    def leaving(self, o, e, node):
        current = pmr.get(o, "I%d" % e.number)
        out = e.b == node if e.letter == "E" else e.a == node
        return current if out else cneg(current)

    def through_source(self, o, node, e, turned):
        if e.letter != "E" or node not in (e.a, e.b):
            raise NotApplicable
        E = self.element_value(e)
        if turned:
            E = cneg(E)
        other = self.V(o, e.b if e.a == node else e.a)
        return parts(cadd(other, E) if e.a == node else csub(other, E))

    def by_cramer(self, o, node, f):
        system = self.reduce(o, f)
        if node not in system[0]:
            raise NotApplicable
        k = system[0].index(node) + 1
        return parts(cdiv(self.determinant_operand(o, f, system, k), self.determinant_operand(o, f, system, 0)))

    def altered_Z_th(self, e):
        """Z_th with e altered the wrong way, as the program computes that
        network."""
        if self.net.thevenin is None:
            raise NotApplicable
        lines = []
        for line in self.lines:
            key = line.split(":")[0].strip()
            if key == e.name:
                if e.letter == "E":
                    continue
                line = "E%d: %d %d 0" % (e.number, e.a, e.b)
            lines.append(line)
        text = "\n".join(lines) + "\n"
        net = nref.NodeNetwork(text, self.net.thevenin)
        for t in net.terminals:
            if t != 0 and t not in net.nodes:
                raise NotApplicable
        if thevenin_zero_pivot(net) or not finite_complex(net.Z_th):
            raise NotApplicable
        return parts(exact_complex(net.Z_th))

    def x(self, check, o):
        name, _, e, of = check
        return self.element_value(e) if of is None else pmr.get(o, of)

    # The rules, in the program's order: each a list of candidates, a
    # candidate a function giving its parts (NotApplicable where it does
    # not apply).

    def routes(self, check, o):
        name, what, e, extra = check
        n = self.net
        rules = []
        forms = (0, 1)
        if what == "element":
            a = pmr.exact(mref_amount(e))
            if e.letter == "R":
                rules.append(lambda: parts((a, Fraction(0))))
            elif e.letter == "L":
                rules.append(lambda: parts((Fraction(0), 2 * pmr.pi() * pmr.exact(n.f) * a)))
            else:
                rules.append(lambda: parts((Fraction(0), Fraction(-1) / (2 * pmr.pi() * pmr.exact(n.f) * a))))
        elif what == "admittance":
            rules.append(lambda: parts(cdiv((Fraction(1), Fraction(0)), self.Z(o, e))))
        elif what == "entry":
            for f in forms:
                rules.append(lambda f=f: parts(self.entry_sum(o, f, extra[0], extra[1])))
        elif what == "right":
            for f in forms:
                for by_impedance in (False, True):
                    rules.append(lambda f=f, z=by_impedance: parts(self.right_sum(o, f, extra, z)))
        elif what == "det":
            def det(f):
                system = self.reduce(o, f)
                if len(system[0]) < 2 or extra > len(system[0]):
                    raise NotApplicable
                return parts(self.determinant(system, extra))
            for f in forms:
                rules.append(lambda f=f: det(f))
        elif what == "V":
            for f in forms:
                rules.append(lambda f=f: self.by_cramer(o, extra, f))
            for x in n.elements:
                rules.append(lambda x=x: self.through_source(o, extra, x, False))
        elif what == "I":
            if e.passive():
                difference = lambda: csub(self.V(o, e.a), self.V(o, e.b))  # noqa: E731
                rules += [lambda: parts(cdiv(difference(), self.Z(o, e))),
                          lambda: parts(cmul(difference(), self.Y(o, e))),
                          lambda: parts(cdiv(pmr.get(o, "U%d" % e.number), self.Z(o, e)))]
            elif e.letter == "J":
                rules.append(lambda: parts(self.element_value(e)))
            else:
                def kcl():
                    node = e.a if e.a != 0 else e.b
                    total = ZERO
                    for x in n.elements:
                        if x is e or node not in (x.a, x.b):
                            continue
                        total = cadd(total, self.leaving(o, x, node))
                    return parts(total if node == e.a else cneg(total))
                rules.append(kcl)
        elif what == "effective":
            rules.append(lambda: [("root", pmr.m2(self.x(check, o)))])
        elif what == "U":
            rules.append(lambda: parts(csub(self.V(o, e.a), self.V(o, e.b))))
            if e.passive():
                rules.append(lambda: parts(cmul(self.Z(o, e), pmr.get(o, "I%d" % e.number))))
            if e.letter == "E":
                rules.append(lambda: parts(self.element_value(e)))
        elif what in ("P", "Q"):
            part = 0 if what == "P" else 1

            def power():
                S = cmul(pmr.get(o, "U%d" % e.number), pmr.conj(pmr.get(o, "I%d" % e.number)))
                return [("num", (cneg(S) if e.letter == "J" else S)[part])]
            rules.append(power)
            if e.passive():
                rules.append(lambda: [("num", self.Z(o, e)[part] * pmr.m2(pmr.get(o, "I%d" % e.number)))])
        elif what in ("total P", "total Q"):
            letter = what[-1]
            rules.append(lambda: [("num", sum((pmr.get(o, "%s%d" % (letter, x.number))[0]
                                               for x in n.elements if not x.passive()), Fraction(0)))])
        elif what == "I_N":
            rules.append(lambda: parts(cdiv(pmr.get(o, "U_th"), pmr.get(o, "Z_th"))))
        elif what == "load":
            rules.append(lambda: parts(cdiv(pmr.get(o, "U_th"), cadd(pmr.get(o, "Z_th"), self.Z(o, e)))))
        elif what == "P_max":
            def p_max():
                Z = pmr.get(o, "Z_th")
                if Z[0] <= 0:
                    raise NotApplicable
                return [("num", pmr.m2(pmr.get(o, "U_th")) / (4 * Z[0]))]
            rules.append(p_max)
        elif what in ("share I", "share U") and e.passive():
            source = n.shares[extra][0].name
            if what == "share I":
                rules.append(lambda: parts(cdiv(pmr.get(o, "U%d_%s" % (e.number, source)), self.Z(o, e))))
            else:
                rules.append(lambda: parts(cmul(self.Z(o, e), pmr.get(o, "I%d_%s" % (e.number, source)))))
        elif what in ("sum I", "sum U"):
            letter = what[-1]

            def total():
                s = ZERO
                for source, _ in n.shares:
                    s = cadd(s, pmr.get(o, "%s%d_%s" % (letter, e.number, source.name)))
                return parts(s)
            rules.append(total)
        elif what == "polar":
            rules.append(lambda: pmr.polar(self.x(check, o)))
        return rules

    def slips(self, check, o):
        name, what, e, extra = check
        n = self.net
        rules = []
        if what == "element" and e.letter in "LC":
            a = pmr.exact(mref_amount(e))
            f = pmr.exact(n.f)
            omega = 2 * pmr.pi() * f
            if e.letter == "L":
                rules.append(("bez 2 pi", lambda: parts((Fraction(0), f * a))))
            else:
                rules += [("bez 2 pi", lambda: parts((Fraction(0), Fraction(-1) / (f * a)))),
                          ("kapacitet s pozitivnim predznakom", lambda: parts((Fraction(0), 1 / (omega * a)))),
                          ("omega C umjesto 1/(omega C)", lambda: parts((Fraction(0), -omega * a)))]
        elif what == "entry":
            i, j = extra
            if i != j:
                for f in (0, 1):
                    rules.append(("medusobna admitancija s plusom",
                                  lambda f=f: parts(self.entry_sum(o, f, i, j, plus=True))))
            else:
                for f in (0, 1):
                    for x in n.elements:
                        if x.passive():
                            rules.append(("element izostavljen iz zbroja",
                                          lambda f=f, x=x: parts(self.entry_sum(o, f, i, i, left_out=x))))
                for f in (0, 1):
                    rules.append(("zbrojene impedancije umjesto admitancija",
                                  lambda f=f: parts(self.entry_sum(o, f, i, i, impedances=True))))
        elif what == "right":
            for x in n.elements:
                if x.letter == "J":
                    rules.append(("obrnut smjer strujnog izvora",
                                  lambda x=x: parts(self.right_sum(o, 0, extra, turned=x))))
            for x in n.elements:
                if x.letter == "E":
                    rules.append(("obrnut polaritet naponskog izvora",
                                  lambda x=x: parts(self.right_sum(o, 1, extra, turned=x))))
        elif what == "V":
            for x in n.elements:
                rules.append(("obrnut polaritet naponskog izvora",
                              lambda x=x: self.through_source(o, extra, x, True)))
        elif what == "I" and e.letter == "J":
            rules.append(("obrnut smjer strujnog izvora", lambda: parts(cneg(self.element_value(e)))))
        elif what == "U" and e.letter == "E":
            rules.append(("obrnut polaritet naponskog izvora", lambda: parts(cneg(self.element_value(e)))))
        elif what == "effective":
            z = lambda: self.x(check, o)  # noqa: E731
            rules += [("zbroj dijelova umjesto modula", lambda: [("num", z()[0] + z()[1])]),
                      ("bez korijena", lambda: [("num", pmr.m2(z()))]),
                      ("tjemena vrijednost", lambda: [("root", 2 * pmr.m2(z()))])]
        elif what in ("P", "Q"):
            part = 0 if what == "P" else 1

            def no_conjugate():
                S = cmul(pmr.get(o, "U%d" % e.number), pmr.get(o, "I%d" % e.number))
                return [("num", (cneg(S) if e.letter == "J" else S)[part])]
            rules.append(("snaga bez konjugacije", no_conjugate))
        elif what == "Z_th":
            for x in n.elements:
                if x.letter == "E":
                    rules.append(("naponski izvor odspojen umjesto kratko spojen",
                                  lambda x=x: self.altered_Z_th(x)))
            for x in n.elements:
                if x.letter == "J":
                    rules.append(("strujni izvor kratko spojen umjesto odspojen",
                                  lambda x=x: self.altered_Z_th(x)))
        elif what in ("share I", "share U"):
            whole = n.I[e] if what == "share I" else n.U[e]
            rules.append(("izvor nije ponisten", lambda: parts(exact_complex(whole))))
        elif what == "polar":
            z = lambda: self.x(check, o)  # noqa: E731
            # An impedance (Zk, Z_th) has no peak value.
            letter = (check[3] or "Z")[0]

            def peak():
                if letter == "Z":
                    raise NotApplicable
                return [("root", 2 * pmr.m2(z())), ("deg", pr.angle_of(z()))]

            def half_turn():
                if z()[0] >= 0:
                    raise NotApplicable
                return [("root", pmr.m2(z())), ("deg", pr.turned(pr.angle_of(z()), 180))]
            rules += [("zbroj dijelova umjesto modula", lambda: [("num", z()[0] + z()[1]), ("deg", pr.angle_of(z()))]),
                      ("bez korijena", lambda: [("num", pmr.m2(z())), ("deg", pr.angle_of(z()))]),
                      ("tjemena vrijednost", peak),
                      ("konjugirano", lambda: pmr.polar(pmr.conj(z()))),
                      ("kut u radijanima", lambda: [("root", pmr.m2(z())), ("rad", pr.radians(pr.angle_of(z())))]),
                      ("kut pomaknut za 180", half_turn)]
        return rules

    # The verdicts.

    def right(self, check, answer):
        program = self.program(check)
        if all(self.within_program(answer[k], p, check[1] == "polar" and k == 1) for k, p in enumerate(program)):
            return True
        other = self.converted_value(check)
        return other is not None and all(self.within_program(answer[k], p, False)
                                         for k, p in enumerate((other.re, other.im)))

    @staticmethod
    def within_program(answer, p, angle):
        if not pmr.finite(p) or ref.is_inf(p) or ref.is_nan(p):
            return False
        if angle:
            return pr.angle_within(answer[0], Fraction(1, 10**answer[1]), ("exact", pmr.exact(p)), True)
        return pr.within(answer, ("num", pmr.exact(p)))

    def judge(self, student):
        o = self.operands(student)
        return pmr.judged_in_order(self.checks, student, self.right, lambda c: self.routes(c, o),
                                   lambda c: self.slips(c, o))

    def report(self, student):
        return pmr.report_in_order(self, student)


def mref_amount(e):
    """An R's, L's or C's value as read."""
    return mref.read_real(e.text)


UNKNOWN = "nepoznato ime u ovoj mrezi (npr. Y1_2, Ic1, V1, I2, I2_ef, U2_pol)"


def read_results(judge, lines):
    student = {}
    for line in lines:
        words = line.split()
        if not words:
            continue
        name = words[0]
        if name.startswith("Y") and "_" in name:
            i, _, j = name[1:].partition("_")
            if i.isdigit() and j.isdigit() and i and j and (len(j), j) < (len(i), i):
                name = "Y%s_%s" % (j, i)
        if name not in judge.by_name:
            return None, (line, UNKNOWN)
        count = 1 if judge.kind_of(judge.by_name[name][1]) == "scalar" else 2
        if len(words) != 1 + count:
            return None, (line, words[0] + (" ima dva broja" if count == 2 else " ima jedan broj"))
        values = [pr.written(w) for w in words[1:]]
        bad = [w for w, x in zip(words[1:], values) if x is None]
        if bad:
            return None, (line, '"%s" nije broj (npr. 9.62 ili -7,58, najvise 10 decimala)' % bad[0])
        student[name] = values
    return student, None


def run(description, result_lines):
    """(standard output, standard error, status) of acnet-provjera --mreza
    on a network with nodes, the result lines from a pipe."""
    judge = Judge(description)
    student, problem = read_results(judge, result_lines)
    if problem:
        line, reason = problem
        shown = "".join("?" if ord(c) < 0x20 or c == "\x7f" else c for c in line[:60])
        return "", 'Greska: ne razumijem "%s": %s\n' % (shown + ("..." if len(line) > 60 else ""), reason), 1
    return judge.report(student), "", 0


def main():
    with open(sys.argv[1]) as f:
        description = f.read()
    out, err, status = run(description, sys.stdin.read().split("\n"))
    sys.stdout.write(out)
    sys.stderr.write(err)
    sys.exit(status)


if __name__ == "__main__":
    main()
