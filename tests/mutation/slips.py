"""Plausible slips in acnet's sources, the kind a later change brings in.

Each replaces one exact text of one file (it must occur there exactly once:
a slip that no longer applies means the list is out of date). `builds`
names the builds where the slipped code is part of the program: "default"
(the x87 unit on x86-64) and "soft" (the software extended layer forced).
A slip that no input can expose carries the reason as `equivalent`; the
script then expects it to survive, and says so when a test kills it. A slip
that changes results, but only for inputs nobody has found yet, carries why
as `unexposed`: expected to survive too, and counted apart.
"""


class Slip:
    def __init__(self, name, path, old, new, builds=("default", "soft"), equivalent=None,
                 unexposed=None):
        self.name, self.path, self.old, self.new = name, path, old, new
        self.builds, self.equivalent, self.unexposed = builds, equivalent, unexposed


REDUCE = "src/network/reduce_network.cpp"
CURRENTS = "src/network/distribute_currents.cpp"
MAGNITUDE = "src/network/magnitude.cpp"
WRITERS = "src/network/line_writers.cpp"
VALUE = "src/network/complex_value.h"
DIALOGUE = "src/dialogue/dialogue.cpp"
STATE = "src/network/floating_point_state.cpp"
SOFT = "src/network/soft_extended.cpp"
PHASORS = "src/network/phasors.cpp"
UNEXPOSED_ANGLE = ("the angle moves by under 2^-44 of an ulp, which changes its rounding only "
                   "that close to a half-way point; of the closest angles known "
                   "(find_hard_phasors.py angles, down to 2^-50), none that close lies on the "
                   "side it moves")
ANGLE = "src/network/angle_degrees.cpp"
WIDE = "src/network/wide_extended.h"
TREE = "src/network/solve_tree.cpp"
TREE_NAMES = "src/network/network_tree.cpp"
POLAR = "src/network/rectangular_form.cpp"
NODES = "src/network/solve_nodes.cpp"
NODE_READER = "src/description/node_description.cpp"
NODE_DRAWING = "src/description/node_svg.cpp"
PREFIXES = "src/description/si_prefix.cpp"
QUANTITY = "src/description/quantity_text.cpp"
DRAWING = "src/description/network_svg.cpp"
PAGE_LISTS = "src/description/page_lists.cpp"
DESCRIPTION = "src/description/network_description.cpp"
NETWORK_RULES = "src/provjera/network_rules.cpp"
NETWORK_KEYS = "src/zadaci/network_keys.cpp"
TABLE_ROWS = "src/zadaci/table_rows.cpp"
KEY_OUTPUT = "src/zadaci/key_output.cpp"
ENTRY = "src/network/number_entry.cpp"
ZADACI = "src/zadaci/zadaci.cpp"
VARIANTS = "src/zadaci/variants.cpp"
SOLUTION = "src/network/exercise_solution.cpp"
MARKUP = "src/zadaci/markup.cpp"
READER = "src/zadaci/csv_reader.cpp"
QUIZ = "src/zadaci/quiz_writer.cpp"
CSV_WRITER = "src/zadaci/csv_writer.cpp"
QUESTIONS = "src/zadaci/questions.cpp"
EXACT = "src/provjera/exact_number.cpp"
JUDGE = "src/provjera/judge.cpp"
RESULT_LINE = "src/provjera/result_line.cpp"
ROUTES = "src/provjera/routes.cpp"
SLIPS_FILE = "src/provjera/slips.cpp"
NODE_KEYS = "src/zadaci/node_keys.cpp"
GIVEN_VALUES = "src/zadaci/given_values.cpp"
VALUE_SLIPS = "src/provjera/value_slips.cpp"
NODE_CHECKING = "src/network/node_checking.cpp"
NODE_RULES = "src/provjera/node_rules.cpp"
NODE_CHECKS = "src/provjera/node_checks.cpp"

