"""What acnet must print, computed the slow and obvious way.

Every value is either a Fraction (finite and non-zero, held exactly) or one
of the floats 0.0, -0.0, inf, -inf and nan, which carry the IEEE special
cases. Each operation of a formula takes the exact result and rounds it once
to a 64-bit significand (ties to even); each formula's value is rounded once
to binary32 when it is stored. Nothing here is shared with the program: no
float arithmetic of the machine decides a digit, only integers and
fractions.

As a command: reads acnet's standard input from this one's, writes what
acnet must write to standard output and standard error, and exits with its
status (input from a pipe, not a terminal); with --fazori, acnet-fazori's.
"""

import math
import sys
from fractions import Fraction

# An entry may have 8192 digits.
sys.set_int_max_str_digits(0)

NAN = math.nan
INF = math.inf

# The formats: significand bits, smallest normal exponent, largest exponent.
# The extended format's exponent is far wider than anything a formula over
# binary32 values reaches, so its range is left unbounded.
EXTENDED_BITS = 64
BINARY32 = (24, -126, 127)
BINARY64 = (53, -1022, 1023)


def is_special(x):
    return isinstance(x, float)


def is_nan(x):
    return is_special(x) and math.isnan(x)


def is_inf(x):
    return is_special(x) and math.isinf(x)


def is_zero(x):
    return is_special(x) and x == 0


def sign_bit(x):
    if is_special(x):
        return math.copysign(1.0, x) < 0
    return x < 0


def floor_log2(x):
    """The exponent e with 2^e <= |x| < 2^(e+1), for a non-zero Fraction."""
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if x < Fraction(2) ** e:
        e -= 1
    return e


def round_to(x, bits, smallest_exponent=None, largest_exponent=None):
    """x rounded to a significand of the given bits, to nearest, ties to
    even; with an exponent range, subnormals and overflow as IEEE has them."""
    if is_special(x):
        return x
    e = floor_log2(x)
    if smallest_exponent is not None:
        e = max(e, smallest_exponent)
    quantum = Fraction(2) ** (e - bits + 1)
    units = round(x / quantum)  # Fraction rounding: half to even
    if units == 0:
        return -0.0 if x < 0 else 0.0
    r = units * quantum
    if largest_exponent is not None and abs(r) >= Fraction(2) ** (largest_exponent + 1):
        return -INF if r < 0 else INF
    return r


def to_real(x):
    """The store: one rounding to binary32."""
    return round_to(x, *BINARY32)


def to_double(x):
    return round_to(x, *BINARY64)


# The format of every operation: 64 bits, the extended format, its exponent
# range unbounded. The slip search of find_hard_networks.py changes it for
# one formula at a time.
operation_format = (EXTENDED_BITS, None, None)


def rounded(x):
    return round_to(x, *operation_format)


def add(a, b):
    if is_nan(a) or is_nan(b):
        return NAN
    if is_inf(a) or is_inf(b):
        if is_inf(a) and is_inf(b) and sign_bit(a) != sign_bit(b):
            return NAN
        return a if is_inf(a) else b
    if is_zero(a) and is_zero(b):
        return -0.0 if sign_bit(a) and sign_bit(b) else 0.0
    if is_zero(a):
        return rounded(b)
    if is_zero(b):
        return rounded(a)
    s = a + b
    # An exact zero sum of two non-zero values is +0 when rounding to nearest.
    return rounded(s) if s != 0 else 0.0


def negate(a):
    return -a if not is_zero(a) else (0.0 if sign_bit(a) else -0.0)


def sub(a, b):
    return add(a, negate(b))


def mul(a, b):
    if is_nan(a) or is_nan(b):
        return NAN
    negative = sign_bit(a) != sign_bit(b)
    if is_inf(a) or is_inf(b):
        if is_zero(a) or is_zero(b):
            return NAN
        return -INF if negative else INF
    if is_zero(a) or is_zero(b):
        return -0.0 if negative else 0.0
    return rounded(a * b)


