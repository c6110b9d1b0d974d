#pragma once
// Runs acnet as a separate process, the way a user or a pipe would.

#include <string>
#include <vector>

#include <gtest/gtest.h>

struct run_result {
    std::string out;   // standard output
    std::string err;   // standard error
    int status = -1;   // exit status, or -1 when killed by a signal
    int signal = 0;    // the signal that ended it, if any
    bool timed_out = false;
};

// The command that runs acnet: ACNET_RUNNER's words (for an emulator), then
// ACNET_BINARY, or the acnet this tree built.
std::vector<std::string> acnet_command();

// The same for acnet-fazori: ACNET_RUNNER's words, then ACNET_FAZORI_BINARY,
// or the acnet-fazori this tree built.
std::vector<std::string> fazori_command();

// The same for acnet-zadaci: ACNET_RUNNER's words, then ACNET_ZADACI_BINARY,
// or the acnet-zadaci this tree built.
std::vector<std::string> zadaci_command();

// The same for acnet-provjera: ACNET_RUNNER's words, then
// ACNET_PROVJERA_BINARY, or the acnet-provjera this tree built.
std::vector<std::string> provjera_command();

// The same for acnet-mreza: ACNET_RUNNER's words, then ACNET_MREZA_BINARY,
// or the acnet-mreza this tree built.
std::vector<std::string> mreza_command();

// In a forked child: replaces the process with command, or exits with 127
// when it cannot be started.
[[noreturn]] void exec_command(const std::vector<std::string>& command);

enum class stderr_goes { apart, with_stdout };

// Where standard output goes: a pipe the test reads, a device where every
// write fails as on a full disk, nowhere (the descriptor closed), or a file
// that may not grow past a limit (writes past it fail, as on a full quota).
enum class stdout_goes { pipe, full_device, closed, size_limited_file };

// Runs command with input on standard input (then closed), collecting both
// output streams, or with_stdout both into out, as a terminal or "2>&1"
// would show them. A run past timeout_seconds is killed. For a size-limited
// file, out is what the file holds afterwards.
run_result run_program(const std::vector<std::string>& command, const std::string& input,
                       stderr_goes errors = stderr_goes::apart, int timeout_seconds = 30,
                       stdout_goes output = stdout_goes::pipe, long file_size_limit = 0);

// The text with each "\n" turned into "\r\n", as a terminal shows it and
// as a Windows program in text mode writes it.
std::string with_crlf(const std::string& text);

// The text as the program under test writes it: with "\r\n" line ends when
// ACNET_LINE_ENDS is "crlf" (a Windows program writes text mode), as it is
// otherwise.
std::string as_written(const std::string& text);

// Success when the texts are equal; otherwise names the first differing
// line (1-based) and shows both versions of it.
testing::AssertionResult same_text(const std::string& expected, const std::string& actual);
