// The pieces acnet-zadaci adds: the decimal text of any width, the
// generator, the reader of a table, text meeting markup, and the choices
// of a multiple-choice question.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "choices.h"
#include "complex_value.h"
#include "csv_reader.h"
#include "markup.h"
#include "variants.h"

namespace {

// The exact decimal value, rounded once at the chosen place, ties to
// even; the examples of the number text, and exact ties at fewer places.
TEST(DecimalText, RoundsTheExactValueOnce)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        float x;
        int decimals;
        const char* text;
    } rows[] = {
        // The number text's own examples, at ten decimals.
        {"0.1 is not exact", 0.1f, 10, "0.1000000015"},
        {"tie, down to even", 1.00048828125f, 10, "1.0004882812"},
        {"tie, up to even", 1.00146484375f, 10, "1.0014648438"},
        {"largest float", FLT_MAX, 10, "340282346638528859811704183484516925440.0000000000"},
        {"largest float, whole", -FLT_MAX, 0, "-340282346638528859811704183484516925440"},
        // Ties at fewer places: 2.5, 3.5, 0.125, 0.375 are exact.
        {"2.5 to 2", 2.5f, 0, "2"},
        {"3.5 to 4", 3.5f, 0, "4"},
        {"0.125 to 0.12", 0.125f, 2, "0.12"},
        {"0.375 to 0.38", 0.375f, 2, "0.38"},
        {"-13.75 to -13.8", -13.75f, 1, "-13.8"},
        // 7197779 / 2^20 = 6.86433696746826171875: its ten-decimal text
        // 6.8643369675 would round to 6.864336968.
        {"not the ten-decimal text rounded again", 7197779.0f / 1048576.0f, 9, "6.864336967"},
        {"nor this one", 8491903.0f / 1048576.0f, 9, "8.098509789"},
        // Signs: a set sign bit always shows.
        {"negative zero", -0.0f, 2, "-0.00"},
        {"negative, rounds to zero", -0.004f, 2, "-0.00"},
        {"positive zero, whole", 0.0f, 0, "0"},
        {"smallest subnormal", 0x1p-149f, 10, "0.0000000000"},
        // Around 2^29, where ten decimals need more than 63 bits.
        {"below 2^29", 536870880.0f, 10, "536870880.0000000000"},
        {"2^29", 536870912.0f, 10, "536870912.0000000000"},
        {"a quarter of a unit of the last place", 0x1p-36f, 10, "0.0000000000"},
        {"infinity", inf, 3, "inf"},
        {"negative infinity", -inf, 0, "-inf"},
        {"NaN", nan, 2, "nan"},
        {"NaN with the sign bit", -nan, 10, "nan"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.text, decimal_text(row.x, row.decimals).text);
    }
}

// The C library's "%.*f" is exact on this platform (glibc): a second
// opinion on every width, on values of every exponent, of both signs.
TEST(DecimalText, AgreesWithTheCLibraryOnEveryExponent)
{
    std::mt19937 random(20261212);
    for (int n = 0; n < 300000; ++n) {
        std::uint32_t bits = static_cast<std::uint32_t>(random());
        float x;
        std::memcpy(&x, &bits, sizeof x);
        if (std::isnan(x))
            continue;
        const int decimals = n % 11;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, static_cast<double>(x));
        ASSERT_STREQ(expected, decimal_text(x, decimals).text) << std::hexfloat << x << " at " << decimals;
    }
}

// Vigna's published test vector: SplitMix64 seeded with 1234567.
TEST(Variants, SplitMix64MatchesThePublishedSequence)
{
    random_source r;
    r.state = 1234567;
    const std::uint64_t expected[5] = {6457827717110365317u, 3203168211198807973u, 9817491932198370423u,
                                       4593380528125082431u, 16408922859458223821u};
    for (std::uint64_t e : expected)
        EXPECT_EQ(e, next_random(r));
}

// An index below n is the first output at or above 2^64 mod n, taken mod
// n: with n just above 2^63 about half the outputs are drawn again.
TEST(Variants, IndexBelowNDrawsAgainUnderTheRemainder)
{
    for (std::uint64_t n : {std::uint64_t(1), std::uint64_t(3), std::uint64_t(41),
                            (std::uint64_t(1) << 63) + 1, ~std::uint64_t(0)}) {
        const std::uint64_t threshold = (0 - n) % n;  // 2^64 mod n
        int redrawn = 0;
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            random_source a, b;
            a.state = b.state = seed;
            std::uint64_t x = next_random(b);
            while (x < threshold) {
                x = next_random(b);
                ++redrawn;
            }
            ASSERT_EQ(x % n, random_below(a, n)) << "n " << n << ", seed " << seed;
            ASSERT_EQ(b.state, a.state);
        }
        if (n == (std::uint64_t(1) << 63) + 1) {
            EXPECT_GT(redrawn, 50);
        }
    }
}

