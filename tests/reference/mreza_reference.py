"""What acnet-mreza must print, computed the slow and obvious way from the
rule in doc/mreza.md: the network read by a recursive descent of its own,
every value a Fraction or an IEEE special, each operation rounded to a
64-bit significand and each stored value to binary32 by acnet_reference's
integer arithmetic, a polar value from mpmath's cosine and sine at 300 bits
(with a check that they decide the rounding) or, where they are rational,
exactly. Nothing here is shared with the program.

As a command: reads a description from standard input and writes what
`acnet-mreza` must write (with --csv, what `acnet-mreza --format csv`
must write) for a description that reads.
"""

import math
import sys
from fractions import Fraction

import acnet_reference as ref
from acnet_reference import X, Complex

sys.setrecursionlimit(10000)

PREFIXES = {"p": -12, "n": -9, "u": -6, "\u00b5": -6, "\u03bc": -6, "m": -3, "k": 3, "M": 6}


def exact_number(text):
    """The exact value of a description's number (a Fraction, -0.0 for a
    negative zero), or None when it is none."""
    power = 0
    if text and text[-1] in PREFIXES:
        power = PREFIXES[text[-1]]
        text = text[:-1]
    text = text.replace(",", ".")
    mantissa, _, exponent = text.lower().partition("e")
    if exponent:
        power += int(exponent)
    negative = mantissa.startswith("-")
    digits = mantissa.lstrip("+-")
    whole, _, fraction = digits.partition(".")
    value = Fraction(int(whole or "0") * 10 ** len(fraction) + int(fraction or "0"), 10 ** len(fraction))
    value *= Fraction(10) ** power
    if value == 0:
        return -0.0 if negative else 0.0
    return -value if negative else value


def read_real(text):
    return ref.to_real(exact_number(text))


# The network line: expression := term ('+' term)*, term := factor ('||'
# factor)*, factor := element | '(' expression ')'. A node is
# ("element", letter, number), ("series", [parts]) or ("pair", a, b);
# nodes are listed in the order they are made, parts before their step.

class Line:
    def __init__(self, text):
        self.text = text
        self.at = 0
        self.nodes = []

    def peek(self):
        while self.at < len(self.text) and self.text[self.at] in " \t":
            self.at += 1
        return self.text[self.at:self.at + 2]

    def make(self, node):
        self.nodes.append(node)
        return len(self.nodes) - 1

    def expression(self):
        parts = [self.term()]
        while self.peek().startswith("+"):
            self.at += 1
            parts.append(self.term())
        return parts[0] if len(parts) == 1 else self.make(("series", parts))

    def term(self):
        node = self.factor()
        while self.peek() == "||":
            self.at += 2
            node = self.make(("pair", node, self.factor()))
        return node

    def factor(self):
        if self.peek().startswith("("):
            self.at += 1
            node = self.expression()
            assert self.peek().startswith(")")
            self.at += 1
            return node
        letter = self.text[self.at]
        assert letter in "ZRLC"
        end = self.at + 1
        while end < len(self.text) and self.text[end].isdigit():
            end += 1
        number = int(self.text[self.at + 1:end])
        self.at = end
        return self.make(("element", letter, number))


def read_line(text):
    line = Line(text)
    top = line.expression()
    assert line.peek() == "", "unread: %r" % text[line.at:]
    assert top == len(line.nodes) - 1
    return line.nodes


# Polar values.

def exact_cos_sin(degrees):
    """cos and sin of a binary32 angle in degrees: Fractions where they are
    rational (multiples of 30 degrees), else mpmath values as Fractions
    with the precision they carry."""
    turn = Fraction(degrees) % 360
    rational = {0: (1, 0), 30: (None, Fraction(1, 2)), 60: (Fraction(1, 2), None), 90: (0, 1),
                120: (Fraction(-1, 2), None), 150: (None, Fraction(1, 2)), 180: (-1, 0),
                210: (None, Fraction(-1, 2)), 240: (Fraction(-1, 2), None), 270: (0, -1),
                300: (Fraction(1, 2), None), 330: (None, Fraction(-1, 2))}
    import mpmath
    with mpmath.workprec(ref.ANGLE_PRECISION + 20):
        radians = mpmath.mpf(turn.numerator) / turn.denominator * mpmath.pi / 180
        c, s = ref.fraction_of(mpmath.cos(radians)), ref.fraction_of(mpmath.sin(radians))
    known_c, known_s = rational.get(turn, (None, None))
    return (Fraction(known_c) if known_c is not None else c, known_c is not None,
            Fraction(known_s) if known_s is not None else s, known_s is not None)


