#pragma once
// The network as one line of text: elements Zk, Rk, Lk and Ck (k from 1
// to 99), "+" for series, "||" for parallel, parentheses. "||" binds
// tighter than "+": Z1 + Z2 || Z3 is Z1 in series with the pair.

#include <string>

#include "network_tree.h"

const std::size_t longest_network_line = 10000;

// What went wrong, and where: a column counted from 1 in the line the
// text stands in (0 where the message concerns the whole text).
struct line_error {
    std::string message;
    std::size_t column = 0;
};

// Reads text into t. A chain A + B + C is one series step of three parts;
// parentheses always make a step of their own; A || B || C is (A || B) || C.
// Returns false with the first error, t then undefined. The nesting of
// parentheses is held in an array, never on the machine's stack, so any
// depth within the length limit is read. first_column is the column of
// text's first character in its line, for the messages.
bool read_network_line(const std::string& text, network_tree& t, line_error& error, std::size_t first_column = 1);
