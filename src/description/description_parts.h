#pragma once
// What both forms of a description share: a value as written, and a
// message with its place.

#include <string>

// An element's value as written, for the drawing and the keys: a Z's two
// numbers (re and im, or modulus and angle), an R's, L's or C's one.
struct value_text {
    std::string first, second;
    bool polar = false;
};

// A message for the user: the text after "Greska: ", and, for a place in a
// line, that line and the column (counted from 1) a caret points at.
struct description_error {
    std::string message;
    int line = 0;               // 0 when no one line is at fault, or the
                                // dialogue's one line is
    std::size_t column = 0;     // 0 when the whole line is
    std::string line_text;
};
