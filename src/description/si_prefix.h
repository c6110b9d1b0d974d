#pragma once
// The SI prefixes a value may carry, one table for reading and for writing,
// in every program: p n u m k M, and for micro also the micro sign and the
// Greek mu in UTF-8, which are written back as u (the texts stay ASCII).

#include <string>

// The power of ten of the prefix that is the whole of text, or false.
bool prefix_power(const std::string& text, int& power);

// A number's text apart from the prefix at its end: "20m" gives "20", -3
// and "m"; "100\xC2\xB5" gives "100", -6 and "u"; "10" gives "10", 0 and "".
// A prefix alone ("m") is no number with a prefix: it stays as it is.
void split_prefix(const std::string& text, std::string& number, int& power, std::string& letter);

// The letter of a power of ten ("m" for -3), "" for 0 or a power without one.
const char* prefix_letter(int power);
