"""What acnet-mreza must print for a network with nodes, computed the slow
and obvious way from the rule in doc/mreza.md: every value a Fraction or
an IEEE special, each operation rounded to a 64-bit significand and each
stored value to binary32 by acnet_reference's integer arithmetic, the
elimination written out as the rule states it. Nothing here is shared
with the program.

As a command: reads a description from standard input and writes what
`acnet-mreza` must write (with --csv, what `acnet-mreza --format csv`
must write); --thevenin X and --superpozicija as the program's options.
"""

import sys
from fractions import Fraction

import acnet_reference as ref
import mreza_reference as mref
from acnet_reference import X, Complex

ZERO = Complex(0.0, 0.0)


def stored(re, im):
    return Complex(ref.to_real(re.value), ref.to_real(im.value))


def D(z):
    return X(z.re) * X(z.re) + X(z.im) * X(z.im)


def quotient(A, B):
    return stored((X(A.re) * X(B.re) + X(A.im) * X(B.im)) / D(B),
                  (X(A.im) * X(B.re) - X(A.re) * X(B.im)) / D(B))


def negated(z):
    return Complex(ref.negate(z.re), ref.negate(z.im))


def nonzero(z):
    return z.re != 0 or z.im != 0  # a NaN is nonzero


def total(terms, signs=None):
    """One formula from the left over complex terms; a first term with the
    sign -1 negated exactly; no terms: +0 +0."""
    if not terms:
        return ZERO
    signs = signs or [1] * len(terms)
    first = terms[0] if signs[0] > 0 else negated(terms[0])
    re, im = X(first.re), X(first.im)
    for z, sign in zip(terms[1:], signs[1:]):
        re, im = (re + X(z.re), im + X(z.im)) if sign > 0 else (re - X(z.re), im - X(z.im))
    return stored(re, im)


def rounded_sum(values):
    if not values:
        return 0.0
    s = X(values[0])
    for v in values[1:]:
        s = s + X(v)
    return ref.to_real(s.value)


def larger(d, best):
    """D values compared as extended values, a NaN below every number."""
    if ref.is_nan(d):
        return False
    return ref.is_nan(best) or d > best


class Element:
    def __init__(self, letter, number, a, b, text):
        self.letter, self.number, self.a, self.b = letter, number, a, b
        self.text = text

    @property
    def name(self):
        return "%s%d" % (self.letter, self.number)

    def passive(self):
        return self.letter in "ZRLC"


def source_value(text):
    if "<" in text:
        m, a = text.split("<")
        return Complex(*mref.polar(mref.read_real(m.strip()), mref.read_real(a.strip())))
    return Complex(*mref.polar(mref.read_real(text.strip()), Fraction(0)))


