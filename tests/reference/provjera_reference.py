"""What acnet-provjera must say of a student's results, judged again here
by the rules of the exercise, in exact fractions (mpmath for angles, far
past any tolerance): the program's values from acnet_reference, each of
the student's decimals taken exactly. Shares nothing with the program.

As a command: reads acnet-provjera's standard input from this one's and
writes what the program must write, from a pipe.
"""

import math
import os
import re
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import acnet_reference as ref  # noqa: E402

# The exercise's order: the order of computing.
COMPLEX = ["Z23", "Z235", "Z2345", "Zekv", "I1", "I4", "I5", "I3", "I2", "Iab"]
EFFECTIVE = ["I1_ef", "I4_ef", "I5_ef", "I3_ef", "I2_ef", "Iab_ef"]
VOLTAGES = ["U1", "U2", "U3", "U4", "U5"]
POWERS = [name for k in "12345" for name in ("P" + k, "Q" + k)]
SOURCE = ["P", "Q", "S", "cos_fi"]
POLAR = [name + "_pol" for name in ref.POLAR_FORMS]
ORDER = COMPLEX + EFFECTIVE + VOLTAGES + POWERS + SOURCE + POLAR


def kind(name):
    if name in COMPLEX or name in VOLTAGES:
        return "complex"
    if name in POLAR:
        return "polar"
    return "scalar"


def parts(name):
    return 1 if kind(name) == "scalar" else 2


def program_parts(v, name):
    """The program's stored values of a quantity's parts (reference names)."""
    if kind(name) == "complex":
        return [v[name + ".re"], v[name + ".im"]]
    if kind(name) == "polar":
        base = name[:-4]
        return [v[base + "_mod"], v[base + "_deg"]]
    return [v[name]]


# A student's decimal: its exact value and its count of decimals.
VALUE = re.compile(r"-?[0-9]+([.,][0-9]{1,10})?$")


def written(text):
    if not VALUE.match(text):
        return None
    text = text.replace(",", ".")
    decimals = len(text.split(".")[1]) if "." in text else 0
    return Fraction(text), decimals


def finite(x):
    return not ref.is_special(x) or x == 0


def exact(x):
    return Fraction(0) if ref.is_zero(x) else Fraction(x)


# Angles: exact where a multiple of 45 degrees, otherwise mpmath's value.

ANGLE_PRECISION = 400


def angle_of(z):
    """("exact", Fraction degrees) or ("near", mpf degrees), in (-180, 180]."""
    x, y = z
    if y == 0:
        return ("exact", Fraction(180 if x < 0 else 0))
    if x == 0:
        return ("exact", Fraction(90 if y > 0 else -90))
    if abs(x) == abs(y):
        return ("exact", Fraction((135 if x < 0 else 45) * (1 if y > 0 else -1)))
    import mpmath
    with mpmath.workprec(ANGLE_PRECISION):
        f = lambda q: mpmath.mpf(q.numerator) / q.denominator  # noqa: E731
        return ("near", mpmath.atan2(f(y), f(x)) * 180 / mpmath.pi)


def angle_within(s, t, angle, modulo):
    """|s - angle - 360 k| <= t for some whole k (k = 0 without modulo)."""
    how, a = angle
    if how == "exact":
        if not modulo:
            return abs(s - a) <= t
        k = round((s - a) / 360)
        return any(abs(s - a - 360 * j) <= t for j in (k - 1, k, k + 1))
    import mpmath
    with mpmath.workprec(ANGLE_PRECISION):
        d = mpmath.mpf(s.numerator) / s.denominator - a
        tol = mpmath.mpf(t.numerator) / t.denominator
        ks = [0] if not modulo else [int(mpmath.nint(d / 360)) + j for j in (-1, 0, 1)]
        return any(abs(d - 360 * k) <= tol for k in ks)


def radians(angle):
    how, a = angle
    import mpmath
    with mpmath.workprec(ANGLE_PRECISION):
        if how == "exact":
            return ("exact", Fraction(0)) if a == 0 else ("near", mpmath.mpf(a.numerator) / a.denominator * mpmath.pi / 180)
        return ("near", a * mpmath.pi / 180)


def turned(angle, degrees):
    how, a = angle
    return (how, a + degrees)


# What a route or a slip gives for one part.