// A parallel pair nearly resonates when the modulus of its sum is under a
// tenth of the smaller of its two moduli; squares worked out by hand.
TEST(Variants, NearResonanceIsJudgedOnTheSmallerModulus)
{
    const struct {
        const char* name;
        complex_value a, b, s;
        bool resonates;
    } rows[] = {
        // 100 * 0.25 = 25 = |a|^2 < |b|^2 = 25.25: not under.
        {"exactly a tenth", {0, 5}, {0.5f, -5}, {0.5f, 0}, false},
        {"a hair under a tenth", {0, 5}, {0.49999997f, -5}, {0.49999997f, 0}, true},
        // 100 * 0.9725 = 97.25 lies between |a|^2 = 90.25 and |b|^2 = 107.3725.
        {"under the larger modulus only", {0, 9.5f}, {0.5f, -10.35f}, {0.5f, -0.85f}, false},
        {"far from resonance", {10, 0}, {8, 6}, {18, 6}, false},
        {"an exact zero sum", {1, 1}, {-1, -1}, {0, 0}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.resonates, nearly_resonates(row.a, row.b, row.s));
        EXPECT_EQ(row.resonates, nearly_resonates(row.b, row.a, row.s));
    }
}

TEST(Variants, GridTextsAndIds)
{
    const struct {
        long long units;
        int decimals;
        const char* text;
    } texts[] = {
        {20, 0, "20"}, {-20, 0, "-20"}, {0, 0, "0"}, {75, 1, "7.5"}, {-250, 2, "-2.5"},
        {5, 3, "0.005"}, {-5, 3, "-0.005"}, {1000000, 6, "1"}, {1000000000000, 6, "1000000"},
    };
    for (const auto& row : texts)
        EXPECT_EQ(row.text, grid_text(row.units, row.decimals));
    EXPECT_EQ("V01", variant_id(1, 1));
    EXPECT_EQ("V07", variant_id(7, 30));
    EXPECT_EQ("V099", variant_id(99, 100));
    EXPECT_EQ("V100000", variant_id(100000, 100000));
}

