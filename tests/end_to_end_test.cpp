// The whole program through a pipe: every byte of standard output and
// standard error, and the exit status. The expected texts are written from
// the worked examples, not from the program's output.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "run_program.h"
#include "worked_examples.h"

namespace {

using namespace worked;

const std::string all_prompts = first_prompts(10);

struct run_case {
    const char* name;
    std::string input;  // in prompt order: Z2, Z3, Z5, Z4, Z1, real part first
    std::string out;
    std::string err;
    int status;
};

void expect_runs(const run_case* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].name);
        run_result r = run_program(acnet_command(), rows[i].input);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(0, r.signal);
        EXPECT_TRUE(same_text(as_written(rows[i].out), r.out));
        EXPECT_EQ(as_written(rows[i].err), r.err);
        EXPECT_EQ(rows[i].status, r.status);
    }
}

// Input A with Z1 = 3e38: Zekv.re is the float nearest 3e38, whose exact
// value has 39 integer digits (worked out with Python's struct module); the
// currents, near 220 / 3e38, print as zeros with A's signs.
const std::string report_huge_Zekv =
    "Z3 par Z2 =   5.0000000000 +   0.0000000000i\n"
    "Z235 =  15.0000000000 +   0.0000000000i\n"
    "Z2345 =   6.0000000000 +   0.0000000000i\n"
    "Zekv je 300000000549775575777803994281145270272.0000000000 +   0.0000000000i\n"
    "\n"
    "Ukupna struja (tj struja I1) je   0.0000000000 +  -0.0000000000i\n"
    "Struja I2 je   0.0000000000 +   0.0000000000i\n"
    "struja I4 je   0.0000000000 +   0.0000000000i\n"
    "Struja I5 je   0.0000000000 +   0.0000000000i\n"
    "Struja I3 je   0.0000000000 +   0.0000000000i\n"
    "Struja Iab (struja od I3 i I4) je   0.0000000000 +   0.0000000000i\n"
    "\n"
    "Struja Iab efektivno je   0.0000000000\n"
    "Struja I4 efektivno je   0.0000000000\n"
    "Struja I5 efektivno je   0.0000000000\n"
    "Struja I1 efektivno je   0.0000000000\n"
    "Struja I3 efektivno je   0.0000000000\n"
    "Struja I2 efektivno je   0.0000000000\n";

// With no echo, the ten prompts stand back to back on one line and the
// first report line follows the tenth prompt.
TEST(EndToEnd, ValidRuns)
{
    const run_case rows[] = {
        {"worked input A, one number a line", "10\n0\n10\n0\n10\n0\n10\n0\n10\n0\n",
         banner + all_prompts + report_A, "", 0},
        {"worked input B, ten numbers on one line", input_B,
         banner + all_prompts + report_B, "", 0},
        {"worked input B with exponents, 2e1 is 20", "1e1 -2e1 8 6 3 4 1.5e1 0 5 5\n",
         banner + all_prompts + report_B, "", 0},
        {"worked input B, tabs, blank lines, no final line end",
         "\n\t10\t-20\n\n8 6\r\n3   4 15 0\n5\n5", banner + all_prompts + report_B, "", 0},
        {"worked input A, Windows line ends", "10\r\n0\r\n10\r\n0\r\n10\r\n0\r\n10\r\n0\r\n10\r\n0\r\n",
         banner + all_prompts + report_A, "", 0},
        {"zero sum in Z2 parallel Z3", input_zero_sum,
         banner + all_prompts + report_nan, "", 0},
        {"a value of 39 integer digits", "10 0 10 0 10 0 10 0 3e38 0\n",
         banner + all_prompts + report_huge_Zekv, "", 0},
    };
    expect_runs(rows, std::size(rows));
}