def within(student, part):
    s, decimals = student
    t = Fraction(1, 10**decimals)
    how, x = part
    if how == "num":
        return abs(s - x) <= t
    if how == "root":  # sqrt(x) within [s - t, s + t]
        return s + t >= 0 and x <= (s + t) ** 2 and (s - t <= 0 or x >= (s - t) ** 2)
    if how == "deg":
        return angle_within(s, t, x, True)
    if how == "rad":
        return angle_within(s, t, x, False)
    raise ValueError(how)


def num(x):
    return ("num", x)


def cx(z):
    return [num(z[0]), num(z[1])]


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, b):
    return (a[0] * b[0] - a[1] * b[1], a[0] * b[1] + a[1] * b[0])


def conj(a):
    return (a[0], -a[1])


def m2(a):
    return a[0] * a[0] + a[1] * a[1]


class NotApplicable(Exception):
    pass


def div(a, b):
    d = m2(b)
    if d == 0:
        raise NotApplicable
    return ((a[0] * b[0] + a[1] * b[1]) / d, (a[1] * b[0] - a[0] * b[1]) / d)


def div_parts(a, b):
    if b[0] == 0 or b[1] == 0:
        raise NotApplicable
    return (a[0] / b[0], a[1] / b[1])


def fdiv(a, b):
    if b == 0:
        raise NotApplicable
    return a / b


def polar(z):
    return [("root", m2(z)), ("deg", angle_of(z))]


U = (Fraction(220), Fraction(0))


# The routes, in the exercise's words: name -> list of (values read,
# function of the values).
ROUTES = {
    "Z23": [("Z2 Z3", lambda v: cx(div(mul(v["Z2"], v["Z3"]), add(v["Z2"], v["Z3"]))))],
    "Z235": [("Z23 Z5", lambda v: cx(add(v["Z23"], v["Z5"])))],
    "Z2345": [("Z235 Z4", lambda v: cx(div(mul(v["Z235"], v["Z4"]), add(v["Z235"], v["Z4"]))))],
    "Zekv": [("Z1 Z2345", lambda v: cx(add(v["Z1"], v["Z2345"])))],
    "I1": [("Zekv", lambda v: cx(div(U, v["Zekv"])))],
    "I4": [("I1 Z235 Z4", lambda v: cx(div(mul(v["I1"], v["Z235"]), add(v["Z235"], v["Z4"]))))],
    "I5": [("I1 Z235 Z4", lambda v: cx(div(mul(v["I1"], v["Z4"]), add(v["Z235"], v["Z4"])))),
           ("I1 I4", lambda v: cx(sub(v["I1"], v["I4"])))],
    "I3": [("I5 Z2 Z3", lambda v: cx(div(mul(v["I5"], v["Z2"]), add(v["Z2"], v["Z3"]))))],
    "I2": [("I5 Z2 Z3", lambda v: cx(div(mul(v["I5"], v["Z3"]), add(v["Z2"], v["Z3"])))),
           ("I5 I3", lambda v: cx(sub(v["I5"], v["I3"])))],
    "Iab": [("I3 I4", lambda v: cx(add(v["I3"], v["I4"])))],
    "U1": [("Z1 I1", lambda v: cx(mul(v["Z1"], v["I1"])))],
    "U2": [("Z2 I2", lambda v: cx(mul(v["Z2"], v["I2"]))), ("Z23 I5", lambda v: cx(mul(v["Z23"], v["I5"])))],
    "U3": [("Z3 I3", lambda v: cx(mul(v["Z3"], v["I3"]))), ("U2", lambda v: cx(v["U2"]))],
    "U4": [("Z4 I4", lambda v: cx(mul(v["Z4"], v["I4"]))), ("U1", lambda v: cx(sub(U, v["U1"]))),
           ("Z2345 I1", lambda v: cx(mul(v["Z2345"], v["I1"])))],
    "U5": [("Z5 I5", lambda v: cx(mul(v["Z5"], v["I5"])))],
    "P": [("I1", lambda v: [num(220 * v["I1"][0])])],
    "Q": [("I1", lambda v: [num(-220 * v["I1"][1])])],
    "S": [("P Q", lambda v: [("root", v["P"][0] ** 2 + v["Q"][0] ** 2)])],
    "cos_fi": [("P S", lambda v: [num(fdiv(v["P"][0], v["S"][0]))])],
}
for name in EFFECTIVE:
    ROUTES[name] = [(name[:-3], lambda v, c=name[:-3]: [("root", m2(v[c]))])]