def rounded_product(modulus, factor, exact):
    """modulus * factor rounded once to binary32; an exact zero is +0."""
    if ref.is_zero(modulus) or factor == 0:
        return 0.0
    value = Fraction(modulus) * factor
    result = ref.to_real(value)
    if not exact and not ref.is_special(result):
        quantum = Fraction(2) ** (max(ref.floor_log2(result), -126) - 23)
        half_way = (round((value - quantum / 2) / quantum) + Fraction(1, 2)) * quantum
        assert abs(value - half_way) > abs(value) * Fraction(2) ** -(ref.ANGLE_PRECISION - 10)
    return result


def polar(modulus, degrees):
    c, c_exact, s, s_exact = exact_cos_sin(degrees)
    return rounded_product(modulus, c, c_exact), rounded_product(modulus, s, s_exact)


# The formulas.

def D(z):
    return X(z.re) * X(z.re) + X(z.im) * X(z.im)


def stored(re, im):
    return Complex(ref.to_real(re.value), ref.to_real(im.value))


PI = Fraction(0xC90FDAA22168C235, 2 ** 62)  # the 64-bit value nearest pi
assert abs(PI - Fraction(314159265358979323846264338327950288, 10 ** 35)) < Fraction(2) ** -63


def element_impedance(letter, value, f):
    if letter == "Z":
        return value
    if letter == "R":
        return Complex(value, 0.0)
    omega = X(Fraction(2)) * X(PI) * X(f)
    if letter == "L":
        return Complex(0.0, ref.to_real((omega * X(value)).value))
    return Complex(0.0, ref.to_real((X(Fraction(-1)) / (omega * X(value))).value))


def branch_current(other, S, I):
    """The current of one branch of a pair: I times the other branch over S."""
    B, s, i = other, S, I
    re = (X(B.re) * X(s.re) * X(i.re) + X(B.re) * X(s.im) * X(i.im) - X(B.im) * X(s.re) * X(i.im)
          + X(B.im) * X(s.im) * X(i.re)) / D(s)
    im = (X(B.re) * X(s.re) * X(i.im) - X(B.re) * X(s.im) * X(i.re) + X(B.im) * X(s.re) * X(i.re)
          + X(B.im) * X(s.im) * X(i.im)) / D(s)
    return stored(re, im)


def magnitude(z):
    return ref.magnitude(z)


def angle(z):
    return ref.angle_degrees(z.re, z.im)