def div(a, b):
    if is_nan(a) or is_nan(b):
        return NAN
    negative = sign_bit(a) != sign_bit(b)
    if is_inf(a):
        if is_inf(b):
            return NAN
        return -INF if negative else INF
    if is_inf(b) or is_zero(a):
        if is_zero(a) and is_zero(b):
            return NAN
        return -0.0 if negative else 0.0
    if is_zero(b):
        return -INF if negative else INF
    return rounded(a / b)


class X:
    """A value inside a formula: each operator is one rounded operation, so
    a formula reads as the table writes it."""

    def __init__(self, value):
        self.value = value.value if isinstance(value, X) else value

    def __add__(self, other):
        return X(add(self.value, X(other).value))

    def __sub__(self, other):
        return X(sub(self.value, X(other).value))

    def __mul__(self, other):
        return X(mul(self.value, X(other).value))

    def __truediv__(self, other):
        return X(div(self.value, X(other).value))


class Complex:
    def __init__(self, re, im):
        self.re = re
        self.im = im


def squared(z):
    """re * re + im * im in the extended format, not stored."""
    return X(z.re) * X(z.re) + X(z.im) * X(z.im)


def sqrt_double(x):
    """The binary64 square root of a binary64 value, correctly rounded."""
    if is_special(x):
        return x if not sign_bit(x) or is_zero(x) else NAN
    if x < 0:
        return NAN
    e = floor_log2(x) // 2 - 52  # the result has 53 bits above 2^e
    y = x / Fraction(4) ** e
    root = math.isqrt(y.numerator // y.denominator)
    # No binary64 value has a square root half-way between two of them.
    if y >= Fraction(root * root + root) + Fraction(1, 4):
        root += 1
    return root * Fraction(2) ** e


def magnitude(z):
    """The sum of squares rounded to binary64, its binary64 square root
    rounded to binary32."""
    return to_real(sqrt_double(to_double(squared(z).value)))


# The formulas, a function a row, in the order and association of the
# exercise's tables. v holds every stored value by name ("Z2.re", ...).

def D23(v):
    return X(v["S23.re"]) * X(v["S23.re"]) + X(v["S23.im"]) * X(v["S23.im"])


def D2354(v):
    return X(v["S2354.re"]) * X(v["S2354.re"]) + X(v["S2354.im"]) * X(v["S2354.im"])


def DZ(v):
    return X(v["Zekv.re"]) * X(v["Zekv.re"]) + X(v["Zekv.im"]) * X(v["Zekv.im"])


def divider_re(v, x, s, i, d):
    """The current divider's real part: I * X / S, with D = |S|^2."""
    X_re, X_im, S_re, S_im = X(v[x + ".re"]), X(v[x + ".im"]), X(v[s + ".re"]), X(v[s + ".im"])
    I_re, I_im = X(v[i + ".re"]), X(v[i + ".im"])
    return (X_re * S_re * I_re + X_re * S_im * I_im - X_im * S_re * I_im + X_im * S_im * I_re) / d(v)


def divider_im(v, x, s, i, d):
    X_re, X_im, S_re, S_im = X(v[x + ".re"]), X(v[x + ".im"]), X(v[s + ".re"]), X(v[s + ".im"])
    I_re, I_im = X(v[i + ".re"]), X(v[i + ".im"])
    return (X_re * S_re * I_im - X_re * S_im * I_re + X_im * S_re * I_re + X_im * S_im * I_im) / d(v)


def sum_of(a, b):
    return lambda v: X(v[a]) + X(v[b])


FORMULAS = [
    ("P23.re", lambda v: X(v["Z2.re"]) * X(v["Z3.re"]) - X(v["Z2.im"]) * X(v["Z3.im"])),
    ("P23.im", lambda v: X(v["Z2.re"]) * X(v["Z3.im"]) + X(v["Z2.im"]) * X(v["Z3.re"])),
    ("S23.re", sum_of("Z2.re", "Z3.re")),
    ("S23.im", sum_of("Z2.im", "Z3.im")),
    ("Z23.re", lambda v: (X(v["P23.re"]) * X(v["S23.re"])) / D23(v)
                         + (X(v["P23.im"]) * X(v["S23.im"])) / D23(v)),
    ("Z23.im", lambda v: (X(v["S23.re"]) * X(v["P23.im"]) - X(v["S23.im"]) * X(v["P23.re"])) / D23(v)),
    ("Z235.re", sum_of("Z23.re", "Z5.re")),
    ("Z235.im", sum_of("Z23.im", "Z5.im")),
    ("P2354.re", lambda v: X(v["Z235.re"]) * X(v["Z4.re"]) - X(v["Z235.im"]) * X(v["Z4.im"])),
    ("P2354.im", lambda v: X(v["Z235.re"]) * X(v["Z4.im"]) + X(v["Z235.im"]) * X(v["Z4.re"])),
    ("S2354.re", sum_of("Z235.re", "Z4.re")),
    ("S2354.im", sum_of("Z235.im", "Z4.im")),
    ("Z2345.re", lambda v: (X(v["P2354.re"]) * X(v["S2354.re"]) + X(v["P2354.im"]) * X(v["S2354.im"]))
                           / D2354(v)),
    ("Z2345.im", lambda v: (X(v["S2354.re"]) * X(v["P2354.im"]) - X(v["S2354.im"]) * X(v["P2354.re"]))
                           / D2354(v)),
    ("Zekv.re", sum_of("Z2345.re", "Z1.re")),
    ("Zekv.im", sum_of("Z2345.im", "Z1.im")),
    ("I1.re", lambda v: (X(v["Zekv.re"]) * X(Fraction(220))) / DZ(v)),
    ("I1.im", lambda v: (X(v["Zekv.im"]) * X(Fraction(-220))) / DZ(v)),
    ("I4.re", lambda v: divider_re(v, "Z235", "S2354", "I1", D2354)),
    ("I4.im", lambda v: divider_im(v, "Z235", "S2354", "I1", D2354)),
    ("I5.re", lambda v: divider_re(v, "Z4", "S2354", "I1", D2354)),
    ("I5.im", lambda v: divider_im(v, "Z4", "S2354", "I1", D2354)),
    ("I3.re", lambda v: divider_re(v, "Z2", "S23", "I5", D23)),
    ("I3.im", lambda v: divider_im(v, "Z2", "S23", "I5", D23)),
    ("I2.re", lambda v: divider_re(v, "Z3", "S23", "I5", D23)),
    ("I2.im", lambda v: divider_im(v, "Z3", "S23", "I5", D23)),
    ("Iab.re", sum_of("I4.re", "I3.re")),
    ("Iab.im", sum_of("I4.im", "I3.im")),
]

EFFECTIVE_VALUES = ["Iab", "I4", "I5", "I1", "I3", "I2"]


def store(v, formulas):
    """Evaluates the formulas in order into v, each stored rounded once; the
    unrounded value of each is kept under "~name", for the slip search."""
    for name, formula in formulas:
        wide = formula(v).value
        v["~" + name] = wide
        v[name] = to_real(wide)


def solve(impedances, formulas=None):
    """Every stored value of one run, by name, from the ten entries (a dict
    "Z1.re" ... "Z5.im" of binary32 values)."""
    v = dict(impedances)
    store(v, formulas or FORMULAS)
    for name in EFFECTIVE_VALUES:
        v[name + "_ef"] = magnitude(Complex(v[name + ".re"], v[name + ".im"]))
    return v


# The rest of the exercise (acnet-fazori): element voltages, powers and
# their balance, polar forms.

ELEMENTS = ["1", "2", "3", "4", "5"]


def voltage_re(k):
    """U_k = Z_k * I_k."""
    return lambda v: X(v["Z%s.re" % k]) * X(v["I%s.re" % k]) - X(v["Z%s.im" % k]) * X(v["I%s.im" % k])


def voltage_im(k):
    return lambda v: X(v["Z%s.re" % k]) * X(v["I%s.im" % k]) + X(v["Z%s.im" % k]) * X(v["I%s.re" % k])


def real_power(k):
    """S_k = U_k * conj(I_k) = P_k + i Q_k."""
    return lambda v: X(v["U%s.re" % k]) * X(v["I%s.re" % k]) + X(v["U%s.im" % k]) * X(v["I%s.im" % k])


def reactive_power(k):
    return lambda v: X(v["U%s.im" % k]) * X(v["I%s.re" % k]) - X(v["U%s.re" % k]) * X(v["I%s.im" % k])


def total(letter):
    """P1 + P2 + P3 + P4 + P5 from the left, rounded once."""
    return lambda v: (X(v[letter + "1"]) + X(v[letter + "2"]) + X(v[letter + "3"])
                      + X(v[letter + "4"]) + X(v[letter + "5"]))


PHASOR_FORMULAS = (
    [row for k in ELEMENTS for row in (("U%s.re" % k, voltage_re(k)), ("U%s.im" % k, voltage_im(k)))]
    + [("P" + k, real_power(k)) for k in ELEMENTS]
    + [("Q" + k, reactive_power(k)) for k in ELEMENTS]
    + [("P", lambda v: X(Fraction(220)) * X(v["I1.re"])),
       ("Q", lambda v: X(Fraction(-220)) * X(v["I1.im"])),
       # magnitude rounds to binary32 itself; the store changes nothing.
       ("S", lambda v: X(magnitude(Complex(v["P"], v["Q"])))),
       ("cos_fi", lambda v: X(v["P"]) / X(v["S"])),
       ("P_sum", total("P")),
       ("Q_sum", total("Q"))])

POLAR_FORMS = ["Z1", "Z2", "Z3", "Z4", "Z5", "Z23", "Z235", "Z2345", "Zekv",
               "I1", "I2", "I3", "I4", "I5", "Iab", "U1", "U2", "U3", "U4", "U5"]

# Bits of the high-precision angle: far more than any binary32 angle needs
# to be rounded correctly; angle_degrees checks that they suffice.
ANGLE_PRECISION = 300


def as_float(x):
    """A binary32 value (Fraction or special float) as a Python float,
    exactly."""
    return x if is_special(x) else float(x)


def exact_angle_degrees(re, im):
    """atan2(im, re) in degrees: where a part is zero, infinite or NaN, a
    multiple of 45 degrees (or NaN), as C's atan2 (Python's math.atan2)
    says; elsewhere mpmath's value to ANGLE_PRECISION bits, as a Fraction."""
    if is_special(re) or is_special(im):
        radians = math.atan2(as_float(im), as_float(re))
        if math.isnan(radians):
            return NAN
        eighths = round(abs(radians) / (math.pi / 4))
        return math.copysign(45.0 * eighths, radians) if eighths else math.copysign(0.0, radians)
    import mpmath
    with mpmath.workprec(ANGLE_PRECISION + 20):
        exact = lambda f: mpmath.mpf(f.numerator) / f.denominator  # powers of two: exact
        return fraction_of(mpmath.atan2(exact(im), exact(re)) * 180 / mpmath.pi)


def fraction_of(x):
    """An mpmath number's exact value."""
    man, exp = x.man_exp  # the significand without its sign
    return (-1 if x < 0 else 1) * Fraction(man) * Fraction(2) ** exp


def angle_degrees(re, im):
    """The angle rounded once to binary32."""
    value = exact_angle_degrees(re, im)
    result = to_real(value)
    # The distance to the nearest half-way point between two binary32
    # values must exceed the approximation's error, or the rounding above
    # could be wrong.
    if not is_special(value) and not is_special(result):
        quantum = Fraction(2) ** (max(floor_log2(result), -126) - 23)
        nearest_half_way = (round((value - quantum / 2) / quantum) + Fraction(1, 2)) * quantum
        assert abs(value - nearest_half_way) > abs(value) * Fraction(2) ** -ANGLE_PRECISION, (re, im)
    return result


def solve_phasors(v, formulas=None):
    """Adds the rest of the exercise to v, the values solve gave."""
    v = dict(v)
    store(v, formulas or PHASOR_FORMULAS)
    for name in POLAR_FORMS:
        v[name + "_mod"] = magnitude(Complex(v[name + ".re"], v[name + ".im"]))
        v[name + "_deg"] = angle_degrees(v[name + ".re"], v[name + ".im"])
    return v


# The report's text.

def number_text(x):
    """"%14.10f" of the value widened to binary64, every NaN as "nan"."""
    if is_nan(x):
        text = "nan"
    elif is_inf(x):
        text = "-inf" if x < 0 else "inf"
    else:
        units = round(abs(Fraction(x)) * 10**10)  # ties to even
        whole, fraction = divmod(units, 10**10)
        text = ("-" if sign_bit(x) else "") + "%d.%010d" % (whole, fraction)
    return text.rjust(14)


def complex_line(prefix, v, name, ending="\n"):
    return prefix + number_text(v[name + ".re"]) + " + " + number_text(v[name + ".im"]) + "i" + ending


def magnitude_line(prefix, x):
    return prefix + number_text(x) + "\n"


def report(v):
    return (complex_line("Z3 par Z2 = ", v, "Z23")
            + complex_line("Z235 = ", v, "Z235")
            + complex_line("Z2345 = ", v, "Z2345")
            + complex_line("Zekv je ", v, "Zekv", "\n\n")
            + complex_line("Ukupna struja (tj struja I1) je ", v, "I1")
            + complex_line("Struja I2 je ", v, "I2")
            + complex_line("struja I4 je ", v, "I4")
            + complex_line("Struja I5 je ", v, "I5")
            + complex_line("Struja I3 je ", v, "I3")
            + complex_line("Struja Iab (struja od I3 i I4) je ", v, "Iab", "\n\n")
            + magnitude_line("Struja Iab efektivno je ", v["Iab_ef"])
            + magnitude_line("Struja I4 efektivno je ", v["I4_ef"])
            + magnitude_line("Struja I5 efektivno je ", v["I5_ef"])
            + magnitude_line("Struja I1 efektivno je ", v["I1_ef"])
            + magnitude_line("Struja I3 efektivno je ", v["I3_ef"])
            + magnitude_line("Struja I2 efektivno je ", v["I2_ef"]))


def polar_line(prefix, v, name):
    return (prefix + number_text(v[name + "_mod"]) + " pod kutem " + number_text(v[name + "_deg"])
            + " stupnjeva\n")


def power_line(prefix, v, p, q):
    return prefix + number_text(v[p]) + " + " + number_text(v[q]) + "i\n"


def phasor_report(v):
    return ("\nNaponi na elementima\n"
            + "".join(complex_line("Napon U%s je " % k, v, "U" + k) for k in ELEMENTS)
            + "\nPolarni oblik\n"
            + "".join(polar_line(name + " je ", v, name) for name in ["Z1", "Z2", "Z3", "Z4", "Z5"])
            + polar_line("Z3 par Z2 je ", v, "Z23")
            + polar_line("Z235 je ", v, "Z235")
            + polar_line("Z2345 je ", v, "Z2345")
            + polar_line("Zekv je ", v, "Zekv")
            + "".join(polar_line("Struja %s je " % name, v, name) for name in ["I1", "I2", "I3", "I4", "I5", "Iab"])
            + "".join(polar_line("Napon U%s je " % k, v, "U" + k) for k in ELEMENTS)
            + "\nSnage (P + Qi)\n"
            + "".join(power_line("Snaga na Z%s je " % k, v, "P" + k, "Q" + k) for k in ELEMENTS)
            + power_line("Snaga izvora je ", v, "P", "Q")
            + magnitude_line("Prividna snaga izvora S je ", v["S"])
            + magnitude_line("Faktor snage cos fi je ", v["cos_fi"])
            + magnitude_line("Zbroj djelatnih snaga P1 do P5 je ", v["P_sum"])
            + magnitude_line("Zbroj jalovih snaga Q1 do Q5 je ", v["Q_sum"]))


# Reading the entries: the text up to the next white space, a number only
# when C's strtof takes all of it, its value correctly rounded to binary32.

BANNER = "Napomena, zadatak je sastavljen za napon koji je jednak 220 pod kutem 0 stupnjeva\n\n"
ENTRIES = ["Z2.re", "Z2.im", "Z3.re", "Z3.im", "Z5.re", "Z5.im", "Z4.re", "Z4.im", "Z1.re", "Z1.im"]
LONGEST_ENTRY = 8192
WHITE_SPACE = " \t\n\v\f\r"
HEX_DIGITS = "0123456789abcdef"


def entry_name(name):
    z, part = name.split(".")
    return z + (" - realni dio" if part == "re" else " - imaginarni dio")


def scan_digits(text, at, digits):
    start = at
    while at < len(text) and text[at].lower() in digits:
        at += 1
    return text[start:at], at


def scan_exponent(text, at, letter):
    """The exponent after a mantissa, or 0 and the same place when the
    letter is missing or has no digits (then strtof stops before it)."""
    if at < len(text) and text[at].lower() == letter:
        after = at + 1
        sign = 1
        if after < len(text) and text[after] in "+-":
            sign = -1 if text[after] == "-" else 1
            after += 1
        digits, end = scan_digits(text, after, "0123456789")
        if digits:
            return sign * int(digits), end
    return 0, at


def scaled(digits, base, exponent, length):
    """digits * base^exponent, exactly where binary32 can tell, otherwise a
    stand-in far beyond its range on the same side (1e99999999 must not take
    forever)."""
    if digits == 0:
        return Fraction(0)
    if exponent > 200:
        return Fraction(10) ** 60
    if exponent < -(length + 200):
        return Fraction(1, 10**60)
    return digits * Fraction(base) ** exponent


def read_number(text):
    """strtof's value when it takes the whole text, otherwise None."""
    value = parse_number(text)
    return value if value is None or is_special(value) else to_real(value)


def parse_number(text):
    """The exact value of the text when strtof takes all of it (a signed
    zero, infinity or NaN as a float), otherwise None."""
    if len(text) > LONGEST_ENTRY or not text or "\0" in text:
        return None
    negative = text[0] == "-"
    body = text[1:] if text[0] in "+-" else text
    lower = body.lower()
    if lower in ("inf", "infinity"):
        return -INF if negative else INF
    if lower == "nan" or (lower.startswith("nan(") and lower.endswith(")")
                          and all(c.isalnum() or c == "_" for c in lower[4:-1])):
        return NAN
    if lower.startswith("0x"):
        whole, at = scan_digits(lower, 2, HEX_DIGITS)
        fraction = ""
        if at < len(lower) and lower[at] == ".":
            fraction, at = scan_digits(lower, at + 1, HEX_DIGITS)
        if not whole and not fraction:
            return None
        exponent, at = scan_exponent(lower, at, "p")
        value = scaled(int(whole + fraction, 16), 2, exponent - 4 * len(fraction), len(whole + fraction) * 4)
    else:
        whole, at = scan_digits(lower, 0, "0123456789")
        fraction = ""
        if at < len(lower) and lower[at] == ".":
            fraction, at = scan_digits(lower, at + 1, "0123456789")
        if not whole and not fraction:
            return None
        exponent, at = scan_exponent(lower, at, "e")
        value = scaled(int(whole + fraction), 10, exponent - len(fraction), len(whole + fraction))
    if at != len(lower):
        return None
    if value == 0:
        return -0.0 if negative else 0.0
    return -value if negative else value


def split_entries(data):
    entries, current = [], None
    for c in data:
        if c in WHITE_SPACE:
            if current is not None:
                entries.append(current)
                current = None
        else:
            current = (current or "") + c
    if current is not None:
        entries.append(current)
    return entries


def run(data, whole_exercise=False):
    """(standard output, standard error, exit status) of acnet given data
    on standard input from a pipe or a file; of acnet-fazori when
    whole_exercise."""
    out = BANNER
    entries = split_entries(data)
    impedances = {}
    for k, name in enumerate(ENTRIES):
        out += "Unesi " + entry_name(name) + " "
        if k >= len(entries):
            return out, "Greska: nedostaje unos za " + entry_name(name) + "\n", 1
        value = read_number(entries[k])
        if value is None:
            return out, ("Greska: unos za " + entry_name(name)
                         + " nije broj (decimalni separator je tocka)\n"), 1
        impedances[name] = value
    v = solve(impedances)
    out += report(v)
    if whole_exercise:
        out += phasor_report(solve_phasors(v))
    return out, "", 0


def main():
    data = sys.stdin.buffer.read().decode("latin-1")
    out, err, status = run(data, whole_exercise="--fazori" in sys.argv[1:])
    sys.stdout.buffer.write(out.encode("latin-1"))
    sys.stderr.buffer.write(err.encode("latin-1"))
    sys.exit(status)


if __name__ == "__main__":
    main()