for k in "12345":
    ROUTES["P" + k] = [("U%s I%s" % (k, k), lambda v, k=k: [num(mul(v["U" + k], conj(v["I" + k]))[0])])]
    ROUTES["Q" + k] = [("U%s I%s" % (k, k), lambda v, k=k: [num(mul(v["U" + k], conj(v["I" + k]))[1])])]
for name in POLAR:
    ROUTES[name] = [(name[:-4], lambda v, c=name[:-4]: polar(v[c]))]


def conj_cx(z):
    return cx(conj(z))


def polar_modulus(z, part):
    return [part, ("deg", angle_of(z))]


# The slips: name -> list of (text, values read, function).
SLIPS = {
    "Z23": [("serijski umjesto paralelno", "Z2 Z3", lambda v: cx(add(v["Z2"], v["Z3"]))),
            ("dijeljenje po dijelovima", "Z2 Z3", lambda v: cx(div_parts(mul(v["Z2"], v["Z3"]), add(v["Z2"], v["Z3"])))),
            ("konjugirano", "Z2 Z3", lambda v: conj_cx(div(mul(v["Z2"], v["Z3"]), add(v["Z2"], v["Z3"]))))],
    "Z235": [("konjugirano", "Z23 Z5", lambda v: conj_cx(add(v["Z23"], v["Z5"])))],
    "Z2345": [("serijski umjesto paralelno", "Z235 Z4", lambda v: cx(add(v["Z235"], v["Z4"]))),
              ("dijeljenje po dijelovima", "Z235 Z4",
               lambda v: cx(div_parts(mul(v["Z235"], v["Z4"]), add(v["Z235"], v["Z4"])))),
              ("konjugirano", "Z235 Z4", lambda v: conj_cx(div(mul(v["Z235"], v["Z4"]), add(v["Z235"], v["Z4"]))))],
    "Zekv": [("paralelno umjesto serijski", "Z1 Z2345", lambda v: cx(div(mul(v["Z1"], v["Z2345"]), add(v["Z1"], v["Z2345"])))),
             ("konjugirano", "Z1 Z2345", lambda v: conj_cx(add(v["Z1"], v["Z2345"])))],
    "I1": [("dijeljeno modulom", "Zekv", lambda v: [("root", Fraction(220 * 220) / nonzero(m2(v["Zekv"]))), num(0)]),
           ("dijeljenje po dijelovima", "Zekv", lambda v: cx(div_parts(U, v["Zekv"]))),
           ("konjugirano", "Zekv", lambda v: conj_cx(div(U, v["Zekv"])))],
    "I4": [("zamijenjene grane djelitelja", "I1 Z235 Z4", lambda v: cx(div(mul(v["I1"], v["Z4"]), add(v["Z235"], v["Z4"])))),
           ("dijeljenje po dijelovima", "I1 Z235 Z4",
            lambda v: cx(div_parts(mul(v["I1"], v["Z235"]), add(v["Z235"], v["Z4"])))),
           ("konjugirano", "I1 Z235 Z4", lambda v: conj_cx(div(mul(v["I1"], v["Z235"]), add(v["Z235"], v["Z4"]))))],
    "I5": [("zamijenjene grane djelitelja", "I1 Z235 Z4", lambda v: cx(div(mul(v["I1"], v["Z235"]), add(v["Z235"], v["Z4"])))),
           ("dijeljenje po dijelovima", "I1 Z235 Z4",
            lambda v: cx(div_parts(mul(v["I1"], v["Z4"]), add(v["Z235"], v["Z4"])))),
           ("konjugirano", "I1 Z235 Z4", lambda v: conj_cx(div(mul(v["I1"], v["Z4"]), add(v["Z235"], v["Z4"]))))],
    "I3": [("zamijenjene struje I2 i I3", "I5 Z2 Z3", lambda v: cx(div(mul(v["I5"], v["Z3"]), add(v["Z2"], v["Z3"])))),
           ("dijeljenje po dijelovima", "I5 Z2 Z3", lambda v: cx(div_parts(mul(v["I5"], v["Z2"]), add(v["Z2"], v["Z3"])))),
           ("konjugirano", "I5 Z2 Z3", lambda v: conj_cx(div(mul(v["I5"], v["Z2"]), add(v["Z2"], v["Z3"]))))],
    "I2": [("zamijenjene struje I2 i I3", "I5 Z2 Z3", lambda v: cx(div(mul(v["I5"], v["Z2"]), add(v["Z2"], v["Z3"])))),
           ("dijeljenje po dijelovima", "I5 Z2 Z3", lambda v: cx(div_parts(mul(v["I5"], v["Z3"]), add(v["Z2"], v["Z3"])))),
           ("konjugirano", "I5 Z2 Z3", lambda v: conj_cx(div(mul(v["I5"], v["Z3"]), add(v["Z2"], v["Z3"]))))],
    "Iab": [("konjugirano", "I3 I4", lambda v: conj_cx(add(v["I3"], v["I4"])))],
    "Q": [("snaga bez konjugacije", "I1", lambda v: [num(220 * v["I1"][1])])],
    "S": [("zbroj dijelova umjesto modula", "P Q", lambda v: [num(v["P"][0] + v["Q"][0])]),
          ("bez korijena", "P Q", lambda v: [num(v["P"][0] ** 2 + v["Q"][0] ** 2)])],
}