class Network:
    """A description read and solved."""

    def __init__(self, description):
        self.values = {}
        self.f = None
        self.U = Complex(Fraction(220), 0.0)
        for raw in description.split("\n"):
            line = raw.split("#")[0].strip()
            if not line:
                continue
            key, _, value = line.partition(":")
            key, value = key.strip(), value.strip()
            if key == "mreza":
                self.nodes = read_line(value)
            elif key == "f":
                self.f = read_real(value)
            elif key == "izvor":
                if "<" in value:
                    m, a = value.split("<")
                    self.U = Complex(*polar(read_real(m.strip()), read_real(a.strip())))
                else:
                    self.U = Complex(*polar(read_real(value), Fraction(0)))
            else:
                self.values[key] = value
        self.two_digits = any(n[0] == "element" and n[2] >= 10 for n in self.nodes)
        self.solve()

    # Names.

    def numbers(self, k):
        node = self.nodes[k]
        if node[0] == "element":
            return [node[2]]
        parts = node[1] if node[0] == "series" else [node[1], node[2]]
        return sorted(n for p in parts for n in self.numbers(p))

    def suffix(self, k):
        return ("_" if self.two_digits else "").join(str(n) for n in self.numbers(k))

    def is_whole(self, k):
        return k == len(self.nodes) - 1 and self.nodes[k][0] != "element"

    def z_name(self, k):
        return "Zekv" if self.is_whole(k) else "Z" + self.suffix(k)

    def i_name(self, k):
        return "I" if self.is_whole(k) else "I" + self.suffix(k)

    def elements(self):
        found = [k for k, n in enumerate(self.nodes) if n[0] == "element"]
        return sorted(found, key=lambda k: self.nodes[k][2])

    def impedance_rows(self):
        rows = [(self.z_name(k), k) for k in self.elements()]
        rows += [(self.z_name(k), k) for k, n in enumerate(self.nodes) if n[0] != "element"]
        if self.nodes[-1][0] == "element":
            rows.append(("Zekv", len(self.nodes) - 1))
        return rows

    def current_rows(self):
        rows = [("I", len(self.nodes) - 1)]

        def visit(k, in_pair):
            node = self.nodes[k]
            if node[0] == "element" or in_pair:
                rows.append((self.i_name(k), k))
            if node[0] == "series":
                for p in node[1]:
                    visit(p, False)
            elif node[0] == "pair":
                visit(node[1], True)
                visit(node[2], True)

        visit(len(self.nodes) - 1, False)
        return rows

    # The quantities.

    def solve(self):
        n = len(self.nodes)
        self.Z, self.S, self.I = [None] * n, [None] * n, [None] * n
        for k, node in enumerate(self.nodes):
            if node[0] == "element":
                letter, number = node[1], node[2]
                text = self.values["%s%d" % (letter, number)]
                if letter == "Z":
                    if "<" in text:
                        m, a = text.split("<")
                        value = Complex(*polar(read_real(m.strip()), read_real(a.strip())))
                    else:
                        re, im = text.split()
                        value = Complex(read_real(re), read_real(im))
                else:
                    value = read_real(text)
                self.Z[k] = element_impedance(letter, value, self.f)
            elif node[0] == "series":
                re, im = X(self.Z[node[1][0]].re), X(self.Z[node[1][0]].im)
                for p in node[1][1:]:
                    re, im = re + X(self.Z[p].re), im + X(self.Z[p].im)
                self.Z[k] = stored(re, im)
            else:
                A, B = self.Z[node[1]], self.Z[node[2]]
                P = stored(X(A.re) * X(B.re) - X(A.im) * X(B.im), X(A.re) * X(B.im) + X(A.im) * X(B.re))
                S = stored(X(A.re) + X(B.re), X(A.im) + X(B.im))
                self.S[k] = S
                self.Z[k] = stored((X(P.re) * X(S.re) + X(P.im) * X(S.im)) / D(S),
                                   (X(S.re) * X(P.im) - X(S.im) * X(P.re)) / D(S))
        top = n - 1
        Zekv, U = self.Z[top], self.U
        self.I[top] = stored((X(U.re) * X(Zekv.re) + X(U.im) * X(Zekv.im)) / D(Zekv),
                             (X(U.im) * X(Zekv.re) - X(U.re) * X(Zekv.im)) / D(Zekv))

        def down(k):
            node = self.nodes[k]
            if node[0] == "series":
                for p in node[1]:
                    self.I[p] = self.I[k]
                    down(p)
            elif node[0] == "pair":
                a, b = node[1], node[2]
                self.I[a] = branch_current(self.Z[b], self.S[k], self.I[k])
                self.I[b] = branch_current(self.Z[a], self.S[k], self.I[k])
                down(a)
                down(b)

        down(top)
        self.U_k, self.P_k, self.Q_k = {}, {}, {}
        for k in self.elements():
            Z, I = self.Z[k], self.I[k]
            V = stored(X(Z.re) * X(I.re) - X(Z.im) * X(I.im), X(Z.re) * X(I.im) + X(Z.im) * X(I.re))
            self.U_k[k] = V
            # I^2 R and I^2 X, from the element's own Z, not from its stored U.
            self.P_k[k] = ref.to_real((X(Z.re) * (X(I.re) * X(I.re) + X(I.im) * X(I.im))).value)
            self.Q_k[k] = ref.to_real((X(Z.im) * (X(I.re) * X(I.re) + X(I.im) * X(I.im))).value)
        I = self.I[top]
        self.P = ref.to_real((X(U.re) * X(I.re) + X(U.im) * X(I.im)).value)
        self.Q = ref.to_real((X(U.im) * X(I.re) - X(U.re) * X(I.im)).value)
        self.S_source = magnitude(Complex(self.P, self.Q))
        self.cos_fi = ref.to_real((X(self.P) / X(self.S_source)).value)
        order = self.elements()
        p, q = X(self.P_k[order[0]]), X(self.Q_k[order[0]])
        for k in order[1:]:
            p, q = p + X(self.P_k[k]), q + X(self.Q_k[k])
        self.P_sum, self.Q_sum = ref.to_real(p.value), ref.to_real(q.value)

    # What the program writes.

    def quantities(self):
        """(name, value) in the order of --format csv."""
        q = []

        def complex_(name, z):
            q.extend([(name + "re", z.re), (name + "im", z.im)])

        def polar_(name, z):
            q.extend([(name + "_mod", magnitude(z)), (name + "_kut", angle(z))])

        zs, cs = self.impedance_rows(), self.current_rows()
        for name, k in zs:
            complex_(name, self.Z[k])
        for name, k in cs:
            complex_(name, self.I[k])
        for name, k in cs:
            q.append((name + "_ef", magnitude(self.I[k])))
        for k in self.elements():
            complex_("U" + self.suffix(k), self.U_k[k])
        for k in self.elements():
            q.extend([("P" + self.suffix(k), self.P_k[k]), ("Q" + self.suffix(k), self.Q_k[k])])
        q.extend([("P", self.P), ("Q", self.Q), ("S", self.S_source), ("cos_fi", self.cos_fi),
                  ("P_sum", self.P_sum), ("Q_sum", self.Q_sum)])
        for name, k in zs:
            polar_(name, self.Z[k])
        for name, k in cs:
            polar_(name, self.I[k])
        for k in self.elements():
            polar_("U" + self.suffix(k), self.U_k[k])
        return q

    def csv(self):
        q = self.quantities()
        return ",".join(n for n, _ in q) + "\n" + ",".join(ref.number_text(v).strip() for _, v in q) + "\n"

    def written(self, k):
        """A node fully parenthesised, as the report's first line has it."""
        node = self.nodes[k]
        if node[0] == "element":
            return "%s%d" % (node[1], node[2])
        parts = node[1] if node[0] == "series" else [node[1], node[2]]
        inner = (" + " if node[0] == "series" else " || ").join(self.written(p) for p in parts)
        return inner if k == len(self.nodes) - 1 else "(" + inner + ")"

    def report(self):
        def cline(prefix, z):
            return prefix + ref.number_text(z.re) + " + " + ref.number_text(z.im) + "i\n"

        def mline(prefix, x):
            return prefix + ref.number_text(x) + "\n"

        def pline(prefix, z):
            return prefix + ref.number_text(magnitude(z)) + " pod kutem " + ref.number_text(angle(z)) + " stupnjeva\n"

        out = "Mreza: " + self.written(len(self.nodes) - 1) + "\n" + cline("Izvor U je ", self.U)
        if any(n[0] == "element" and n[1] in "LC" for n in self.nodes):
            out += mline("Frekvencija f je ", self.f)
        out += "\nImpedancije elemenata\n"
        for k in self.elements():
            letter = self.nodes[k][1]
            label = self.z_name(k) + ("" if letter == "Z" else " (%s%d)" % (letter, self.nodes[k][2]))
            out += cline(label + " je ", self.Z[k])
        out += "\nKoraci\n"
        for name, k in self.impedance_rows():
            node = self.nodes[k]
            if node[0] == "element":
                if name == "Zekv":
                    out += cline("Zekv = %s = " % self.z_name(k), self.Z[k])
                continue
            parts = node[1] if node[0] == "series" else [node[1], node[2]]
            joined = (" + " if node[0] == "series" else " || ").join(self.z_name(p) for p in parts)
            out += cline("%s = %s = " % (name, joined), self.Z[k])
        out += "\nStruje\n"
        for name, k in self.current_rows():
            out += cline("Struja %s je " % name, self.I[k])
        out += "\nEfektivne vrijednosti struja\n"
        for name, k in self.current_rows():
            out += mline("Struja %s efektivno je " % name, magnitude(self.I[k]))
        out += "\nNaponi na elementima\n"
        for k in self.elements():
            out += cline("Napon U%s je " % self.suffix(k), self.U_k[k])
        out += "\nSnage (P + Qi)\n"
        for k in self.elements():
            out += cline("Snaga na %s je " % self.z_name(k), Complex(self.P_k[k], self.Q_k[k]))
        out += cline("Snaga izvora je ", Complex(self.P, self.Q))
        out += mline("Prividna snaga izvora S je ", self.S_source)
        out += mline("Faktor snage cos fi je ", self.cos_fi)
        out += mline("Zbroj djelatnih snaga je ", self.P_sum)
        out += mline("Zbroj jalovih snaga je ", self.Q_sum)
        out += "\nPolarni oblik\n"
        for name, k in self.impedance_rows():
            out += pline(name + " je ", self.Z[k])
        for name, k in self.current_rows():
            out += pline("Struja %s je " % name, self.I[k])
        for k in self.elements():
            out += pline("Napon U%s je " % self.suffix(k), self.U_k[k])
        return out


def main():
    network = Network(sys.stdin.buffer.read().decode("utf-8"))
    sys.stdout.write(network.csv() if "--csv" in sys.argv[1:] else network.report())


if __name__ == "__main__":
    main()
