// The rest of the exercise: the angle against C's atan2 rules and a
// high-precision reference, and the voltages and powers against the laws
// they must obey.

#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "complex_check.h"
#include "floating_point_state.h"
#include "phasor_solution.h"

namespace {

const float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

std::string bits_text(float x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(x));
    return text;
}

struct angle_case {
    const char* why;
    float re, im;
    float degrees;
};

void expect_angles(const angle_case* rows, size_t count)
{
    set_floating_point_state();
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].why);
        float angle = angle_degrees({rows[i].re, rows[i].im});
        if (std::isnan(rows[i].degrees)) {
            EXPECT_TRUE(std::isnan(angle)) << bits_text(angle);
            continue;
        }
        // Compared as text of the exact value: the sign of a zero counts.
        EXPECT_EQ(bits_text(rows[i].degrees), bits_text(angle));
    }
}

// C's atan2 where a part is zero, infinite or NaN: a multiple of 45
// degrees, the sign of a zero part deciding the side.
TEST(AngleDegrees, FollowsCAtan2OnZerosInfinitiesAndNan)
{
    const angle_case rows[] = {
        {"+0, +0", 0.0f, 0.0f, 0.0f},
        {"+0, -0", 0.0f, -0.0f, -0.0f},
        {"-0, +0", -0.0f, 0.0f, 180.0f},
        {"-0, -0", -0.0f, -0.0f, -180.0f},
        {"positive real, -0 imaginary", 13.75f, -0.0f, -0.0f},
        {"negative real, +0 imaginary", -1.0f, 0.0f, 180.0f},
        {"negative real, -0 imaginary", -1.0f, -0.0f, -180.0f},
        {"-0 real, positive imaginary", -0.0f, 2.0f, 90.0f},
        {"+0 real, negative imaginary", 0.0f, -2.0f, -90.0f},
        {"+inf, +inf", inf, inf, 45.0f},
        {"-inf, +inf", -inf, inf, 135.0f},
        {"-inf, -inf", -inf, -inf, -135.0f},
        {"+inf, -inf", inf, -inf, -45.0f},
        {"+inf, finite", inf, 5.0f, 0.0f},
        {"+inf, finite negative", inf, -5.0f, -0.0f},
        {"-inf, finite", -inf, 5.0f, 180.0f},
        {"-inf, finite negative", -inf, -5.0f, -180.0f},
        {"finite, +inf", -5.0f, inf, 90.0f},
        {"finite, -inf", 5.0f, -inf, -90.0f},
        {"NaN real", nan, 1.0f, nan},
        {"NaN imaginary", 1.0f, nan, nan},
        {"NaN with infinity", -inf, nan, nan},
    };
    expect_angles(rows, std::size(rows));
}

// The multiples of 45 degrees are the only exact angles, and Reals: any
// error in the table or in the reflections shows.
TEST(AngleDegrees, ExactMultiplesOf45Degrees)
{
    const angle_case rows[] = {
        {"1, 1", 1.0f, 1.0f, 45.0f},
        {"-3, 3", -3.0f, 3.0f, 135.0f},
        {"-7, -7", -7.0f, -7.0f, -135.0f},
        {"largest Reals", FLT_MAX, -FLT_MAX, -45.0f},
        {"smallest subnormals", -FLT_TRUE_MIN, FLT_TRUE_MIN, 135.0f},
        {"positive imaginary only", 0.0f, 1e-45f, 90.0f},
        {"negative real only", -FLT_MAX, 0.0f, 180.0f},
    };
    expect_angles(rows, std::size(rows));
}