// An entry that is missing or not a number stops the run at its prompt with
// one message and status 1: no later prompt, no report of numbers the user
// never typed.
TEST(EndToEnd, UnreadableInputStopsWithAMessage)
{
    const run_case rows[] = {
        {"empty input", "", banner + first_prompts(1), missing("Z2 - realni dio"), 1},
        {"only white space", " \n\t\n", banner + first_prompts(1), missing("Z2 - realni dio"), 1},
        {"end of input after the first number", "10\n", banner + first_prompts(2),
         missing("Z2 - imaginarni dio"), 1},
        {"end of input after nine numbers", "10 -20 8 6 3 4 15 0 5", banner + first_prompts(10),
         missing("Z1 - imaginarni dio"), 1},
        // "%f" alone would take 1 and leave ",5" for the next entry.
        {"decimal comma at the first entry", "1,5 -20 8 6 3 4 15 0 5 5\n",
         banner + first_prompts(1), not_a_number("Z2 - realni dio"), 1},
        {"decimal comma at the last entry", "10 -20 8 6 3 4 15 0 5 5,0\n",
         banner + first_prompts(10), not_a_number("Z1 - imaginarni dio"), 1},
        {"a complex number at one prompt", "3+4i\n", banner + first_prompts(1),
         not_a_number("Z2 - realni dio"), 1},
        {"a letter", "10 x\n", banner + first_prompts(2), not_a_number("Z2 - imaginarni dio"), 1},
        {"letters after digits", "10 -20 12abc\n", banner + first_prompts(3),
         not_a_number("Z3 - realni dio"), 1},
        {"a sign alone", "10 -20 8 - 6\n", banner + first_prompts(4),
         not_a_number("Z3 - imaginarni dio"), 1},
    };
    expect_runs(rows, std::size(rows));
}

// What "%f" takes as a number is still taken, and text after the tenth
// number is never read.
TEST(EndToEnd, OtherNumberFormsAndTrailingText)
{
    const run_case rows[] = {
        {"ten numbers, then trailing text", "10 -20 8 6 3 4 15 0 5 5 i to je sve\n",
         banner + all_prompts + report_B, "", 0},
        {"hexadecimal and a plus sign", "0x1.4p3 -20 +8 6 3 4 15 0 5 5\n",
         banner + all_prompts + report_B, "", 0},
        // A NaN in Z2 reaches every value, and so does an infinity: inf/inf
        // in Z23 is NaN.
        {"nan is taken as a number", "nan -20 8 6 3 4 15 0 5 5\n",
         banner + all_prompts + report_nan, "", 0},
        {"inf is taken as a number", "inf -20 8 6 3 4 15 0 5 5\n",
         banner + all_prompts + report_nan, "", 0},
    };
    expect_runs(rows, std::size(rows));
}

// One rule for every platform: an entry is the text up to the next white
// space, and it is a number only when strtof takes all of it. C libraries'
// "%f" disagree exactly at these forms: an exponent or a hexadecimal number
// cut short, and NaN with a payload.
TEST(EndToEnd, EntryForms)
{
    enum outcome { report_B_, report_nan_, same_as_plain, refused };
    struct entry_case {
        const char* why;
        std::string text;  // typed at the prompt of the entry at position
        int position;      // 0 to 9, in prompt order, into worked input B
        outcome expected;
        const char* plain = "";  // the same value in plain decimals
    };
    const std::string digits_400 = std::string(398, '0') + "10";
    const std::string zeros_300 = "10." + std::string(300, '0');
    // 8192 characters are read whole; one more and the entry is refused,
    // never cut and read in part.
    const std::string at_limit = std::string(8190, '0') + "10";
    const std::string past_limit = std::string(8191, '0') + "10";
    const entry_case rows[] = {
        // Spellings of B's first entry, 10.
        {"exponent", "1e1", 0, report_B_},
        {"trailing point", "10.", 0, report_B_},
        {"plus sign", "+10", 0, report_B_},
        {"hexadecimal, upper case", "0X1.4P3", 0, report_B_},
        {"hexadecimal integer", "0xa", 0, report_B_},
        {"400 digits", digits_400, 0, report_B_},
        {"an entry of exactly 8192 characters", at_limit, 0, report_B_},
        {"300 zeros after the point", zeros_300, 0, report_B_},
        // B's Z4.im is 0: a negative zero and an underflow to zero change
        // no digit.
        {"negative zero", "-0", 7, report_B_},
        {"underflow to zero", "1e-50", 7, report_B_},
        // NaN and infinities in Z2.re make every value NaN (inf / inf).
        {"NaN with a payload", "nan(12)", 0, report_nan_},
        {"NaN, mixed case", "NaN", 0, report_nan_},
        {"infinity spelled out", "infinity", 0, report_nan_},
        {"negative infinity, upper case", "-INF", 0, report_nan_},
        {"overflow to infinity", "1e39", 0, report_nan_},
        // Values B does not have: the same as their plain decimals.
        {"leading point", ".5", 9, same_as_plain, "0.5"},
        {"sign, leading point, exponent", "+.5e-3", 9, same_as_plain, "0.0005"},
        {"smallest subnormal", "0x1p-149", 9, same_as_plain,
         "0.00000000000000000000000000000000000000000000140129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125"},
        // Not numbers, whatever a C library's "%f" would make of them.
        {"exponent without digits", "1e", 0, refused},
        {"exponent sign without digits", "1e+", 3, refused},
        {"upper-case exponent cut short", "1E-", 9, refused},
        {"hexadecimal prefix alone", "0x", 0, refused},
        {"hexadecimal exponent without digits", "0x1p", 0, refused},
        {"hexadecimal without digits", "0xp3", 0, refused},
        {"a point alone", ".", 0, refused},
        {"a sign alone", "-", 0, refused},
        {"decimal comma", "1,5", 0, refused},
        {"complex number", "3+4i", 0, refused},
        {"two points", "1.2.3", 0, refused},
        {"letters after digits", "12abc", 0, refused},
        {"an entry of 8193 characters", past_limit, 0, refused},
        // strtof stops at the NUL; the characters after it are still part
        // of the entry.
        {"a NUL byte inside", std::string("1\0" "0", 3), 0, refused},
        {"a NUL byte after a whole number", std::string("10\0", 3), 0, refused},
    };
    auto input_with = [](int position, const std::string& text) {
        std::string input;
        for (int i = 0; i < 10; ++i)
            input += (i == position ? text : std::string(answers_B[i])) + (i < 9 ? " " : "\n");
        return input;
    };
    for (const entry_case& row : rows) {
        SCOPED_TRACE(row.why);
        std::string out = banner + all_prompts, err;
        int status = 0;
        switch (row.expected) {
        case report_B_:
            out += report_B;
            break;
        case report_nan_:
            out += report_nan;
            break;
        case same_as_plain: {
            run_result plain = run_program(acnet_command(), input_with(row.position, row.plain));
            ASSERT_EQ(0, plain.status) << row.plain;
            out = plain.out;  // as written already
            break;
        }
        case refused:
            out = banner + first_prompts(row.position + 1);
            err = not_a_number(entry_name(row.position));
            status = 1;
            break;
        }
        run_result r = run_program(acnet_command(), input_with(row.position, row.text));
        EXPECT_TRUE(same_text(row.expected == same_as_plain ? out : as_written(out), r.out));
        EXPECT_EQ(as_written(err), r.err);
        EXPECT_EQ(status, r.status);
    }
}

