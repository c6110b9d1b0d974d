#include "run_program.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The programs this tree built, unless the build names none.
#ifndef ACNET_PATH
#define ACNET_PATH "acnet"
#endif
#ifndef ACNET_FAZORI_PATH
#define ACNET_FAZORI_PATH "acnet-fazori"
#endif
#ifndef ACNET_ZADACI_PATH
#define ACNET_ZADACI_PATH "acnet-zadaci"
#endif
#ifndef ACNET_PROVJERA_PATH
#define ACNET_PROVJERA_PATH "acnet-provjera"
#endif
#ifndef ACNET_MREZA_PATH
#define ACNET_MREZA_PATH "acnet-mreza"
#endif

namespace {

// ACNET_RUNNER's words, then the program the variable names, or the built one.
std::vector<std::string> command_for(const char* binary_variable, const char* built)
{
    std::vector<std::string> command;
    if (const char* runner = std::getenv("ACNET_RUNNER")) {
        std::istringstream words(runner);
        for (std::string word; words >> word;)
            command.push_back(word);
    }
    const char* binary = std::getenv(binary_variable);
    command.push_back(binary != nullptr && *binary != '\0' ? binary : built);
    return command;
}

}  // namespace

std::vector<std::string> acnet_command()
{
    return command_for("ACNET_BINARY", ACNET_PATH);
}

std::vector<std::string> fazori_command()
{
    return command_for("ACNET_FAZORI_BINARY", ACNET_FAZORI_PATH);
}

std::vector<std::string> zadaci_command()
{
    return command_for("ACNET_ZADACI_BINARY", ACNET_ZADACI_PATH);
}

std::vector<std::string> provjera_command()
{
    return command_for("ACNET_PROVJERA_BINARY", ACNET_PROVJERA_PATH);
}

std::vector<std::string> mreza_command()
{
    return command_for("ACNET_MREZA_BINARY", ACNET_MREZA_PATH);
}

void exec_command(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

namespace {

void append_available(int& fd, std::string& to)
{
    char chunk[4096];
    ssize_t n = read(fd, chunk, sizeof chunk);
    if (n > 0) {
        to.append(chunk, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
        close(fd);
        fd = -1;
    }
}

}  // namespace

run_result run_program(const std::vector<std::string>& command, const std::string& input,
                       stderr_goes errors, int timeout_seconds, stdout_goes output,
                       long file_size_limit)
{
    // A program that exits before reading all its input must not kill us.
    std::signal(SIGPIPE, SIG_IGN);

    char file_name[] = "/tmp/acnet-output-XXXXXX";
    int file = -1;
    if (output == stdout_goes::size_limited_file && (file = mkstemp(file_name)) < 0)
        std::abort();

    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0)
        std::abort();
    pid_t child = fork();
    if (child < 0)
        std::abort();
    if (child == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(errors == stderr_goes::apart ? err[1] : out[1], STDERR_FILENO);
        if (output == stdout_goes::pipe)
            dup2(out[1], STDOUT_FILENO);
        else if (output == stdout_goes::full_device)
            dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        else if (output == stdout_goes::size_limited_file) {
            // Past the limit a write fails with EFBIG instead of raising
            // SIGXFSZ, which an ignored signal stays across exec.
            rlimit limit{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
            dup2(file, STDOUT_FILENO);
            close(file);
        } else
            close(STDOUT_FILENO);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            close(fd);
        exec_command(command);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);

    run_result result;
    int to_child = in[1], from_out = out[0], from_err = err[0];
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    size_t written = 0;
    if (input.empty()) {
        close(to_child);
        to_child = -1;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    while (from_out >= 0 || from_err >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd fds[3] = {{to_child, POLLOUT, 0}, {from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
        if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR)
            std::abort();
        if (to_child >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(to_child, input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR))
            append_available(from_out, result.out);
        if (fds[2].revents & (POLLIN | POLLHUP | POLLERR))
            append_available(from_err, result.err);
    }
    for (int fd : {to_child, from_out, from_err})
        if (fd >= 0)
            close(fd);

    int wait_status = 0;
    while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(wait_status))
        result.status = WEXITSTATUS(wait_status);
    else if (WIFSIGNALED(wait_status))
        result.signal = WTERMSIG(wait_status);
    if (file >= 0) {
        char chunk[4096];
        ssize_t n;
        while ((n = pread(file, chunk, sizeof chunk, static_cast<off_t>(result.out.size()))) > 0)
            result.out.append(chunk, static_cast<size_t>(n));
        close(file);
        unlink(file_name);
    }
    return result;
}

std::string with_crlf(const std::string& text)
{
    std::string converted;
    for (char c : text)
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return converted;
}

std::string as_written(const std::string& text)
{
    const char* ends = std::getenv("ACNET_LINE_ENDS");
    return ends != nullptr && std::string(ends) == "crlf" ? with_crlf(text) : text;
}

testing::AssertionResult same_text(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return testing::AssertionSuccess();
    std::istringstream e(expected), a(actual);
    std::string el, al;
    for (int line = 1;; ++line) {
        bool more_e = static_cast<bool>(std::getline(e, el));
        bool more_a = static_cast<bool>(std::getline(a, al));
        if (!more_e && !more_a)
            // Only the final line end differs.
            return testing::AssertionFailure()
                   << "texts differ in their last line end\nexpected:\n"
                   << expected << "\nactual:\n"
                   << actual;
        if (!more_e || !more_a || el != al)
            return testing::AssertionFailure()
                   << "first difference at line " << line << "\nexpected: "
                   << (more_e ? "\"" + el + "\"" : "(end of text)")
                   << "\nactual:   " << (more_a ? "\"" + al + "\"" : "(end of text)");
    }
}