def nonzero(x):
    if x == 0:
        raise NotApplicable
    return x


for name in EFFECTIVE:
    c = name[:-3]
    SLIPS[name] = [("zbroj dijelova umjesto modula", c, lambda v, c=c: [num(v[c][0] + v[c][1])]),
                   ("bez korijena", c, lambda v, c=c: [num(m2(v[c]))]),
                   ("tjemena vrijednost", c, lambda v, c=c: [("root", 2 * m2(v[c]))])]
for k in "12345":
    SLIPS["U" + k] = [("konjugirano", "Z%s I%s" % (k, k), lambda v, k=k: conj_cx(mul(v["Z" + k], v["I" + k])))]
    SLIPS["P" + k] = [("snaga bez konjugacije", "U%s I%s" % (k, k), lambda v, k=k: [num(mul(v["U" + k], v["I" + k])[0])])]
    SLIPS["Q" + k] = [("snaga bez konjugacije", "U%s I%s" % (k, k), lambda v, k=k: [num(mul(v["U" + k], v["I" + k])[1])])]


def half_turn(z):
    if z[0] >= 0:
        raise NotApplicable
    return [("root", m2(z)), ("deg", turned(angle_of(z), 180))]


def peak(z, letter):
    if letter == "Z":
        raise NotApplicable
    return [("root", 2 * m2(z)), ("deg", angle_of(z))]


for name in POLAR:
    c = name[:-4]
    SLIPS[name] = [
        ("zbroj dijelova umjesto modula", c, lambda v, c=c: polar_modulus(v[c], num(v[c][0] + v[c][1]))),
        ("bez korijena", c, lambda v, c=c: polar_modulus(v[c], num(m2(v[c])))),
        ("tjemena vrijednost", c, lambda v, c=c: peak(v[c], c[0])),
        ("konjugirano", c, lambda v, c=c: polar(conj(v[c]))),
        ("kut u radijanima", c, lambda v, c=c: [("root", m2(v[c])), ("rad", radians(angle_of(v[c])))]),
        ("kut pomaknut za 180", c, lambda v, c=c: half_turn(v[c])),
    ]


def values(v, student):
    """The values the rules read: the student's where given, else the
    program's; a value that is no finite number is left out."""
    out = {}
    for k in "12345":
        z = (v["Z%s.re" % k], v["Z%s.im" % k])
        if all(finite(p) for p in z):
            out["Z" + k] = tuple(exact(p) for p in z)
    for name in COMPLEX + VOLTAGES + ["P", "Q", "S"]:
        if name in student:
            out[name] = tuple(s for s, _ in student[name]) if parts(name) == 2 else (student[name][0][0],)
        else:
            p = [v[name + ".re"], v[name + ".im"]] if parts(name) == 2 else [v[name]]
            if all(finite(x) for x in p):
                out[name] = tuple(exact(x) for x in p)
    return out