// The message comes after everything already written to standard output.
TEST(EndToEnd, MessageFollowsThePromptsInACombinedCapture)
{
    run_result r = run_program(acnet_command(), "10 -20 1,5\n", stderr_goes::with_stdout);
    EXPECT_TRUE(same_text(as_written(banner + first_prompts(3) + not_a_number("Z3 - realni dio")),
                          r.out));
    EXPECT_EQ(1, r.status);
}

// A report that cannot be written is a failure, not a success: one
// message on standard error and status 1.
TEST(EndToEnd, FailedWriteIsReported)
{
    struct write_case {
        const char* name;
        std::string input;
        std::string err;
    };
    const std::string failed = "Greska: ispis nije uspio\n";
    const write_case rows[] = {
        {"whole report", input_B, failed},
        // The entry's own message comes first; the run was a failure anyway.
        {"missing entry", "10\n", missing("Z2 - imaginarni dio") + failed},
    };
    for (const write_case& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = run_program(acnet_command(), row.input, stderr_goes::apart, 30,
                                   stdout_goes::full_device);
        EXPECT_EQ(0, r.signal);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(as_written(row.err), r.err);
    }
}

// The limit on a file's size cuts standard output part way: in the
// prompts (written out before each read) or in the report (written at the
// end). Either way the run is a failure, whatever was written before.
TEST(EndToEnd, WriteCutShortByTheFileSizeLimitIsReported)
{
    const std::string failed = "Greska: ispis nije uspio\n";
    const struct {
        const char* name;
        long limit;  // bytes
    } rows[] = {
        {"cut inside the banner", 40},
        {"cut inside the prompts", 200},
        {"cut inside the report", 800},
        {"one byte short of the whole output", -1},
    };
    const size_t whole = as_written(banner + all_prompts + report_B).size();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        long limit = row.limit > 0 ? row.limit : static_cast<long>(whole) - 1;
        run_result r = run_program(acnet_command(), input_B, stderr_goes::apart, 30,
                                   stdout_goes::size_limited_file, limit);
        EXPECT_EQ(0, r.signal);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(as_written(failed), r.err);
        EXPECT_EQ(static_cast<size_t>(limit), r.out.size());
    }
}

