#include "floating_point_state.h"

#include <cfenv>

namespace {

// The x87 control word: precision control at the full 64-bit significand
// (bits 8-9 set), round to nearest (bits 10-11 clear), all six exceptions
// masked (bits 0-5 set). The C library has no standard way to set the
// precision, and some start-up code leaves it at 53 bits (32-bit Windows
// runtimes) or lets a parent process choose it; GCC and Clang on every x86
// target take this instruction.
void set_x87_control_word()
{
#if (defined(__i386__) || defined(__x86_64__)) && (defined(__GNUC__) || defined(__clang__))
    const unsigned short word = 0x037f;
    __asm__ volatile("fldcw %0" : : "m"(word));
#endif
}

}  // namespace

void set_floating_point_state()
{
    // The default environment: round to nearest, exceptions masked, and on
    // x86 no flush-to-zero for the SSE float and double operations.
    std::fesetenv(FE_DFL_ENV);
    set_x87_control_word();
}