def judge(v, student):
    """(verdict by name for the given ones, slip by name, first wrong)."""
    known = values(v, student)
    verdicts, slips, first = {}, {}, None
    for name in ORDER:
        if name not in student:
            continue
        answer = student[name]
        program = program_parts(v, name)
        right = True
        for k in range(parts(name)):
            if not finite(program[k]):
                right = False
            elif kind(name) == "polar" and k == 1:
                right = right and angle_within(answer[k][0], Fraction(1, 10**answer[k][1]),
                                               ("exact", exact(program[k])), True)
            else:
                right = right and within(answer[k], num(exact(program[k])))
        if right:
            verdicts[name] = "tocno"
            continue

        def matches(reads, rule):
            if any(r not in known for r in reads.split()):
                return False
            try:
                candidate = rule(known)
            except NotApplicable:
                return False
            return all(within(answer[k], candidate[k]) for k in range(parts(name)))

        if any(matches(reads, rule) for reads, rule in ROUTES[name]):
            verdicts[name] = "slijedi iz tvojih vrijednosti"
            continue
        verdicts[name] = "netocno"
        for text, reads, rule in SLIPS.get(name, []):
            if matches(reads, rule):
                slips[name] = text
                break
        if first is None:
            first = name
    return verdicts, slips, first


def text10(x):
    return ref.number_text(x).strip()


def verdict_line(name, verdict, answer, what, program, slip):
    """One verdict as the program writes it: what is "complex", "polar" or
    "scalar", program the stored values of the parts."""
    decimals = [d for _, d in answer]
    line = "%s: %s (decimale: %d" % (name, verdict, decimals[0])
    if len(decimals) == 2 and decimals[1] != decimals[0]:
        line += " i %d" % decimals[1]
    line += ")"
    if verdict != "tocno":
        line += ", program: " + text10(program[0])
        if what == "complex":
            line += " + " + text10(program[1]) + "i"
        elif what == "polar":
            line += " pod kutem " + text10(program[1])
    if slip:
        line += ", izgleda kao: " + slip
    return line + "\n"


def last_line(first):
    return "Prva pogreska: %s\n" % first if first else "Nema pogreske\n"


def report(v, student):
    verdicts, slips, first = judge(v, student)
    out = "\n"
    for name in ORDER:
        if name in verdicts:
            out += verdict_line(name, verdicts[name], student[name], kind(name), program_parts(v, name),
                                slips.get(name))
    return out + last_line(first)


def read_results(lines):
    """The student's results from their lines (from a pipe): (dict, None),
    or (None, the message) at the first unreadable line."""
    student = {}
    for line in lines:
        words = line.split()
        if not words:
            continue
        name = words[0]
        if name not in ORDER:
            return None, (line, "nepoznato ime (npr. Z23, I1, I1_ef, I1_pol, cos_fi)")
        if len(words) != 1 + parts(name):
            return None, (line, name + (" ima dva broja" if parts(name) == 2 else " ima jedan broj"))
        values_ = [written(w) for w in words[1:]]
        bad = [w for w, x in zip(words[1:], values_) if x is None]
        if bad:
            return None, (line, '"%s" nije broj (npr. 9.62 ili -7,58, najvise 10 decimala)' % bad[0])
        student[name] = values_
    return student, None


def run(entries, result_lines):
    """(standard output, standard error, status) of acnet-provjera given the
    ten entries (prompt order, on one line) and the result lines, from a
    pipe."""
    out, err, status = ref.run(" ".join(entries) + "\n")
    if status != 0:
        return out, err, status
    last_prompt = "Unesi Z1 - imaginarni dio "
    out = out[:out.index(last_prompt) + len(last_prompt)]
    student, problem = read_results(result_lines)
    if problem:
        line, reason = problem
        shown = "".join("?" if ord(c) < 0x20 or c == "\x7f" else c for c in line[:60])
        return out, 'Greska: ne razumijem "%s": %s\n' % (shown + ("..." if len(line) > 60 else ""), reason), 1
    impedances = {name: ref.read_number(text) for name, text in zip(ref.ENTRIES, entries)}
    v = ref.solve_phasors(ref.solve(impedances))
    return out + report(v, student), "", 0


def main():
    data = sys.stdin.read().split("\n")
    entries = data[0].split()
    out, err, status = run(entries, data[1:])
    sys.stdout.write(out)
    sys.stderr.write(err)
    sys.exit(status)


if __name__ == "__main__":
    main()
