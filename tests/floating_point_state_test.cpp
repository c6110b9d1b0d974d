// Whatever floating-point state the process inherited, the calculator's
// set-up restores the one its digits depend on.

#include <cfenv>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "floating_point_state.h"
#include "network_solution.h"
#include "worked_examples.h"

namespace {

// The x87 precision control: 0 is 24 bits, 2 is 53 bits, 3 is 64 bits. A
// parent process or a C runtime's start-up code may leave either of the
// shorter ones; nothing in the standard library sets them.
void set_x87_precision(unsigned control)
{
#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
    unsigned short word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    word = static_cast<unsigned short>((word & ~0x300u) | (control << 8));
    __asm__ volatile("fldcw %0" : : "m"(word));
#else
    (void)control;
#endif
}

// What the two report writers print for s, taken from standard output.
std::string printed_report(const network_solution& s)
{
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    std::FILE* file = std::tmpfile();
    dup2(fileno(file), STDOUT_FILENO);
    print_reduction_report(s);
    print_current_report(s);
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);

    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST(FloatingPointState, SetUpOverridesAWrongInheritedState)
{
    struct inherited {
        const char* name;
        unsigned x87_precision;
        int rounding;
    };
    const inherited rows[] = {
        {"53-bit precision, rounding toward zero", 2, FE_TOWARDZERO},
        {"24-bit precision, rounding to nearest", 0, FE_TONEAREST},
        {"53-bit precision, rounding upward", 2, FE_UPWARD},
        {"64-bit precision, rounding downward", 3, FE_DOWNWARD},
    };
    for (const inherited& row : rows) {
        SCOPED_TRACE(row.name);
        std::fesetround(row.rounding);
        set_x87_precision(row.x87_precision);

        set_floating_point_state();
        impedance_set z{{5, 5}, {10, -20}, {8, 6}, {15, 0}, {3, 4}};
        network_solution s;
        reduce_network(z, s);
        distribute_currents(z, s);
        EXPECT_EQ(worked::report_B, printed_report(s));
    }
    set_floating_point_state();
}

}  // namespace
