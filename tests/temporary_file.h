#pragma once
// A text in a file of its own under /tmp, removed at the end of its scope:
// a network's description, as a teacher or a student saves one.

#include <cstdio>
#include <string>

#include <unistd.h>

struct temporary_file {
    std::string path;
    explicit temporary_file(const std::string& text)
    {
        char name[] = "/tmp/acnet-testXXXXXX";
        const int fd = mkstemp(name);
        path = name;
        if (fd >= 0) {
            const ssize_t written = write(fd, text.data(), text.size());
            (void)written;
            close(fd);
        }
    }
    ~temporary_file() { std::remove(path.c_str()); }
    temporary_file(const temporary_file&) = delete;
    temporary_file& operator=(const temporary_file&) = delete;
};