// Correct rounding: each expected angle is the Real nearest the exact
// atan2 in degrees, from the reference's 300-bit evaluation (mpmath) in
// tests/reference. The last rows sit within 2^-29 to 2^-50 of an ulp of a
// half-way point between two Reals, where a double-precision atan2 is not
// enough.
TEST(AngleDegrees, CorrectlyRoundedAgainstAHighPrecisionReference)
{
    const angle_case rows[] = {
        {"3-4-5 triangle", 0x1p+3f, 0x1.8p+2f, 0x1.26f58cp+5f},
        {"worked input B's Z2", 0x1.4p+3f, -0x1.4p+4f, -0x1.fb7ac6p+5f},
        {"a hair above the real axis", 0x1p+0f, 0x1.4484cp-100f, 0x1.22862cp-94f},
        {"a subnormal angle", 0x1p+0f, 0x1.65p-140f, 0x1.3f9ap-134f},
        {"a hair below the negative real axis", -0x1p+0f, -0x1.ad7f2ap-24f, -0x1.68p+7f},
        {"a hair left of the imaginary axis", -0x1.79ca1p-67f, 0x1.8p+1f, 0x1.68p+6f},
        {"largest over smallest: rounds to zero", 0x1.fffffep+127f, 0x1p-149f, 0.0f},
        {"smallest over largest, on the left: rounds to 180", -0x1.fffffep+127f, 0x1p-149f, 0x1.68p+7f},
        {"an ulp off 45 degrees", 0x1.fffffep+23f, 0x1p+24f, 0x1.68p+5f},
        {"an ulp off -135 degrees", -0x1p+24f, -0x1.fffffep+23f, -0x1.0ep+7f},
        {"2^-32 of an ulp from a half-way point", 0x1.b2d8ep+41f, 0x1.3078f2p+43f, 0x1.196756p+6f},
        {"2^-30 of an ulp from a half-way point", 0x1.53c1bap+41f, -0x1.63e5ap+41f, -0x1.72a206p+5f},
        {"2^-29 of an ulp from a half-way point", 0x1.4df43p+11f, 0x1.db45e8p+14f, 0x1.53ecp+6f},
        // Within 2^-38 to 2^-50 of an ulp (find_hard_phasors.py angles): only
        // about 2^-64 of the angle or less separates the two sides, so any
        // step done in Extended alone, without its error term, may land on
        // the wrong one.
        {"2^-41 of an ulp from a half-way point", 0x1.10296cp+22f, 0x1.fa3be8p+20f, 0x1.8f061ep+4f},
        {"2^-39.7 of an ulp from a half-way point", 0x1.1e7b8ep+23f, 0x1.72b60ep+25f, 0x1.3c42dap+6f},
        {"2^-39.6 of an ulp from a half-way point", 0x1.36fcccp+22f, 0x1.73a04ep+19f, 0x1.0fdc66p+3f},
        {"2^-39.1 of an ulp from a half-way point", 0x1.a037bcp+22f, 0x1.e16686p+24f, 0x1.373676p+6f},
        {"2^-39.1 of an ulp, below 45 degrees", 0x1.6a7a1ap+23f, 0x1.100afap+23f, 0x1.271be6p+5f},
        {"2^-38.4 of an ulp from a half-way point", 0x1.38bb8ep+23f, 0x1.56df64p+24f, 0x1.05f06p+6f},
        {"2^-50 of an ulp from a half-way point", 0x1.fdb9d6p+23f, 0x1.91efc6p+30f, 0x1.65babap+6f},
        {"2^-47 of an ulp from a half-way point", 0x1.547decp+22f, 0x1.17e12ap+27f, 0x1.5f4a8ap+6f},
        {"2^-43 of an ulp from a half-way point", 0x1.e09336p+23f, 0x1.392208p+25f, 0x1.140942p+6f},
        {"2^-42.4 of an ulp from a half-way point", 0x1.56910cp+22f, 0x1.7c2ecep+25f, 0x1.4e4b82p+6f},
        {"2^-41.5 of an ulp from a half-way point", 0x1.a03c4ep+23f, 0x1.c8f9d4p+23f, 0x1.7d5eb4p+5f},
        {"2^-40.5 of an ulp from a half-way point", 0x1.75db1cp+22f, 0x1.f54896p+24f, 0x1.3dc10ap+6f},
    };
    expect_angles(rows, std::size(rows));
}

using complex = std::complex<double>;

// The voltages obey Kirchhoff's voltage law, the powers balance, and the
// polar forms turn back into the rectangular ones: a swapped operand or a
// wrong sign breaks one of them on most networks.
TEST(ComputePhasors, VoltageLawsPowerBalanceAndPolarFormsHoldOnGeneratedNetworks)
{
    set_floating_point_state();
    std::mt19937 random(20261212);
    std::uniform_real_distribution<float> resistance(0.5f, 200.0f);
    std::uniform_real_distribution<float> reactance(-200.0f, 200.0f);
    auto impedance = [&] { return complex_value{resistance(random), reactance(random)}; };

    const double tolerance = 1e-5;  // relative; a float ulp is 6e-8
    const double pi = 3.14159265358979323846;
    for (int n = 0; n < 500; ++n) {
        impedance_set z{impedance(), impedance(), impedance(), impedance(), impedance()};
        network_solution s;
        reduce_network(z, s);
        distribute_currents(z, s);
        phasor_solution p;
        compute_phasors(z, s, p);
        SCOPED_TRACE(describe("Z1", z.Z1) + describe("Z2", z.Z2) + describe("Z3", z.Z3) +
                     describe("Z4", z.Z4) + describe("Z5", z.Z5));

        const double voltage = 220;
        EXPECT_LE(std::abs(c(p.U1) + c(p.U4) - 220.0), tolerance * voltage);
        EXPECT_LE(std::abs(c(p.U4) - c(p.U5) - c(p.U2)), tolerance * voltage);
        EXPECT_LE(std::abs(c(p.U2) - c(p.U3)), tolerance * voltage);

        const double power = p.S;
        EXPECT_LE(std::abs(double(p.P_sum) - p.P), tolerance * power);
        EXPECT_LE(std::abs(double(p.Q_sum) - p.Q), tolerance * power);
        EXPECT_LE(std::abs(220.0 * std::conj(c(s.I1)) - complex(p.P, p.Q)), tolerance * power);
        EXPECT_LE(std::abs(c(p.U3) * std::conj(c(s.I3)) - complex(p.P3, p.Q3)), tolerance * power);
        EXPECT_LE(std::abs(double(p.cos_fi) - p.P / power), tolerance);

        // Each polar form, turned back with the double library's cos and
        // sin, gives the rectangular value.
        const struct { const char* name; complex_value z; polar_value polar; } forms[] = {
            {"Z2", z.Z2, p.Z2_polar}, {"Zekv", s.Zekv, p.Zekv_polar}, {"I1", s.I1, p.I1_polar},
            {"I3", s.I3, p.I3_polar}, {"Iab", s.Iab, p.Iab_polar}, {"U5", p.U5, p.U5_polar},
        };
        for (const auto& form : forms) {
            SCOPED_TRACE(form.name);
            complex back = std::polar(double(form.polar.modulus), form.polar.angle * pi / 180);
            EXPECT_LE(std::abs(back - c(form.z)), tolerance * std::abs(c(form.z)));
        }
    }
}

}  // namespace