class NodeNetwork:
    def __init__(self, description, thevenin=None, superposition=False):
        self.elements = []
        self.f = None
        self.has_f = False
        self.thevenin = None
        self.superposition = superposition
        for raw in description.split("\n"):
            line = raw.split("#")[0].strip()
            if not line:
                continue
            key, _, value = line.partition(":")
            key, value = key.strip(), value.strip()
            if key == "f":
                self.f = mref.read_real(value)
                self.has_f = True
            elif key == "thevenin":
                self.thevenin = value
            elif key == "superpozicija":
                self.superposition = self.superposition or value == "da"
            else:
                words = value.split(None, 2)
                self.elements.append(Element(key[0], int(key[1:]), int(words[0]), int(words[1]), words[2]))
        if thevenin is not None:
            self.thevenin = thevenin
        self.elements.sort(key=lambda e: e.number)
        self.nodes = sorted({n for e in self.elements for n in (e.a, e.b)} - {0})
        self.vsources = [e for e in self.elements if e.letter == "E"]
        self.solve()

    # The rule.

    def element_values(self):
        for e in self.elements:
            if e.letter in "EJ":
                e.value = source_value(e.text)
            elif e.letter == "Z":
                if "<" in e.text:
                    e.Z = source_value(e.text)
                else:
                    re, im = e.text.split()
                    e.Z = Complex(mref.read_real(re), mref.read_real(im))
            else:
                e.Z = mref.element_impedance(e.letter, mref.read_real(e.text), self.f)
            if e.passive():
                Z = e.Z
                e.Y = stored(X(Z.re) / D(Z), (X(Fraction(0)) - X(Z.im)) / D(Z))

    def column(self, node):
        return self.nodes.index(node)

    def system(self, removed=None, on=None, test=None):
        """The equations by inspection; on: the sources kept (None: all);
        test: (a, b) for 1 A driven into a and out of b, every source off."""
        n = len(self.nodes) + len(self.vsources)
        A = [[ZERO] * n for _ in range(n)]
        b = [ZERO] * n
        kept = lambda e: (on is None or e in on) and test is None
        for i, node in enumerate(self.nodes):
            for j, other in enumerate(self.nodes):
                if i == j:
                    terms = [e.Y for e in self.elements
                             if e.passive() and e is not removed and node in (e.a, e.b)]
                    A[i][j] = total(terms)
                else:
                    terms = [e.Y for e in self.elements
                             if e.passive() and e is not removed and {e.a, e.b} == {node, other}]
                    A[i][j] = negated(total(terms)) if terms else ZERO
            currents = [e for e in self.elements if e.letter == "J" and kept(e) and node in (e.a, e.b)]
            b[i] = total([e.value for e in currents], [1 if e.b == node else -1 for e in currents])
        if test is not None:
            if test[0] != 0:
                b[self.column(test[0])] = Complex(Fraction(1), 0.0)
            if test[1] != 0:
                b[self.column(test[1])] = Complex(Fraction(-1), 0.0)
        for m, e in enumerate(self.vsources):
            r = len(self.nodes) + m
            if e.a != 0:
                A[self.column(e.a)][r] = Complex(Fraction(-1), 0.0)
                A[r][self.column(e.a)] = Complex(Fraction(1), 0.0)
            if e.b != 0:
                A[self.column(e.b)][r] = Complex(Fraction(1), 0.0)
                A[r][self.column(e.b)] = Complex(Fraction(-1), 0.0)
            b[r] = e.value if kept(e) else ZERO
        return A, b

    @staticmethod
    def eliminate(A, b):
        A = [row[:] for row in A]
        b = b[:]
        n = len(b)
        zero_pivot = None
        for c in range(n):
            r = c
            best = D(A[c][c]).value
            for i in range(c + 1, n):
                d = D(A[i][c]).value
                if larger(d, best):
                    r, best = i, d
            A[c], A[r] = A[r], A[c]
            b[c], b[r] = b[r], b[c]
            if A[c][c].re == 0 and A[c][c].im == 0 and zero_pivot is None:
                zero_pivot = c
            for i in range(c + 1, n):
                if not nonzero(A[i][c]):
                    continue
                l = quotient(A[i][c], A[c][c])

                def update(a, p):
                    return stored((X(a.re) - X(l.re) * X(p.re)) + X(l.im) * X(p.im),
                                  (X(a.im) - X(l.re) * X(p.im)) - X(l.im) * X(p.re))

                for j in range(c + 1, n):
                    A[i][j] = update(A[i][j], A[c][j])
                b[i] = update(b[i], b[c])
        x = [None] * n
        for i in reversed(range(n)):
            re, im = X(b[i].re), X(b[i].im)
            for j in range(i + 1, n):
                a = A[i][j]
                if nonzero(a):
                    re = (re - X(a.re) * X(x[j].re)) + X(a.im) * X(x[j].im)
                    im = (im - X(a.re) * X(x[j].im)) - X(a.im) * X(x[j].re)
            x[i] = quotient(stored(re, im), A[i][i])
        return x, zero_pivot

    def voltage(self, x, a, b):
        if b == 0:
            return x[self.column(a)]
        if a == 0:
            return negated(x[self.column(b)])
        Va, Vb = x[self.column(a)], x[self.column(b)]
        return stored(X(Va.re) - X(Vb.re), X(Va.im) - X(Vb.im))

    def state(self, on=None):
        x, zero = self.eliminate(*self.system(on=on))
        I, U = {}, {}
        for e in self.elements:
            active = on is None or e in on
            if e.passive():
                U[e] = self.voltage(x, e.a, e.b)
                I[e] = quotient(U[e], e.Z)
            elif e.letter == "J":
                U[e] = self.voltage(x, e.a, e.b)
                I[e] = e.value if active else ZERO
            else:
                U[e] = e.value if active else ZERO
                I[e] = x[len(self.nodes) + self.vsources.index(e)]
        return x, I, U, zero

    def solve(self):
        self.element_values()
        self.A, self.b = self.system()
        self.x, self.I, self.U, self.zero = self.state()
        self.P, self.Q = {}, {}
        for e in self.elements:
            I, U = self.I[e], self.U[e]
            if e.passive():
                self.P[e] = ref.to_real((X(e.Z.re) * (X(I.re) * X(I.re) + X(I.im) * X(I.im))).value)
                self.Q[e] = ref.to_real((X(e.Z.im) * (X(I.re) * X(I.re) + X(I.im) * X(I.im))).value)
            else:
                p = ref.to_real((X(U.re) * X(I.re) + X(U.im) * X(I.im)).value)
                q = ref.to_real((X(U.im) * X(I.re) - X(U.re) * X(I.im)).value)
                self.P[e], self.Q[e] = (p, q) if e.letter == "E" else (ref.negate(p), ref.negate(q))
        sources = [e for e in self.elements if not e.passive()]
        passives = [e for e in self.elements if e.passive()]
        self.P_total = rounded_sum([self.P[e] for e in sources])
        self.Q_total = rounded_sum([self.Q[e] for e in sources])
        self.P_sum = rounded_sum([self.P[e] for e in passives])
        self.Q_sum = rounded_sum([self.Q[e] for e in passives])
        if self.thevenin is not None:
            self.solve_thevenin()
        if self.superposition:
            self.shares = [(s, self.state(on=[s])) for s in sources]
            self.I_sum = {e: total([st[1][e] for _, st in self.shares]) for e in self.elements}
            self.U_sum = {e: total([st[2][e] for _, st in self.shares]) for e in self.elements}

    def solve_thevenin(self):
        words = self.thevenin.split()
        if len(words) == 1:
            self.load = next(e for e in self.elements if e.name == words[0])
            a, b = self.load.a, self.load.b
        else:
            self.load = None
            a, b = int(words[0]), int(words[1])
        self.terminals = (a, b)
        x, _ = self.eliminate(*self.system(removed=self.load))
        self.U_th = self.voltage(x, a, b)
        x, _ = self.eliminate(*self.system(removed=self.load, test=(a, b)))
        self.Z_th = self.voltage(x, a, b)
        self.I_N = quotient(self.U_th, self.Z_th)
        if self.load is not None:
            Z = self.load.Z
            self.I_load = quotient(self.U_th, stored(X(self.Z_th.re) + X(Z.re), X(self.Z_th.im) + X(Z.im)))
        R = self.Z_th.re
        self.has_P_max = not ref.is_nan(R) and R > 0
        self.P_max = (ref.to_real((D(self.U_th) / (X(Fraction(4)) * X(R))).value) if self.has_P_max
                      else float("nan"))

    # Names.

    def entries(self):
        out = []
        for i, p in enumerate(self.nodes):
            for j, q in enumerate(self.nodes):
                if j < i:
                    continue
                if i == j or any(e.passive() and {e.a, e.b} == {p, q} for e in self.elements):
                    out.append(("Y%d_%d" % (p, q), i, j))
        return out

    def quantities(self):
        q = []

        def c(name, z):
            q.extend([(name + "re", z.re), (name + "im", z.im)])

        def p(name, z):
            q.extend([(name + "_mod", ref.magnitude(z)), (name + "_kut", ref.angle_degrees(z.re, z.im))])

        for e in self.elements:
            if e.passive():
                c("Z%d" % e.number, e.Z)
                c("Y%d" % e.number, e.Y)
        for name, i, j in self.entries():
            c(name, self.A[i][j])
        for i, node in enumerate(self.nodes):
            c("Ic%d" % node, self.b[i])
            c("V%d" % node, self.x[i])
        for e in self.elements:
            c("I%d" % e.number, self.I[e])
        for e in self.elements:
            q.append(("I%d_ef" % e.number, ref.magnitude(self.I[e])))
        for e in self.elements:
            c("U%d" % e.number, self.U[e])
        for e in self.elements:
            q.extend([("P%d" % e.number, self.P[e]), ("Q%d" % e.number, self.Q[e])])
        q.extend([("P", self.P_total), ("Q", self.Q_total), ("P_sum", self.P_sum), ("Q_sum", self.Q_sum)])
        if self.thevenin is not None:
            c("U_th", self.U_th)
            c("Z_th", self.Z_th)
            c("I_N", self.I_N)
            if self.load is not None:
                c("I%d_th" % self.load.number, self.I_load)
            q.append(("P_max", self.P_max))
        if self.superposition:
            for s, (_, I, U, _) in self.shares:
                for e in self.elements:
                    c("I%d_%s" % (e.number, s.name), I[e])
                    c("U%d_%s" % (e.number, s.name), U[e])
            for e in self.elements:
                c("I%d_zbroj" % e.number, self.I_sum[e])
                c("U%d_zbroj" % e.number, self.U_sum[e])
        for e in self.elements:
            if e.passive():
                p("Z%d" % e.number, e.Z)
        for e in self.elements:
            p("I%d" % e.number, self.I[e])
        for e in self.elements:
            p("U%d" % e.number, self.U[e])
        for i, node in enumerate(self.nodes):
            p("V%d" % node, self.x[i])
        if self.thevenin is not None:
            p("U_th", self.U_th)
            p("Z_th", self.Z_th)
            p("I_N", self.I_N)
            if self.load is not None:
                p("I%d_th" % self.load.number, self.I_load)
        return q

    def csv(self):
        q = self.quantities()
        return ",".join(n for n, _ in q) + "\n" + ",".join(ref.number_text(v).strip() for _, v in q) + "\n"

    def report(self):
        def cline(prefix, z):
            return prefix + " je " + ref.number_text(z.re) + " + " + ref.number_text(z.im) + "i\n"

        def mline(prefix, x):
            return prefix + " je " + ref.number_text(x) + "\n"

        def pline(prefix, z):
            return (prefix + " je " + ref.number_text(ref.magnitude(z)) + " pod kutem "
                    + ref.number_text(ref.angle_degrees(z.re, z.im)) + " stupnjeva\n")

        out = "Mreza s cvorovima 0" + "".join(", %d" % n for n in self.nodes) + "; elementi (cvorovi a b):\n"
        out += "".join("%s: %d %d\n" % (e.name, e.a, e.b) for e in self.elements)
        if self.has_f:
            out += mline("Frekvencija f", self.f)
        out += "\nIzvori\n"
        for e in self.elements:
            if not e.passive():
                out += cline("Izvor " + e.name, e.value)
        out += "\nImpedancije i admitancije elemenata\n"
        for e in self.elements:
            if e.passive():
                out += cline("Z%d" % e.number + ("" if e.letter == "Z" else " (%s)" % e.name), e.Z)
                out += cline("Y%d" % e.number, e.Y)
        out += "\nJednadzbe cvorova\n"
        entries = self.entries()
        for i, node in enumerate(self.nodes):
            terms = []
            for name, r, c in entries:
                if i in (r, c):
                    terms.append("%s V%d" % (name, self.nodes[c if r == i else r]))
            text = " + ".join(terms)
            for e in self.vsources:
                if node in (e.a, e.b):
                    sign = "-" if e.a == node else "+"
                    text += ("-" if sign == "-" else "") if not text else " %s " % sign
                    text += "I%d" % e.number
            out += text + " = Ic%d\n" % node
        for e in self.vsources:
            sides = ([("V%d" % e.a)] if e.a else []) + ([("V%d" % e.b)] if e.b else [])
            text = ("V%d" % e.a if e.a else "") + ((" - " if e.a else "-") + "V%d" % e.b if e.b else "")
            out += text + " = E%d\n" % e.number
        for name, r, c in entries:
            out += cline(name, self.A[r][c])
        for i, node in enumerate(self.nodes):
            out += cline("Ic%d" % node, self.b[i])
        out += "\nNaponi cvorova\n"
        for i, node in enumerate(self.nodes):
            out += cline("Napon V%d" % node, self.x[i])
        out += "\nStruje elemenata\n"
        for e in self.elements:
            out += cline("Struja I%d" % e.number, self.I[e])
        out += "\nEfektivne vrijednosti struja\n"
        for e in self.elements:
            out += mline("Struja I%d efektivno" % e.number, ref.magnitude(self.I[e]))
        out += "\nNaponi na elementima\n"
        for e in self.elements:
            out += cline("Napon U%d" % e.number, self.U[e])
        out += "\nSnage (P + Qi)\n"
        for e in self.elements:
            label = ("Snaga na Z%d" % e.number) if e.passive() else "Snaga izvora " + e.name
            out += cline(label, Complex(self.P[e], self.Q[e]))
        out += cline("Snaga svih izvora", Complex(self.P_total, self.Q_total))
        out += mline("Zbroj djelatnih snaga", self.P_sum)
        out += mline("Zbroj jalovih snaga", self.Q_sum)
        if self.thevenin is not None:
            a, b = self.terminals
            out += "\nTheveninov ekvivalent " + ("za %s, stezaljke " % self.load.name if self.load else
                                                 "na stezaljkama ") + "%d i %d\n" % (a, b)
            out += cline("U_th", self.U_th) + cline("Z_th", self.Z_th) + cline("I_N", self.I_N)
            if self.load is not None:
                out += cline("Struja I%d_th" % self.load.number, self.I_load)
            out += (mline("Najveca snaga P_max", self.P_max) if self.has_P_max
                    else "Najveca snaga P_max ne postoji (R_th nije veci od 0)\n")
        if self.superposition:
            out += "\nSuperpozicija\n"
            for s, (_, I, U, _) in self.shares:
                out += "Samo izvor %s:\n" % s.name
                for e in self.elements:
                    out += cline("Struja I%d_%s" % (e.number, s.name), I[e])
                    out += cline("Napon U%d_%s" % (e.number, s.name), U[e])
            out += "Zbroj doprinosa:\n"
            for e in self.elements:
                out += cline("Struja I%d_zbroj" % e.number, self.I_sum[e])
                out += cline("Napon U%d_zbroj" % e.number, self.U_sum[e])
        out += "\nPolarni oblik\n"
        for e in self.elements:
            if e.passive():
                out += pline("Z%d" % e.number, e.Z)
        for e in self.elements:
            out += pline("Struja I%d" % e.number, self.I[e])
        for e in self.elements:
            out += pline("Napon U%d" % e.number, self.U[e])
        for i, node in enumerate(self.nodes):
            out += pline("Napon V%d" % node, self.x[i])
        if self.thevenin is not None:
            out += pline("U_th", self.U_th) + pline("Z_th", self.Z_th) + pline("I_N", self.I_N)
            if self.load is not None:
                out += pline("Struja I%d_th" % self.load.number, self.I_load)
        return out


def main():
    args = sys.argv[1:]
    thevenin = args[args.index("--thevenin") + 1] if "--thevenin" in args else None
    network = NodeNetwork(sys.stdin.buffer.read().decode("utf-8"), thevenin, "--superpozicija" in args)
    sys.stdout.write(network.csv() if "--csv" in args else network.report())


if __name__ == "__main__":
    main()
