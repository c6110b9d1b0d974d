#pragma once
// The numbers of a grid of variants: the values a drawn variant's parts are
// taken from, read as typed on the command line and written back, each an
// exact decimal held as an integer count of a power of ten.

#include <string>

// A grid value as typed: an optional sign, digits, and up to six decimals
// after a point; at most a million in size. Held as digits and a count of
// decimals until every value of the grid is known.
struct grid_number {
    long long units = 0;  // the value times 10^decimals
    int decimals = 0;
};

// A grid value: an optional sign, digits, up to six decimals after a point,
// at most a million in size.
bool read_grid_number(const std::string& text, grid_number& n);

// n as a count of 10^-decimals (decimals at least n's own).
long long scaled(const grid_number& n, int decimals);

// MIN:MAX, each a grid value.
bool read_range(const std::string& text, grid_number& low, grid_number& high);

// The values an R, an L or a C of a drawn variant is taken from: low,
// low + step, ... up to high, each an integer count of 10^exponent, written
// with the SI prefix of the range's MIN (10^prefix_power): 20m, 4,7k.
struct prefixed_grid {
    long long low = 0, high = 0, step = 0;
    int exponent = 0;
    int prefix_power = 0;
};

// A grid value of an R, L or C as typed: an optional sign, digits, up to
// nine decimals after a point or a comma, and at most one SI prefix. Gives
// it as units * 10^exponent, and the prefix's power.
bool read_prefixed_number(const std::string& text, long long& units, int& exponent, int& prefix_power);

// MIN:MAX and the step, each with its own prefix, on one scale: the
// smallest exponent of the three; the values are written with MIN's prefix.
bool read_prefixed_grid(const std::string& range, const std::string& step, prefixed_grid& g);

// The exact decimal text of units * 10^-decimals, without trailing zeros:
// "7.5", "-20", "0".
std::string grid_text(long long units, int decimals);

// A grid value written with its grid's prefix: "20m", "4.7k".
std::string prefixed_text(long long units, const prefixed_grid& g);