// The reader of a table, on the corners of RFC 4180 and of what
// spreadsheets save.
TEST(CsvReader, RecordsTheirLinesAndTheirEnds)
{
    struct expected_record {
        record_read what;
        long line;
        std::vector<std::string> fields;
    };
    const struct {
        const char* name;
        std::string input;
        std::vector<expected_record> records;
    } rows[] = {
        {"a quoted separator, quote, line end", "a,\"b,\"\"c\"\"\nd\",e\nf,g",
         {{record_read::record, 1, {"a", "b,\"c\"\nd", "e"}}, {record_read::record, 3, {"f", "g"}}}},
        {"';' decides, the later ',' is text; CRLF and a lone CR end lines", "a;b,c\r\nd;e\rf;g\r\n",
         {{record_read::record, 1, {"a", "b,c"}}, {record_read::record, 2, {"d", "e"}},
          {record_read::record, 3, {"f", "g"}}}},
        {"a byte order mark, blank lines and empty records skipped", "\xEF\xBB\xBFx,y\n\n,\r\n\"\",\nz,\n",
         {{record_read::record, 1, {"x", "y"}}, {record_read::record, 4, {"", ""}},
          {record_read::record, 5, {"z", ""}}}},
        {"a quote inside an unquoted field is text", "a\"b,\"c\"d\n", {{record_read::record, 1, {"a\"b", "cd"}}}},
        {"unclosed at the end", "a,b\n\"c,d\ne\n", {{record_read::record, 1, {"a", "b"}}, {record_read::unclosed_quote, 2, {}}}},
        {"too long, then the next record", std::string("x,") + std::string(longest_record, 'a') + "\nb,c\n",
         {{record_read::too_long, 1, {}}, {record_read::record, 2, {"b", "c"}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::FILE* f = std::tmpfile();
        ASSERT_NE(nullptr, f);
        std::fwrite(row.input.data(), 1, row.input.size(), f);
        std::rewind(f);
        csv_reader r;
        r.in = f;
        std::vector<std::string> fields;
        long line = 0;
        for (const expected_record& e : row.records) {
            EXPECT_EQ(int(e.what), int(read_record(r, fields, line)));
            EXPECT_EQ(e.line, line);
            if (e.what == record_read::record) {
                EXPECT_EQ(e.fields, fields);
            }
        }
        if (row.records.back().what != record_read::unclosed_quote) {
            EXPECT_EQ(int(record_read::end), int(read_record(r, fields, line)));
        }
        std::fclose(f);
    }
}

// Text from a table never becomes markup, a formula or a quiz's blank.
TEST(Markup, NamesStayText)
{
    const struct {
        const char* name;
        std::string text;
        std::string html;
        std::string cloze;
    } rows[] = {
        {"a script", "<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;",
         "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"the end of CDATA", "a]]>b&c", "a]]&gt;b&amp;c", "a]]&gt;b&amp;c"},
        {"a blank of the quiz", "{1:NUMERICAL:=0}", "{1:NUMERICAL:=0}", "&#123;1&#58;NUMERICAL&#58;=0&#125;"},
        {"the rest of Cloze's syntax", "a~b#c", "a~b#c", "a&#126;b&#35;c"},
        {"Croatian letters stay", "\xC4\x90ur\xC4\x91" "a \xC5\xA0imi\xC4\x87", "\xC4\x90ur\xC4\x91" "a \xC5\xA0imi\xC4\x87",
         "\xC4\x90ur\xC4\x91" "a \xC5\xA0imi\xC4\x87"},
        {"not UTF-8, and control characters", std::string("a\xC3(\x01\x7F") + '\0' + "\xED\xA0\x80z",
         "a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz",
         "a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"tab and line ends stay", "a\tb\r\nc", "a\tb\r\nc", "a\tb\r\nc"},
        // '/' written in three bytes instead of one: a reader that took it
        // would see a character the escaping never looked at.
        {"an overlong form", "a\xE0\x80\xAF" "b", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b",
         "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string html, cloze, xml;
        append_html_text(html, row.text);
        append_cloze_text(cloze, row.text);
        append_xml_text(xml, row.text);
        EXPECT_EQ(row.html, html);
        EXPECT_EQ(row.cloze, cloze);
        EXPECT_EQ(row.html, xml);
    }
}

TEST(Markup, CsvCellsQuotedAndFormulasDisarmed)
{
    const struct {
        std::string text;
        char separator;
        bool text_cell;
        std::string cell;
    } rows[] = {
        {"Ana", ',', true, "Ana"},
        {"=HYPERLINK(\"http://x\")", ',', true, "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1 385", ',', true, "'+1 385"},
        {"-5", ';', true, "'-5"},
        {"@SUM(A1)", ';', true, "'@SUM(A1)"},
        {"\tx", ',', true, "'\tx"},
        {"\rx", ',', true, "\"'\rx\""},
        {"-5", ',', false, "-5"},
        {"a,b", ',', true, "\"a,b\""},
        {"a,b", ';', true, "a,b"},
        {"a;b", ';', true, "\"a;b\""},
        {"two\nlines", ';', true, "\"two\nlines\""},
        {"", ',', true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string cell;
        append_csv_cell(cell, row.text, row.separator, row.text_cell);
        EXPECT_EQ(row.cell, cell);
    }
}

TEST(Markup, Base64OfRfc4648)
{
    // RFC 4648's test vectors, and a line break after 76 characters.
    const struct {
        std::string bytes;
        std::string text;
    } rows[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& row : rows) {
        std::string text;
        append_base64(text, row.bytes);
        EXPECT_EQ(row.text, text);
    }
    std::string long_text;
    append_base64(long_text, std::string(60, 'a'));
    EXPECT_EQ(76u, long_text.find('\n'));
    EXPECT_EQ(76u + 1 + 4, long_text.size());
}

}  // namespace

