#pragma once
// A number as a network's description writes it: a plain decimal with a
// point or a comma, an optional sign and exponent, and at most one SI
// prefix right after it (20m, 100u, 4,7k).

#include <string>

#include "real.h"

enum class quantity_reading { number, not_a_number, unknown_prefix, out_of_range };

// Reads the whole of text (no white space around it). Its Real is the one
// nearest the exact decimal value with the prefix applied, rounded once.
// The prefixes: p n u (or the micro sign, or the Greek mu, in UTF-8) m k M.
// A value beyond the Real range is out_of_range; x is set only for number.
quantity_reading read_quantity(const std::string& text, Real& x);

