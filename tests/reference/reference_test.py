"""The reference's own anchors: the worked inputs of the exercise, the
number texts of its examples, and the IEEE rules checked against Python's
own binary64 arithmetic (independent of both the reference and acnet)."""

import math
import os
import random
import re
import struct
import sys
import unittest
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import acnet_reference as ref  # noqa: E402


def worked_text(name):
    """A string constant of tests/worked_examples.h, the worked examples
    written out from the exercise."""
    with open(os.path.join(HERE, "..", "worked_examples.h")) as f:
        header = f.read()
    body = re.search(r"const std::string %s =\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);" % name, header).group(1)
    pieces = re.findall(r"\"((?:[^\"\\]|\\.)*)\"", body)
    return "".join(pieces).replace("\\n", "\n")


def binary32(x):
    """Python's own rounding of a binary64 value to binary32."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


class WorkedInputs(unittest.TestCase):
    def test_reports_match_the_worked_examples(self):
        prompts = "".join("Unesi " + ref.entry_name(name) + " " for name in ref.ENTRIES)
        head = worked_text("banner") + prompts
        cases = [
            ("A, every impedance 10 + 0i", "10 0 10 0 10 0 10 0 10 0\n", "report_A"),
            ("B", "10 -20 8 6 3 4 15 0 5 5\n", "report_B"),
            ("Z2 + Z3 = 0", "1 1 -1 -1 10 0 10 0 10 0\n", "report_nan"),
        ]
        for why, data, report in cases:
            with self.subTest(why):
                self.assertEqual((head + worked_text(report), "", 0), ref.run(data))

    def test_whole_exercise_on_input_A_matches_the_hand_calculation(self):
        prompts = "".join("Unesi " + ref.entry_name(name) + " " for name in ref.ENTRIES)
        expected = worked_text("banner") + prompts + worked_text("report_A") + worked_text("phasor_report_A")
        self.assertEqual((expected, "", 0), ref.run("10 0 10 0 10 0 10 0 10 0\n", whole_exercise=True))

    def test_tiny_sum_in_a_parallel_combination_gives_an_infinity(self):
        # Z2 = 1 + 0i, Z3 = -1 + 1e-39i: S23 is 1e-39 i, Z23.im overflows.
        v = ref.solve({"Z2.re": ref.read_number("1"), "Z2.im": 0.0,
                       "Z3.re": ref.read_number("-1"), "Z3.im": ref.read_number("1e-39"),
                       "Z5.re": 0.0, "Z5.im": 0.0, "Z4.re": 0.0, "Z4.im": 0.0,
                       "Z1.re": 0.0, "Z1.im": 0.0})
        self.assertEqual(math.inf, v["Z23.im"])


class Angle(unittest.TestCase):
    def test_special_cases_are_multiples_of_45_degrees_as_c_atan2_has_them(self):
        one = Fraction(1)
        cases = [
            ("-0, +0", -0.0, 0.0, 180.0), ("-0, -0", -0.0, -0.0, -180.0),
            ("+0, -0", 0.0, -0.0, -0.0), ("-1, -0", -one, -0.0, -180.0),
            ("+0, 1", 0.0, one, 90.0), ("-inf, inf", -math.inf, math.inf, 135.0),
            ("inf, -1", math.inf, -one, -0.0), ("nan, 1", math.nan, one, math.nan),
        ]
        for why, re_, im, degrees in cases:
            with self.subTest(why):
                angle = ref.angle_degrees(re_, im)
                self.assertEqual(repr(float(degrees)), repr(float(angle)))

    def test_within_an_ulp_of_python_double_atan2(self):
        # A second opinion on the mpmath path: the C library's double atan2
        # in degrees, narrowed to binary32, is the right value or its
        # neighbour.
        rng = random.Random(45)
        for _ in range(2000):
            re_ = Fraction(binary32(rng.choice((-1, 1)) * 10 ** rng.uniform(-30, 30)))
            im = Fraction(binary32(rng.choice((-1, 1)) * 10 ** rng.uniform(-30, 30)))
            angle = float(ref.angle_degrees(re_, im))
            rough = binary32(math.degrees(math.atan2(im, re_)))
            bits = lambda x: struct.unpack("<i", struct.pack("<f", x))[0]  # noqa: E731
            self.assertLessEqual(abs(bits(angle) - bits(rough)), 1, (re_, im))


class NumberText(unittest.TestCase):
    def test_examples(self):
        cases = [
            ("0.1 is not exact", binary32(0.1), "  0.1000000015"),
            ("tie rounds down to even", 1.00048828125, "  1.0004882812"),
            ("tie rounds up to even", 1.00146484375, "  1.0014648438"),
            ("wider than the field", -100.0, "-100.0000000000"),
            ("largest binary32", 3.4028234663852886e38,
             "340282346638528859811704183484516925440.0000000000"),
            ("negative zero", -0.0, " -0.0000000000"),
            ("negative, rounds to zero", binary32(-1e-11), " -0.0000000000"),
            ("infinity", math.inf, "           inf"),
            ("negative infinity", -math.inf, "          -inf"),
            ("NaN of either sign", -math.nan, "           nan"),
        ]
        for why, value, text in cases:
            with self.subTest(why):
                x = value if value == 0 or not math.isfinite(value) else Fraction(value)
                self.assertEqual(text, ref.number_text(x))
                if math.isfinite(value):
                    # Python's "%f" is exact for a binary64 value: a second
                    # opinion on every finite example.
                    self.assertEqual(text, "%14.10f" % value)


class Rounding(unittest.TestCase):
    """The reference's roundings agree with Python's binary64 hardware
    arithmetic wherever that can judge."""

    def test_binary32_store_agrees_with_python(self):
        rng = random.Random(1)
        for _ in range(20000):
            x = rng.choice((-1, 1)) * rng.uniform(1, 2) * 2.0 ** rng.randint(-160, 140)
            expected = binary32(x) if abs(x) < 2.0 ** 128 else math.copysign(math.inf, x)
            got = ref.to_real(Fraction(x))
            self.assertEqual(expected, float(got), x.hex())

    def test_binary32_store_ties_to_even(self):
        one_and_half_ulp = Fraction(1) + Fraction(3, 2**24)
        self.assertEqual(Fraction(1) + Fraction(2, 2**23), ref.to_real(one_and_half_ulp))
        self.assertEqual(Fraction(1), ref.to_real(Fraction(1) + Fraction(1, 2**24)))
        # Half the smallest subnormal rounds to a zero of its sign.
        self.assertEqual("-0.0", str(ref.to_real(-Fraction(1, 2**150))))

    def test_binary64_square_root_agrees_with_python(self):
        rng = random.Random(2)
        for _ in range(20000):
            x = rng.uniform(1, 4) * 2.0 ** rng.randint(-1074, 1000)
            if x == 0:
                continue
            self.assertEqual(math.sqrt(x), float(ref.sqrt_double(Fraction(x))), x.hex())

    def test_extended_operations_agree_with_binary64_when_exact(self):
        # A sum or product of two binary32 values is exact in 64 bits and
        # in binary64 alike.
        rng = random.Random(3)
        for _ in range(5000):
            a = binary32(rng.uniform(-1, 1) * 2.0 ** rng.randint(-20, 20))
            b = binary32(rng.uniform(-1, 1) * 2.0 ** rng.randint(-20, 20))
            self.assertEqual(a + b, float(ref.add(Fraction(a), Fraction(b))))
            self.assertEqual(a * b, float(ref.mul(Fraction(a), Fraction(b))))

    def test_special_values(self):
        inf, nan = math.inf, math.nan
        cases = [
            ("0/0", ref.div(0.0, 0.0), "nan"),
            ("inf - inf", ref.sub(inf, inf), "nan"),
            ("inf * 0", ref.mul(inf, -0.0), "nan"),
            ("inf / inf", ref.div(-inf, inf), "nan"),
            ("1/0", ref.div(Fraction(1), -0.0), "-inf"),
            ("-1/inf", ref.div(Fraction(-1), inf), "-0.0"),
            ("-0 + -0", ref.add(-0.0, -0.0), "-0.0"),
            ("-0 + 0", ref.add(-0.0, 0.0), "0.0"),
            ("x - x", ref.sub(Fraction(3), Fraction(3)), "0.0"),
            ("0 * -220", ref.mul(0.0, Fraction(-220)), "-0.0"),
            ("nan + inf", ref.add(nan, inf), "nan"),
        ]
        for why, got, expected in cases:
            with self.subTest(why):
                self.assertEqual(expected, str(got))


class Reading(unittest.TestCase):
    def test_entries(self):
        cases = [
            ("2e1 is 20", "2e1", Fraction(20)),
            ("hexadecimal", "0x1.4p3", Fraction(10)),
            ("leading point", ".5", Fraction(1, 2)),
            ("smallest subnormal", "0x1p-149", Fraction(1, 2**149)),
            ("negative zero", "-0", -0.0),
            ("over the range", "1e39", math.inf),
            ("under the range", "-1e-50", -0.0),
            ("a huge exponent ends at once", "1e999999999", math.inf),
            ("nan with a payload", "nan(12)", math.nan),
            ("upper case infinity", "-INFINITY", -math.inf),
            # Half-way between 1 and the next binary32: ties to even.
            ("exact tie", "1.000000059604644775390625", Fraction(1)),
            ("a hair above the tie", "1.0000000596046447753906251", Fraction(1) + Fraction(1, 2**23)),
            ("exponent without digits", "1e", None),
            ("hexadecimal exponent without digits", "0x1p", None),
            ("prefix alone", "0x", None),
            ("decimal comma", "1,5", None),
            ("a point alone", ".", None),
            ("NUL inside", "1\0" + "2", None),
            ("exactly at the length limit", "0" * 8190 + "10", Fraction(10)),
            ("one past the limit", "0" * 8191 + "10", None),
        ]
        for why, text, expected in cases:
            with self.subTest(why):
                got = ref.read_number(text)
                if isinstance(expected, float) and math.isnan(expected):
                    self.assertTrue(ref.is_nan(got))
                else:
                    self.assertEqual(str(expected), str(got))


if __name__ == "__main__":
    unittest.main()