namespace {

// The choices of one question, from hand-made right values and slips: a
// complex value A, a value B alone, a polar form C, none with a unit. The
// expected texts are worked by hand: 2 pi 3 = 18.8496, 2 / (2 pi) =
// 0.3183, 3 / (2 pi) = 0.4775.
TEST(Choices, SlipsFirstThenNearValuesAllDistinct)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::string> names = {"Are", "Aim", "B", "C_mod", "C_kut"};
    std::vector<asked_quantity> asked;
    std::string unknown;
    ASSERT_TRUE(parse_asked("A,B,C_pol", names, asked, unknown));
    const std::vector<slip_source> sources = slip_sources(asked, names);
    const struct {
        const char* name;
        int question;
        std::vector<float> values;
        slip_values slips;
        int count;
        std::vector<std::string> texts, feedback;
    } rows[] = {
        // A zero's sign does not make a choice of its own; a slip whose
        // value is no number is left out.
        {"a zero's sign",
         0,
         {3, 0, 0, 0, 0},
         {{"konjugirano", {3, -0.0f}}, {"x", {nan, 1}}, {"dijeljenje po dijelovima", {1.5f, 0}}},
         4,
         {"3.00 + 0.00i", "1.50 + 0.00i", "-3.00 + 0.00i", "18.85 + 0.00i"},
         {"Tocno.", "Izgleda kao: dijeljenje po dijelovima.", "Nije tipicna greska (suprotan predznak).",
          "Nije tipicna greska (pomnozeno s 2 pi)."}},
        // -180 degrees is 180.
        {"an angle of -180",
         2,
         {0, 0, 0, 5, 180},
         {{"konjugirano", {5, -180}}, {"kut u radijanima", {5, 3.14159274f}}},
         4,
         {"5.00 pod kutem 180.00 stupnjeva", "5.00 pod kutem 3.14 stupnjeva", "5.00 pod kutem 0.00 stupnjeva",
          "31.42 pod kutem 180.00 stupnjeva"},
         {"Tocno.", "Izgleda kao: kut u radijanima.", "Nije tipicna greska (suprotan predznak).",
          "Nije tipicna greska (pomnozeno s 2 pi)."}},
        // Every rule gives 0 again but the shift by k (0 / 10 + 1).
        {"a lone zero",
         1,
         {0, 0, 0, 0, 0},
         {},
         4,
         {"0.00", "1.00", "2.00", "3.00"},
         {"Tocno.", "Nije tipicna greska (pomaknuta vrijednost).", "Nije tipicna greska (pomaknuta vrijednost).",
          "Nije tipicna greska (pomaknuta vrijednost)."}},
        {"the near values of a complex value, in their order",
         0,
         {2, 3, 0, 0, 0},
         {},
         6,
         {"2.00 + 3.00i", "-2.00 + -3.00i", "2.00 + -3.00i", "12.57 + 18.85i", "0.32 + 0.48i", "3.00 + 2.00i"},
         {"Tocno.", "Nije tipicna greska (suprotan predznak).", "Nije tipicna greska (konjugirana vrijednost).",
          "Nije tipicna greska (pomnozeno s 2 pi).", "Nije tipicna greska (podijeljeno s 2 pi).",
          "Nije tipicna greska (zamijenjeni realni i imaginarni dio)."}},
        // b + ai lies at 90 degrees less the angle.
        {"the near values of a polar form, in their order",
         2,
         {0, 0, 0, 2, 30},
         {},
         6,
         {"2.00 pod kutem 30.00 stupnjeva", "2.00 pod kutem -150.00 stupnjeva", "2.00 pod kutem -30.00 stupnjeva",
          "12.57 pod kutem 30.00 stupnjeva", "0.32 pod kutem 30.00 stupnjeva", "2.00 pod kutem 60.00 stupnjeva"},
         {"Tocno.", "Nije tipicna greska (suprotan predznak).", "Nije tipicna greska (konjugirana vrijednost).",
          "Nije tipicna greska (pomnozeno s 2 pi).", "Nije tipicna greska (podijeljeno s 2 pi).",
          "Nije tipicna greska (zamijenjeni realni i imaginarni dio)."}},
        {"a right value that is no number", 1, {0, 0, nan, 0, 0}, {{"bez korijena", {1, 0}}}, 4, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        network_key k;
        k.names = &names;
        k.values = row.values;
        const std::size_t q = std::size_t(row.question);
        std::vector<std::string> texts, feedback;
        int right = 0;
        for (const choice& c : make_choices(asked[q], sources[q], k, row.slips, 2, row.count)) {
            texts.push_back(c.text);
            feedback.push_back(c.feedback);
            right += c.right;
        }
        EXPECT_EQ(row.texts, texts);
        EXPECT_EQ(row.feedback, feedback);
        EXPECT_EQ(row.texts.empty() ? 0 : 1, right);
    }
}

}  // namespace