SLIPS = [
    # Whole functions in another precision.
    Slip("reduce_network evaluated in double", REDUCE,
         "    using E = Extended;\n", "    using E = double;\n"),
    Slip("reduce_network evaluated in float", REDUCE,
         "    using E = Extended;\n", "    using E = float;\n"),
    Slip("the current divider evaluated in double", CURRENTS,
         "    using E = Extended;\n    complex_value part;", "    using E = double;\n    complex_value part;"),
    Slip("I1.re evaluated in double", CURRENTS,
         "s.I1.re = Real((E(s.Zekv.re) * 220) / squared_magnitude(s.Zekv));",
         "s.I1.re = Real((double(s.Zekv.re) * 220) / (double(s.Zekv.re) * double(s.Zekv.re) + double(s.Zekv.im) * double(s.Zekv.im)));"),
    Slip("squared magnitudes evaluated in double", MAGNITUDE,
         "    return Extended(z.re) * Extended(z.re) + Extended(z.im) * Extended(z.im);",
         "    return Extended(double(z.re) * double(z.re) + double(z.im) * double(z.im));"),

    # One row in another precision, or with an intermediate rounded.
    Slip("P23.re in double", REDUCE,
         "P23.re = Real(E(Z2.re) * E(Z3.re) - E(Z2.im) * E(Z3.im));",
         "P23.re = Real(double(Z2.re) * double(Z3.re) - double(Z2.im) * double(Z3.im));"),
    Slip("P23.im with its products rounded to float", REDUCE,
         "P23.im = Real(E(Z2.re) * E(Z3.im) + E(Z2.im) * E(Z3.re));",
         "P23.im = Real(E(Real(E(Z2.re) * E(Z3.im))) + E(Real(E(Z2.im) * E(Z3.re))));"),
    Slip("P2354.re in binary128", REDUCE,
         "P2354.re = Real(E(Z235.re) * E(Z4.re) - E(Z235.im) * E(Z4.im));",
         "P2354.re = Real(__float128(Z235.re) * __float128(Z4.re) - __float128(Z235.im) * __float128(Z4.im));",
         builds=("default",)),
    Slip("P2354.im in double", REDUCE,
         "P2354.im = Real(E(Z235.re) * E(Z4.im) + E(Z235.im) * E(Z4.re));",
         "P2354.im = Real(double(Z235.re) * double(Z4.im) + double(Z235.im) * double(Z4.re));"),
    Slip("S23.re in double", REDUCE,
         "S23.re = Real(E(Z2.re) + E(Z3.re));", "S23.re = Real(double(Z2.re) + double(Z3.re));",
         equivalent="a sum of two binary32 values is exact in binary64 unless the smaller is "
                    "below 2^-29 of the larger's last place, and then both roundings give the larger"),
    Slip("S2354.im in float", REDUCE,
         "S2354.im = Real(E(Z235.im) + E(Z4.im));", "S2354.im = Z235.im + Z4.im;",
         equivalent="one operation rounded once to binary32 is the same single rounding"),
    Slip("Z23.re with D23 rounded to float", REDUCE,
         "(E(P23.re) * E(S23.re)) / squared_magnitude(S23) +",
         "(E(P23.re) * E(S23.re)) / E(Real(squared_magnitude(S23))) +"),
    Slip("Z23.re in double", REDUCE,
         "Z23.re = Real((E(P23.re) * E(S23.re)) / squared_magnitude(S23) + (E(P23.im) * E(S23.im)) / squared_magnitude(S23));",
         "Z23.re = Real((double(P23.re) * double(S23.re)) / double(squared_magnitude(S23)) + (double(P23.im) * double(S23.im)) / double(squared_magnitude(S23)));"),
    Slip("Z23.re's first quotient rounded to float", REDUCE,
         "Z23.re = Real((E(P23.re) * E(S23.re)) / squared_magnitude(S23) +",
         "Z23.re = Real(E(Real((E(P23.re) * E(S23.re)) / squared_magnitude(S23))) +"),
    Slip("Z23.im in double", REDUCE,
         "Z23.im = Real((E(S23.re) * E(P23.im) - E(S23.im) * E(P23.re)) / squared_magnitude(S23));",
         "Z23.im = Real((double(S23.re) * double(P23.im) - double(S23.im) * double(P23.re)) / double(squared_magnitude(S23)));"),
    Slip("Z2345.re with its numerator rounded to float", REDUCE,
         "Z2345.re = Real((E(P2354.re) * E(S2354.re) + E(P2354.im) * E(S2354.im)) / squared_magnitude(S2354));",
         "Z2345.re = Real(E(Real(E(P2354.re) * E(S2354.re) + E(P2354.im) * E(S2354.im))) / squared_magnitude(S2354));"),
    Slip("Z2345.im with D2354 rounded to double", REDUCE,
         "Z2345.im = Real((E(S2354.re) * E(P2354.im) - E(S2354.im) * E(P2354.re)) / squared_magnitude(S2354));",
         "Z2345.im = Real((E(S2354.re) * E(P2354.im) - E(S2354.im) * E(P2354.re)) / E(double(squared_magnitude(S2354))));"),

    # Another grouping or association than the table's.
    Slip("Z23.re divides the sum once", REDUCE,
         "Z23.re = Real((E(P23.re) * E(S23.re)) / squared_magnitude(S23) + (E(P23.im) * E(S23.im)) / squared_magnitude(S23));",
         "Z23.re = Real((E(P23.re) * E(S23.re) + E(P23.im) * E(S23.im)) / squared_magnitude(S23));"),
    Slip("Z2345.re adds two quotients", REDUCE,
         "Z2345.re = Real((E(P2354.re) * E(S2354.re) + E(P2354.im) * E(S2354.im)) / squared_magnitude(S2354));",
         "Z2345.re = Real((E(P2354.re) * E(S2354.re)) / squared_magnitude(S2354) + (E(P2354.im) * E(S2354.im)) / squared_magnitude(S2354));"),
    Slip("Z23.im multiplies by the reciprocal of D23", REDUCE,
         "Z23.im = Real((E(S23.re) * E(P23.im) - E(S23.im) * E(P23.re)) / squared_magnitude(S23));",
         "Z23.im = Real((E(S23.re) * E(P23.im) - E(S23.im) * E(P23.re)) * (E(1) / squared_magnitude(S23)));"),
    Slip("Z23.im with its products' factors swapped", REDUCE,
         "Z23.im = Real((E(S23.re) * E(P23.im) - E(S23.im) * E(P23.re)) / squared_magnitude(S23));",
         "Z23.im = Real((E(P23.im) * E(S23.re) - E(P23.re) * E(S23.im)) / squared_magnitude(S23));",
         equivalent="multiplication is commutative in every IEEE rounding, signed zeros and NaN included"),
    Slip("D as im * im + re * re", MAGNITUDE,
         "    return Extended(z.re) * Extended(z.re) + Extended(z.im) * Extended(z.im);",
         "    return Extended(z.im) * Extended(z.im) + Extended(z.re) * Extended(z.re);",
         equivalent="a + b against b + a: addition is commutative in IEEE arithmetic; the squares "
                    "are never negative zeros"),
    Slip("the divider's terms as X * (S * I)", CURRENTS,
         "part.re = Real((E(X.re) * E(S.re) * E(I.re) +", "part.re = Real((E(X.re) * (E(S.re) * E(I.re)) +",
         equivalent="a product of two binary32 values is exact in 64 bits, so either way the "
                    "term is the exact product of three rounded once"),
    Slip("the divider's real sum grouped in pairs", CURRENTS,
         "part.re = Real((E(X.re) * E(S.re) * E(I.re) + E(X.re) * E(S.im) * E(I.im) - E(X.im) * E(S.re) * E(I.im) + E(X.im) * E(S.im) * E(I.re))",
         "part.re = Real(((E(X.re) * E(S.re) * E(I.re) + E(X.re) * E(S.im) * E(I.im)) - (E(X.im) * E(S.re) * E(I.im) - E(X.im) * E(S.im) * E(I.re)))"),
    Slip("the divider's imaginary sum from the right", CURRENTS,
         "part.im = Real((E(X.re) * E(S.re) * E(I.im) - E(X.re) * E(S.im) * E(I.re) + E(X.im) * E(S.re) * E(I.re) + E(X.im) * E(S.im) * E(I.im))",
         "part.im = Real((E(X.re) * E(S.re) * E(I.im) - (E(X.re) * E(S.im) * E(I.re) - (E(X.im) * E(S.re) * E(I.re) + E(X.im) * E(S.im) * E(I.im))))"),
    Slip("the divider's real part divides each term", CURRENTS,
         "part.re = Real((E(X.re) * E(S.re) * E(I.re) + E(X.re) * E(S.im) * E(I.im) - E(X.im) * E(S.re) * E(I.im) + E(X.im) * E(S.im) * E(I.re)) / squared_magnitude(S));",
         "part.re = Real(E(X.re) * E(S.re) * E(I.re) / squared_magnitude(S) + E(X.re) * E(S.im) * E(I.im) / squared_magnitude(S) - E(X.im) * E(S.re) * E(I.im) / squared_magnitude(S) + E(X.im) * E(S.im) * E(I.re) / squared_magnitude(S));"),
    Slip("the divider's imaginary part with D rounded to float", CURRENTS,
         "E(X.im) * E(S.im) * E(I.im)) / squared_magnitude(S));",
         "E(X.im) * E(S.im) * E(I.im)) / E(Real(squared_magnitude(S))));"),
    Slip("I1.re as Zekv.re * (220 / DZ)", CURRENTS,
         "s.I1.re = Real((E(s.Zekv.re) * 220) / squared_magnitude(s.Zekv));",
         "s.I1.re = Real(E(s.Zekv.re) * (E(220) / squared_magnitude(s.Zekv)));"),
    Slip("I1.im as -(Zekv.im * 220) / DZ", CURRENTS,
         "s.I1.im = Real((E(s.Zekv.im) * -220) / squared_magnitude(s.Zekv));",
         "s.I1.im = Real(-(E(s.Zekv.im) * 220) / squared_magnitude(s.Zekv));",
         builds=("default",),
         equivalent="negating the product instead of the constant gives the same value and the "
                     "same zero sign; only a NaN's sign could differ, and every NaN prints as nan "
                     "(the soft layer has no unary minus, so only the x87 build has this slip)"),
    Slip("I1.im with DZ rounded to float", CURRENTS,
         "s.I1.im = Real((E(s.Zekv.im) * -220) / squared_magnitude(s.Zekv));",
         "s.I1.im = Real((E(s.Zekv.im) * -220) / E(Real(squared_magnitude(s.Zekv))));"),

    # A stored value reused unrounded: two rows fused into one expression.
    Slip("Z235.re from Z23.re unrounded", REDUCE,
         "Z235.re = Real(E(Z23.re) + E(Z5.re));",
         "Z235.re = Real((E(P23.re) * E(S23.re)) / squared_magnitude(S23) + (E(P23.im) * E(S23.im)) / squared_magnitude(S23) + E(Z5.re));"),
    Slip("S2354.im from Z235.im unrounded", REDUCE,
         "S2354.im = Real(E(Z235.im) + E(Z4.im));",
         "S2354.im = Real(E(Z23.im) + E(Z5.im) + E(Z4.im));"),
    Slip("Zekv.re from Z2345.re unrounded", REDUCE,
         "Zekv.re = Real(E(Z2345.re) + E(Z1.re));",
         "Zekv.re = Real((E(P2354.re) * E(S2354.re) + E(P2354.im) * E(S2354.im)) / squared_magnitude(S2354) + E(Z1.re));"),

    # magnitude.
    Slip("magnitude: the sum rounded to float before the square root", MAGNITUDE,
         "return Real(std::sqrt(double(squared_magnitude(z))));",
         "return Real(std::sqrt(double(Real(squared_magnitude(z)))));"),
    Slip("magnitude: the square root in float", MAGNITUDE,
         "return Real(std::sqrt(double(squared_magnitude(z))));",
         "return std::sqrt(Real(squared_magnitude(z)));"),
    Slip("magnitude: the square root in long double", MAGNITUDE,
         "return Real(std::sqrt(double(squared_magnitude(z))));",
         "return Real(std::sqrt(static_cast<long double>(double(squared_magnitude(z)))));"),
    Slip("magnitude: hypot instead of the square root of the sum", MAGNITUDE,
         "return Real(std::sqrt(double(squared_magnitude(z))));",
         "return Real(std::hypot(double(z.re), double(z.im)));"),
    Slip("magnitude of the wrong current", CURRENTS,
         "s.I3_ef = magnitude(s.I3);", "s.I3_ef = magnitude(s.I2);"),

    # The text of a number.
    Slip("number text buffer a few bytes short", VALUE,
         "    char text[56];", "    char text[51];"),
    Slip("NaN printed by the C library", WRITERS,
         "    if (std::isnan(x))\n        std::snprintf(n.text, sizeof n.text, \"%14s\", \"nan\");",
         "    if (false)\n        std::snprintf(n.text, sizeof n.text, \"%14s\", \"nan\");"),
    Slip("number text in \"%14.9f\"", WRITERS,
         '"%14.10f", static_cast<double>(x)', '"%14.9f", static_cast<double>(x)'),
    Slip("Iab printed without its empty line", CURRENTS,
         '(struja od I3 i I4) je ", s.Iab, "\\n\\n");', '(struja od I3 i I4) je ", s.Iab, "\\n");'),

    # Reading the entries.
    Slip("an entry read as double and narrowed to float", ENTRY,
         "    const float value = std::strtof(text, &end);",
         "    const float value = static_cast<float>(std::strtod(text, &end));"),
    Slip("the length limit off by one", DIALOGUE,
         "    if (length > longest_entry)", "    if (length >= longest_entry)"),
    Slip("a long entry cut instead of refused", DIALOGUE,
         "    if (length > longest_entry)\n        return entry::not_a_number;\n",
         "    if (length > longest_entry)\n        length = longest_entry;\n"),
    Slip("the entry ends at a NUL", ENTRY,
         "    if (end != text + length)", "    if (*end != '\\0')"),
    Slip("only blanks separate entries", DIALOGUE,
         "    for (; c != EOF && !std::isspace(c); c = std::getchar()) {",
         "    for (; c != EOF && c != ' ' && c != '\\n'; c = std::getchar()) {"),
    Slip("the character after an entry is lost", DIALOGUE,
         "    if (c != EOF)\n        std::ungetc(c, stdin);\n", "\n"),

    # The dialogue.
    Slip("a prompt flushed only when standard output is a terminal", DIALOGUE,
         "        std::fflush(stdout);\n        switch",
         "        if (isatty(fileno(stdout)))\n            std::fflush(stdout);\n        switch"),
    Slip("the message written before the text already buffered", DIALOGUE,
         "    std::fflush(stdout);\n    std::fprintf(stderr, message, name);",
         "    std::fprintf(stderr, message, name);"),
    Slip("the rest of a refused line kept", DIALOGUE,
         "            discard_line();\n", "\n"),
    Slip("a refused line dropped up to the next line's end", DIALOGUE,
         "    int c = std::getchar();\n    while (c != EOF && c != '\\n')\n        c = std::getchar();\n}",
         "    int c = std::getchar();\n    while (c != EOF && c != '\\n')\n        c = std::getchar();\n"
         "    if (c == '\\n')\n        for (c = std::getchar(); c != EOF && c != '\\n';)\n            c = std::getchar();\n}"),
    Slip("no line end before the message after Ctrl-D", DIALOGUE,
         '            if (terminal)\n                std::fputs("\\n", stdout);\n', "\n"),
    Slip("a refused entry asked again from a pipe too", DIALOGUE,
         "            if (!terminal)\n                return false;\n", "\n"),
    Slip("a failed write part way not noticed", DIALOGUE,
         "    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {",
         "    if (std::fflush(stdout) != 0) {"),
    Slip("a failed write reported with status 0", DIALOGUE,
         "        std::fputs(failed_write, stderr);\n        status = 1;",
         "        std::fputs(failed_write, stderr);"),
    Slip("a report written after a missing entry", DIALOGUE,
         "    if (read_impedances(z)) {", "    if (read_impedances(z) || true) {"),

    # The floating-point state.
    Slip("x87 precision left at 53 bits", STATE,
         "const unsigned short word = 0x037f;", "const unsigned short word = 0x027f;",
         builds=("default",)),
    Slip("x87 rounding toward zero", STATE,
         "const unsigned short word = 0x037f;", "const unsigned short word = 0x0f7f;",
         builds=("default",)),
    Slip("x87 control word never set", STATE,
         "    set_x87_control_word();\n}", "}", builds=("default",),
         equivalent="glibc's fesetenv(FE_DFL_ENV), called just before, already restores the x87 "
                    "control word (64 bits, to nearest); the instruction guards C runtimes whose "
                    "default environment leaves the precision alone, and none of them runs here"),

    # The software extended layer.
    Slip("soft layer: ties rounded away from zero", SOFT,
         "    if (round && (sticky || (significand & 1))) {", "    if (round) {",
         builds=("soft",)),
    Slip("soft layer: the sticky bit of a quotient dropped", SOFT,
         "a.exponent - b.exponent - 96, remainder != 0);", "a.exponent - b.exponent - 96, false);",
         builds=("soft",)),
    Slip("soft layer: a quotient digit's trial not tested with the divisor's lower half", SOFT,
         "    while (q >= base || q * b0 > rest << 32) {", "    while (q >= base) {", builds=("soft",)),
    Slip("soft layer: a quotient digit's correction stopped after one", SOFT,
         "        if (rest >= base)\n            break;", "        break;", builds=("soft",)),
    Slip("soft layer: x - x is -0", SOFT,
         "        return special(kind::zero, false);  // x - x", "        return special(kind::zero, a.negative);  // x - x",
         builds=("soft",)),
    Slip("soft layer: what b loses is not jammed into bit 0", SOFT,
         "        small.low |= 1;", "        small.low |= 0;", builds=("soft",)),
    Slip("soft layer: binary32 ties rounded up", SOFT,
         "    if (round && (sticky || (kept & 1)))\n        ++kept;", "    if (round)\n        ++kept;",
         builds=("soft",)),

    # The rest of the exercise.
    Slip("U.im with a product's operands swapped across parts", PHASORS,
         "    U.im = Real(E(Z.re) * E(I.im) + E(Z.im) * E(I.re));",
         "    U.im = Real(E(Z.re) * E(I.re) + E(Z.im) * E(I.im));"),
    Slip("reactive power of the opposite sign", PHASORS,
         "    return Real(E(U.im) * E(I.re) - E(U.re) * E(I.im));",
         "    return Real(E(U.re) * E(I.im) - E(U.im) * E(I.re));"),
    Slip("the element voltages in float", PHASORS,
         "    using E = Extended;\n    complex_value U;", "    using E = float;\n    complex_value U;"),
    Slip("P_sum with each partial sum stored", PHASORS,
         "    p.P_sum = Real(E(p.P1) + E(p.P2) + E(p.P3) + E(p.P4) + E(p.P5));",
         "    p.P_sum = Real(E(Real(E(Real(E(Real(E(p.P1) + E(p.P2))) + E(p.P3))) + E(p.P4))) + E(p.P5));"),
    Slip("Q from +220", PHASORS,
         "    p.Q = Real(E(-220.0f) * E(s.I1.im));", "    p.Q = Real(E(220.0f) * E(s.I1.im));"),
    Slip("U4 from I5", PHASORS, "    p.U4 = voltage(z.Z4, s.I4);", "    p.U4 = voltage(z.Z4, s.I5);"),
    Slip("angle: the C library's atan2 in double", ANGLE,
         "    Real upper = upper_half_angle(z.re, std::fabs(z.im));",
         "    Real upper = Real(std::atan2(double(std::fabs(z.im)), double(z.re)) * 180 / 3.14159265358979323846);"),
    Slip("angle: rounded from hi alone", WIDE,
         "    if (half_way && (double(x.lo) > 0) == (double(below) > 0))",
         "    if (half_way && false)"),
    Slip("angle: the series cut short after u^7", ANGLE,
         "    for (int n = 15; n >= 0; --n)\n", "    for (int n = 3; n >= 0; --n)\n"),
    Slip("angle: series in Extended alone", WIDE,
         "    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));",
         "    return {a.hi * b.hi, Extended(0.0f)};"),
    Slip("angle: the table's low parts dropped", WIDE,
         "E(c.part[3]) + E(c.part[4]) + E(c.part[5])};", "E(0.0f)};",
         unexposed=UNEXPOSED_ANGLE),
    Slip("angle: the remainder of u dropped", WIDE,
         "    return fast_two_sum(q, ((n - qd.hi) - qd.lo) / d);", "    return {q, Extended(0.0f)};",
         unexposed=UNEXPOSED_ANGLE),
    Slip("angle: the first estimate trusted to 2^-80", ANGLE,
         "    const E margin = first * E(0x1p-50f);", "    const E margin = first * E(0x1p-80f);"),
    Slip("angle: the first estimate's series cut short after u^5", ANGLE,
         "    for (int n = 7; n >= 0; --n)\n", "    for (int n = 2; n >= 0; --n)\n"),
    Slip("angle: the first estimate not reflected on the left", ANGLE,
         "        first = E(180.0f) - first;", "        first = first;"),
    Slip("angle: the steep octant reflected about 180", ANGLE,
         "        angle = plus({E(90.0f), E(0.0f)}", "        angle = plus({E(180.0f), E(0.0f)}"),
    Slip("angle: -0 real part taken as +0", ANGLE,
         "    const bool left = std::signbit(x);  // x < 0, or x = -0", "    const bool left = x < 0;"),

    # acnet-zadaci: the decimals, the generator, the table, the files.
    Slip("zadaci: decimals rounded half away from zero", WRITERS,
         "    if (rest > half || (rest == half && (units & 1) != 0))", "    if (rest >= half)"),
    Slip("zadaci: decimals from the ten-decimal text rounded again", WRITERS,
         "    } else if (std::isinf(x) || !scaled_units(x, decimals, units)) {",
         "    } else if (decimals < 10 && !std::isinf(x)) {\n"
         "        double again = 0;\n        std::sscanf(decimal_text(x, 10).text, \"%lf\", &again);\n"
         "        std::snprintf(n.text, sizeof n.text, \"%.*f\", decimals, again);\n"
         "    } else if (std::isinf(x) || !scaled_units(x, decimals, units)) {"),
    Slip("zadaci: decimals past 2^63 kept in 64 bits", WRITERS,
         "        if (shift > 15)", "        if (shift > 17)"),
    Slip("zadaci: a value's tiny rest rounded up", WRITERS,
         "    if (shift <= -63) {\n        units = 0;", "    if (shift <= -40) {\n        units = 1;"),
    Slip("zadaci: the index taken mod n without drawing again", VARIANTS,
         "    while (x < threshold)\n", "    while (false)\n"),
    Slip("zadaci: the index from the output's high half", VARIANTS,
         "    return x % n;", "    return (x >> 32) % n;"),
    Slip("zadaci: SplitMix64's second constant mistyped", VARIANTS,
         "0x94D049BB133111EBu", "0x94D049BB133111EDu"),
    Slip("zadaci: the imaginary part drawn first", VARIANTS,
         "            units[k] = g.re_low + static_cast<long long>(random_below(d.random, re_count)) * g.step;\n"
         "            units[k + 1] = g.im_low + static_cast<long long>(random_below(d.random, im_count)) * g.step;",
         "            units[k + 1] = g.im_low + static_cast<long long>(random_below(d.random, im_count)) * g.step;\n"
         "            units[k] = g.re_low + static_cast<long long>(random_below(d.random, re_count)) * g.step;"),
    Slip("zadaci: a repeated variant kept", VARIANTS,
         "        if (d.drawn.count(units) != 0)\n            continue;\n", ""),
    Slip("zadaci: Z235 and Z4 not judged for resonance", VARIANTS,
         " || nearly_resonates(s.Z235, row.z.Z4, s.S2354)", ""),
    Slip("zadaci: resonance judged on the larger modulus", SOLUTION,
         "double(a2 - b2) < 0 ? a2 : b2", "double(a2 - b2) < 0 ? b2 : a2"),
    Slip("zadaci: resonance at a third instead of a tenth", SOLUTION,
         "Extended(100.0f) * squared_magnitude(s)", "Extended(9.0f) * squared_magnitude(s)"),
    Slip("zadaci: a '-' left armed in a CSV text cell", MARKUP,
         " text[0] == '-' ||", ""),
    Slip("zadaci: a CR in a CSV cell left unquoted", MARKUP,
         'text.find_first_of(std::string("\\"\\r\\n") + separator)',
         'text.find_first_of(std::string("\\"\\n") + separator)'),
    Slip("zadaci: ':' left as it is in Cloze text", MARKUP,
         "        case ':': cloze ? out += \"&#58;\" : out += c; break;\n", ""),
    Slip("zadaci: overlong UTF-8 let through", MARKUP,
         "if (code < smallest[length] || ", "if ("),
    Slip("zadaci: no byte order mark skipped", READER,
         "        r.at = 3;", "        r.at = 0;"),
    Slip("zadaci: a doubled quote kept as two", READER,
         "                    if (peek_char(r) == '\"')\n                        next_char(r);",
         "                    if (peek_char(r) == '\"')\n                        fields.back() += '\"';"),
    Slip("zadaci: a point accepted in a ';' table", ZADACI,
         "                if (c == '.')\n                    number = false;", "                if (c == '.')\n                    c = '.';"),
    Slip("zadaci: a row of more fields accepted", TABLE_ROWS,
         "        if (cells.size() != fields) {", "        if (cells.size() < fields) {"),
    Slip("zadaci: a doubled entry column not noticed", ZADACI,
         "            if (columns.entry_cell[e] >= 0) {", "            if (false) {"),
    Slip("zadaci: the output file written in place", KEY_OUTPUT,
         '    t.temporary = o.output + ".tmp";', "    t.temporary = o.output;"),
    Slip("zadaci: a failed close not noticed", KEY_OUTPUT,
         "        ok = std::fclose(t.file) == 0 && ok;", "        std::fclose(t.file);",
         unexposed="the flush just before reports every failed write on a local file system; "
                   "only one that defers errors to the close (NFS) makes fclose fail alone"),
    Slip("zadaci: the quiz's tolerance half a unit", QUIZ,
         '"0." + std::string(static_cast<std::size_t>(decimals) - 1, \'0\') + "1"',
         '"0." + std::string(static_cast<std::size_t>(decimals), \'0\') + "5"'),
    Slip("zadaci: the quiz's answer with a decimal comma", QUIZ,
         '    return std::string("{1:NUMERICAL:=") + decimal_text(x, decimals).text',
         '    std::string text = decimal_text(x, decimals).text;\n'
         '    for (char& c : text)\n        if (c == \'.\')\n            c = \',\';\n'
         '    return std::string("{1:NUMERICAL:=") + text'),
    Slip("zadaci: the spreadsheet's numbers with a point", CSV_WRITER,
         "    if (format == table_format::excel)\n        for (char& c : text)",
         "    if (false)\n        for (char& c : text)"),
    Slip("zadaci: the entry cells not trimmed", QUESTIONS,
         "    std::string text = trimmed(row.cells[k]);", "    std::string text = row.cells[k];"),

    # acnet-provjera: the tolerance, the order of the rules, the routes and
    # the slips.
    Slip("provjera: one unit of the last decimal, the boundary left out", EXACT,
         "    return compare(sign(difference) < 0 ? -difference : difference, x.den) <= 0;",
         "    return compare(sign(difference) < 0 ? -difference : difference, x.den) < 0;"),
    Slip("provjera: half a unit instead of one", EXACT,
         "    return compare(sign(difference) < 0 ? -difference : difference, x.den) <= 0;",
         "    return compare(shifted(sign(difference) < 0 ? -difference : difference, 1), x.den) <= 0;"),
    Slip("provjera: a square root's lower bound dropped", EXACT,
         "    return sign(low) <= 0 || compare(scaled, low * low * square.den) >= 0;", "    return true;"),
    Slip("provjera: angles not taken modulo 360", JUDGE,
         "    return within_angle(w, {quotient(shifted(exact.num, angle_bits), exact.den), true}, true);",
         "    return within_angle(w, {quotient(shifted(exact.num, angle_bits), exact.den), true}, false);"),
    Slip("provjera: the last wrong step named instead of the first", JUDGE,
         "        if (j.first_wrong < 0)\n            j.first_wrong = k;", "        j.first_wrong = k;"),
    Slip("provjera: a value given twice, the first one kept", RESULT_LINE,
         "    // Given again, the later value stands: a correction.\n    work.result[k] = r;",
         "    if (!work.result[k].given)\n        work.result[k] = r;"),
    Slip("provjera: a network's value given twice, the first one kept", RESULT_LINE,
         "        // Given again, the later value stands: a correction.\n        work.result[k] = r;",
         "        if (!work.result[k].given)\n            work.result[k] = r;"),
    Slip("provjera: eleven decimals accepted", RESULT_LINE,
         "        if (decimals < 1 || decimals > 10)", "        if (decimals < 1 || decimals > 11)"),
    Slip("provjera: I5 = I1 - I4 forgotten", ROUTES,
         "     [](const operands& o, candidate& c) { return complex_number(c, o.I1 - o.I4); }},",
         "     [](const operands& o, candidate& c) { return complex_number(c, o.I1 + o.I4); }},"),
    Slip("provjera: U4 = 220 - U1 forgotten", ROUTES,
         "     [](const operands& o, candidate& c) { return complex_number(c, source_voltage_exact() - o.U1); }},",
         "     [](const operands& o, candidate& c) { return complex_number(c, o.U1); }},"),
    Slip("provjera: P_k from U_k I_k without the conjugate", ROUTES,
         "    return U * conjugate(I);", "    return U * I;"),
    Slip("provjera: Q from 220 I1.im", ROUTES,
         "scalar(c, exact_integer(-220) * o.I1.im)", "scalar(c, exact_integer(220) * o.I1.im)"),
    Slip("provjera: the peak value as twice the effective", SLIPS_FILE,
         "     [](const operands& o, candidate& c) { return root(c, exact_integer(2) * squared_modulus(o.X)); }},",
         "     [](const operands& o, candidate& c) { return root(c, exact_integer(4) * squared_modulus(o.X)); }},"),
    Slip("provjera: 220 over the modulus with the imaginary part kept", SLIPS_FILE,
         "         c.part[1] = part_value();\n         return true;",
         "         c.part[1].x = exact_integer(1);\n         return true;"),
    Slip("provjera: the half turn for a positive real part too", SLIPS_FILE,
         "         if (sign(o.X.re) >= 0)\n             return false;", ""),
    Slip("provjera: the angle's series cut short", EXACT,
         "    for (std::int64_t k = 1; sign(term) != 0; ++k) {", "    for (std::int64_t k = 1; k < 12; ++k) {"),
    Slip("provjera: the student's decimal comma refused", RESULT_LINE,
         "(text[at] == '.' || text[at] == ',')", "(text[at] == '.')"),
    Slip("mreza: an element's power from its stored voltage", TREE,
         "        s.P_element[k] = absorbed_real_power(s.Z[k], s.I[k]);",
         "        s.P_element[k] = real_power(s.U[k], s.I[k]);"),
    Slip("mreza: an element's reactive power from its stored voltage", TREE,
         "        s.Q_element[k] = absorbed_reactive_power(s.Z[k], s.I[k]);",
         "        s.Q_element[k] = reactive_power(s.U[k], s.I[k]);"),
    Slip("provjera --mreza: Q_k = X_k |I_k|^2 not taken", NETWORK_RULES,
         "scalar(c, o.Z[q.node].im * squared_modulus(o.I[q.node]));",
         "false;"),
    Slip("mreza: a series step rounded at each part", TREE,
         "        re = re + E(s.Z[parts[k]].re);", "        re = E(Real(re + E(s.Z[parts[k]].re)));"),
    Slip("mreza: the source's imaginary part left out of I", TREE,
         "    s.I[top] = quotient(v.U, s.Z[top]);", "    s.I[top] = quotient({v.U.re, 0}, s.Z[top]);"),
    Slip("mreza: a branch given its own impedance above the line", TREE,
         "            s.I[n.parts[0]] = current_divider(s.Z[n.parts[1]], s.S_pair[k], s.I[k]);",
         "            s.I[n.parts[0]] = current_divider(s.Z[n.parts[0]], s.S_pair[k], s.I[k]);"),
    Slip("mreza: omega without the 2", TREE,
         "    return {0.0f, Real(E(2.0f) * extended_pi() * E(f) * E(L))};",
         "    return {0.0f, Real(extended_pi() * E(f) * E(L))};"),
    Slip("mreza: pi to 48 bits", TREE,
         "    return E(0x1.921fb6p+1f) + E(-0x1.777a5cp-24f) + E(-0x1.ee58p-49f);",
         "    return E(0x1.921fb6p+1f) + E(-0x1.777a5cp-24f);"),
    Slip("mreza: the capacitor's reactance positive", TREE,
         "    return {0.0f, Real(E(-1.0f) / (E(2.0f) * extended_pi() * E(f) * E(C)))};",
         "    return {0.0f, Real(E(1.0f) / (E(2.0f) * extended_pi() * E(f) * E(C)))};"),
    Slip("mreza: P_sum in the order of the line", TREE,
         "    const std::vector<int> elements = elements_by_number(t);",
         "    std::vector<int> elements;\n    for (int k = 0; k < int(t.nodes.size()); ++k)\n"
         "        if (t.nodes[k].kind == node_kind::element)\n            elements.push_back(k);"),
    Slip("mreza: a step's numbers joined without _", TREE_NAMES,
         "        if (joined && !text.empty())", "        if (false && joined && !text.empty())"),
    Slip("mreza: the currents listed from the bottom up", TREE_NAMES,
         "        pending.insert(pending.end(), parts.rbegin(), parts.rend());\n    }\n    return entries;",
         "        pending.insert(pending.end(), parts.begin(), parts.end());\n    }\n    return entries;"),
    Slip("mreza: a polar zero keeps its sign", POLAR,
         "        return 0.0f;  // an exact zero is +0 whatever the signs",
         "        return negative ? -0.0f : 0.0f;"),
    Slip("nodes: the pivot the first non-zero entry, not the largest", NODES,
         "        if (larger(d, best)) {", "        if (double(best) == 0 && double(d) > 0) {"),
    Slip("nodes: a NaN pivot above every number", NODES,
         "    if (std::isnan(double(d)))\n        return false;", "    if (std::isnan(double(d)))\n        return true;"),
    Slip("nodes: an empty matrix entry negated to -0", NODES,
         "j == i || !row[j].started ? row[j].stored()", "j == i ? row[j].stored()"),
    Slip("nodes: a current source's first term driven out not negated", NODES,
         "            re = E(-z.re);\n            im = E(-z.im);", "            re = E(z.re);\n            im = E(z.im);"),
    Slip("nodes: a voltage source's current with the other sign in its + node's row", NODES,
         "            sys.at(plus, m) = {-1.0f, 0.0f};", "            sys.at(plus, m) = {1.0f, 0.0f};"),
    Slip("nodes: the update's imaginary part with l.im's term added", NODES,
         "Real((E(a.im) - E(l.re) * E(p.im)) - E(l.im) * E(p.re))",
         "Real((E(a.im) - E(l.re) * E(p.im)) + E(l.im) * E(p.re))"),
    Slip("nodes: back substitution's terms in the other association", NODES,
         "            re = (re - E(a.re) * E(x[j].re)) + E(a.im) * E(x[j].im);",
         "            re = re - (E(a.re) * E(x[j].re) - E(a.im) * E(x[j].im));",
         unexposed="the association moves a term's sum by at most an extended unit, which changes a stored "
                   "value only within 2^-40 of a binary32 tie; no network is known whose eliminated system "
                   "puts a node voltage there (one can be built on paper, not yet from elements)"),
    Slip("nodes: a current source delivers what it takes", NODES,
         "            s.P[k] = -real_power(U, I);", "            s.P[k] = real_power(U, I);"),
    Slip("nodes: Z_th's test current into b and out of a", NODES,
         "    set.into = r.a;\n    set.out_of = r.b;", "    set.into = r.b;\n    set.out_of = r.a;"),
    Slip("nodes: P_max over 2 R_th", NODES, "(E(4.0f) * E(th.Z_th.re))", "(E(2.0f) * E(th.Z_th.re))"),
    Slip("nodes: the admittance's imaginary part as -Z.im, a resistor's -0", NODES,
         "Real((E(0.0f) - E(Z.im)) / squared_magnitude(Z))", "Real(E(-Z.im) / squared_magnitude(Z))"),
    Slip("nodes: a loop of voltage sources let through", NODE_READER,
         "        if (e.kind == branch_kind::voltage_source && !sources.join(e.a, e.b)) {",
         "        if (e.kind == branch_kind::voltage_source && !sources.join(e.a, e.b) && false) {"),
    Slip("nodes: the elements summed in the lines' order", NODE_READER,
         "              [&](int x, int y) { return d.network.elements[x].number < d.network.elements[y].number; });",
         "              [&](int x, int y) { return d.places[x].line < d.places[y].line; });"),
    Slip("mreza: the sine and cosine series cut short, off by about 1e-10 near 45 degrees", POLAR,
         "    for (int n = 32; n >= 2; n -= 2) {", "    for (int n = 10; n >= 2; n -= 2) {"),
    Slip("mreza: the reflection 90 - x taken for x - 90", POLAR,
         "        x = 90 - x;", "        x = x - 45;"),
    Slip("mreza: the milli prefix as centi", PREFIXES,
         "{\"m\", -3, \"m\"}", "{\"m\", -2, \"m\"}"),
    Slip("the micro sign written back as itself", PREFIXES,
         "{\"\\xC2\\xB5\", -6, \"u\"}", "{\"\\xC2\\xB5\", -6, \"\\xC2\\xB5\"}"),
    Slip("mreza: a prefix rounded apart from its number", QUANTITY,
         "    number += 'e' + std::to_string(exponent);\n    const float value = std::strtof(number.c_str(), nullptr);",
         "    const float value = float(std::strtof(number.c_str(), nullptr) * std::pow(10.0, exponent));"),
    Slip("provjera: a capacitor's reactance without the minus", NETWORK_RULES,
         "complex_number(c, {exact_integer(0), exact_integer(-1) / (omega(o) * o.amount[q.node])});",
         "complex_number(c, {exact_integer(0), exact_integer(1) / (omega(o) * o.amount[q.node])});"),
    Slip("provjera: a branch's divider with its own impedance above the line", NETWORK_RULES,
         "return branch(o, q, b) && complex_quotient(c, b.I * b.other, b.own + b.other);",
         "return branch(o, q, b) && complex_quotient(c, b.I * b.own, b.own + b.other);"),
    Slip("provjera: an element's value standing for itself", NETWORK_RULES,
         "o.I_known[current] && o.I_from[current] != q.node && complex_number(c, o.I[current]);",
         "o.I_known[current] && complex_number(c, o.I[current]);"),
    Slip("zadaci: any network's R drawn from the range of L", GIVEN_VALUES,
         "    const prefixed_grid& p = kind == element_kind::resistor ? o.r",
         "    const prefixed_grid& p = kind == element_kind::resistor ? o.l"),
    Slip("zadaci: a network's empty cell read as a number", NETWORK_KEYS,
         "            if (column_of[k] >= 0 && !trimmed(cells[k]).empty() &&",
         "            if (column_of[k] >= 0 &&"),
    Slip("mreza: a pair's second current drawn from the start, not tip to tail", PAGE_LISTS,
         "        add(true, current_name(t, b), false, middle, plus(middle, s.I[b]));",
         "        add(true, current_name(t, b), false, start, plus(start, s.I[b]));"),
    Slip("mreza: a pair's second branch's voltages not dashed", PAGE_LISTS,
         "        voltages(n.parts[1], start, true);", "        voltages(n.parts[1], start, dashed);"),
    Slip("mreza: f asked for where no L or C needs it", PAGE_LISTS,
         "    if (needs_frequency(t))\n        fields.push_back({\"f\", \"f (Hz)\"});",
         "    fields.push_back({\"f\", \"f (Hz)\"});"),
    Slip("mreza: the line given apart counted from the description's column", DESCRIPTION,
         "        if (!read_network_line(*given_line, d.tree, le)) {",
         "        if (!read_network_line(*given_line, d.tree, le, 8)) {"),
    Slip("zadaci: variants of a network need no f", NETWORK_KEYS,
         "        (drawn && !d.has_nodes && !check_complete(d, std::vector<bool>(d.tree.nodes.size(), true), e))) {",
         "        false) {"),
    Slip("mreza: drawing nodes, a node with two elements to those before it joins a chain", NODE_DRAWING,
         "        if (count == 1 && p.chain[p.track_of[other]]) {",
         "        if (count >= 1 && p.chain[p.track_of[other]]) {"),
    Slip("mreza: drawing nodes, every node's track a chain others may join", NODE_DRAWING,
         "        p.chain.push_back(count == 0);", "        p.chain.push_back(true);"),
    Slip("mreza: drawing nodes, a chain turned with its first source at the middle", NODE_DRAWING,
         "        if (2 * at > int(t.size()) - 1)", "        if (2 * at >= int(t.size()) - 1)"),
    Slip("mreza: drawing nodes, a dot where two wires meet", NODE_DRAWING,
         "        if (w.ends[i] == w.ends[i + 2] && (i == 0 || w.ends[i - 1] != w.ends[i]))",
         "        if (w.ends[i] == w.ends[i + 1] && (i == 0 || w.ends[i - 1] != w.ends[i]))"),
    Slip("mreza: drawing nodes, an upright current source's arrow toward a", NODE_DRAWING,
         "        if (a_above)\n            arrow(w, x, box_bottom, 0, 1);",
         "        if (!a_above)\n            arrow(w, x, box_bottom, 0, 1);"),
    Slip("mreza: drawing nodes, tracks 8 units apart", NODE_DRAWING,
         "const int pitch = 9; ", "const int pitch = 8; "),
    Slip("zadaci: node form, a source's angle column left out of its phasor", NODE_KEYS,
         "                e.value = rectangular_form(e.modulus, e.angle);",
         "                e.value = rectangular_form(e.modulus, 0);"),
    Slip("zadaci: node form, the default questions without the effective values", NODE_KEYS,
         'for (const char* suffix : {"", "_ef"})', 'for (const char* suffix : {""})'),
    Slip("zadaci: node form, a row's wire not refused", NODE_KEYS,
         "        if (Z.re == 0 && Z.im == 0)", "        if (false)"),
    Slip("network: Cramer's right side with the fixed nodes' terms added", NODE_CHECKING,
         "                b = b - widened(s.system.at(i, int(j))) * widened(s.full.x[j]);",
         "                b = b + widened(s.system.at(i, int(j))) * widened(s.full.x[j]);"),
    Slip("network: a source converted with its - on the inner node not turned", NODE_CHECKING,
         "const complex_value E_k = e.a == inner ? e.value : complex_value{-e.value.re, -e.value.im};",
         "const complex_value E_k = e.value;"),
    Slip("network: Z_th with a current source shorted never computed", NODE_CHECKING,
         "    else if (e.kind == branch_kind::current_source) {", "    else if (false) {"),
    Slip("provjera: nodes, a mutual admittance's sum not negated", NODE_RULES,
         "    if (i != j && !plus)", "    if (i == j && !plus)"),
    Slip("provjera: nodes, a converted source's turn left out", NODE_RULES,
         "            if (o.p->norton.turned[m])", "            if (false)"),
    Slip("provjera: nodes, Cramer's right side without the fixed nodes' terms", NODE_RULES,
         "            b = b - y * v;", "            b = b;"),
    Slip("provjera: nodes, the determinants the student gave not read", NODE_RULES,
         "    if (named_form && check >= 0 && o.given[std::size_t(check)]) {",
         "    if (false && named_form && check >= 0) {"),
    Slip("provjera: nodes, a voltage source's current at its - node not turned", NODE_RULES,
         "         return complex_number(c, node == e.a ? sum : zero - sum);",
         "         return complex_number(c, sum);"),
    Slip("provjera: nodes, Y2_1 not read as Y1_2", NODE_CHECKS,
         "        if (j.size() < i.size() || (j.size() == i.size() && j < i))", "        if (false)"),
    Slip("provjera: any network's impedance given a peak value", VALUE_SLIPS,
         "         if (letter == 'Z')\n             return false;", "         if (false)\n             return false;"),
    Slip("provjera: any network's effective value's root forgotten as the parts added", VALUE_SLIPS,
         "    {no_root, [](const exact_complex& X, char, candidate& c) { return scalar(c, squared_modulus(X)); }},",
         "    {no_root, [](const exact_complex& X, char, candidate& c) { return scalar(c, X.re + X.im); }},"),
    Slip("mreza: the rails inside the wider branch", DRAWING,
         "            c.width = std::max(a.width, b.width) + 4;  // two units for each rail",
         "            c.width = std::max(a.width, b.width) + 2;  // two units for each rail"),
]

# The program's own code is the same in both builds; the default one tells.
for slip in SLIPS:
    if slip.name.startswith(("zadaci:", "provjera:", "mreza:")) and slip.path.startswith(
            ("src/zadaci/", "src/provjera/", "src/mreza/", "src/description/")):
        slip.builds = ("default",)