// The longest texts a value can have, FLT_MAX of either sign: 39 integer
// digits, and a minus sign on one. Z1.re = -FLT_MAX outweighs A's Z2345.
TEST(EndToEnd, LongestNumberTextsOfBothSigns)
{
    const struct {
        const char* Z1_re;
        const char* line;
    } rows[] = {
        {"3.4028235e38",
         "Zekv je 340282346638528859811704183484516925440.0000000000 +   0.0000000000i\n"},
        {"-3.4028235e38",
         "Zekv je -340282346638528859811704183484516925440.0000000000 +   0.0000000000i\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Z1_re);
        run_result r = run_program(acnet_command(),
                                   "10 0 10 0 10 0 10 0 " + std::string(row.Z1_re) + " 0\n");
        EXPECT_NE(std::string::npos, r.out.find(as_written(row.line))) << r.out;
        EXPECT_EQ(0, r.status);
    }
}

TEST(EndToEnd, ClosedStandardOutputIsReported)
{
    run_result r = run_program(acnet_command(), input_B, stderr_goes::apart, 30,
                               stdout_goes::closed);
    EXPECT_EQ(0, r.signal);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(as_written("Greska: ispis nije uspio\n"), r.err);
}

// Another build (software arithmetic, another processor) prints the same
// bytes as the one named by the variable, on generated networks of every
// scale, signs and zeros included.
void expect_same_output_as(const char* variable, const std::vector<std::string>& command)
{
    const char* other = std::getenv(variable);
    if (other == nullptr || *other == '\0')
        GTEST_SKIP() << "set " << variable << " to the program to compare with";
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(-10.0f, 10.0f);
    std::uniform_int_distribution<int> exponent(-6, 6);
    for (int n = 0; n < 300; ++n) {
        std::string input;
        for (int i = 0; i < 10; ++i) {
            char number[32];
            if (random() % 10 == 0)
                std::snprintf(number, sizeof number, "%d ", static_cast<int>(random() % 3) - 1);
            else
                std::snprintf(number, sizeof number, "%.7ge%d ", mantissa(random), exponent(random));
            input += number;
        }
        SCOPED_TRACE(input);
        run_result expected = run_program({other}, input);
        run_result actual = run_program(command, input);
        ASSERT_TRUE(same_text(as_written(expected.out), actual.out));
        ASSERT_EQ(expected.status, actual.status);
    }
}

TEST(EndToEnd, SameOutputAsAnotherBuild)
{
    expect_same_output_as("ACNET_COMPARE_WITH", acnet_command());
}

TEST(EndToEnd, FazoriSameOutputAsAnotherBuild)
{
    expect_same_output_as("ACNET_FAZORI_COMPARE_WITH", fazori_command());
}

// acnet-fazori: acnet's dialogue and report, byte for byte, then the
// voltages, polar forms and powers; the same messages and status where an
// entry is refused.
TEST(EndToEnd, FazoriWritesTheWholeExercise)
{
    const run_case rows[] = {
        {"worked input A", "10 0 10 0 10 0 10 0 10 0\n",
         banner + all_prompts + report_A + phasor_report_A, "", 0},
        {"worked input B", input_B, banner + all_prompts + report_B + phasor_report_B, "", 0},
        {"zero sum in Z2 parallel Z3", input_zero_sum,
         banner + all_prompts + report_nan + phasor_report_nan, "", 0},
        {"decimal comma", "10 -20 8 6 3 4 15 0 5 5,0\n",
         banner + first_prompts(10), not_a_number("Z1 - imaginarni dio"), 1},
        {"end of input", "10 -20 8\n", banner + first_prompts(4), missing("Z3 - imaginarni dio"), 1},
    };
    for (const run_case& row : rows) {
        SCOPED_TRACE(row.name);
        run_result r = run_program(fazori_command(), row.input);
        ASSERT_FALSE(r.timed_out);
        EXPECT_EQ(0, r.signal);
        EXPECT_TRUE(same_text(as_written(row.out), r.out));
        EXPECT_EQ(as_written(row.err), r.err);
        EXPECT_EQ(row.status, r.status);
    }
}

// Arguments are ignored.
TEST(EndToEnd, ArgumentsAreIgnored)
{
    std::vector<std::string> command = acnet_command();
    command.push_back("--help");
    run_result r = run_program(command, input_B);
    EXPECT_TRUE(same_text(as_written(banner + all_prompts + report_B), r.out));
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0, r.status);
}

}  // namespace
