#pragma once
// The pieces both forms of a description read with: its "key: value"
// lines, their words, and one number with the message a slip gets.

#include <string>
#include <vector>

#include "network_description.h"

struct key_line {
    int number = 0;
    std::string text;              // the whole line, without its line end
    std::string key, value;
    std::size_t value_column = 0;  // where value starts, counted from 1
};

// The lines that are not empty or comments, a byte order mark and "\r"
// line ends left out. False with the message of a line without ':'.
bool split_key_lines(const std::string& content, std::vector<key_line>& lines, description_error& error);

// A word of a line and its column, counted from 1.
struct placed_word {
    std::string text;
    std::size_t column = 0;
};

// The white-space separated words of text, first_column the column of its
// first character.
std::vector<placed_word> placed_words(const std::string& text, std::size_t first_column = 1);
std::vector<std::string> words(const std::string& text);

// "M < KUT" or, where plain is allowed, "re im" (two) or one number alone.
// Gives the two texts and whether they are a polar form; count is how many
// numbers were written. False where a side of "<" is not one word.
bool split_pair(const std::string& text, value_text& written, int& count);

// One number of a value; false with the message a slip gets.
bool read_one(const std::string& text, Real& x, std::string& message);

// An element's key: a letter of letters and a number 1 to 99 without a
// leading zero; kind is the letter's place in letters.
bool element_key(const std::string& key, const std::string& letters, int& kind, int& number);

// A node's number: 0 to 99 without a leading zero.
bool read_node_number(const std::string& text, int& node);

// A "f:" line, in either form: refused when f stands in an earlier line
// (f_line, 0 for none) or does not read; else f, has_f, f_text and f_line
// are set.
bool read_f_line(const key_line& l, int& f_line, Real& f, bool& has_f, std::string& f_text,
                 description_error& error);
