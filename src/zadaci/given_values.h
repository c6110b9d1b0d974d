#pragma once
// What the keys of any network, in either form of its description, share:
// a table's value columns found in its header, a value cell read, and a
// given value as a question shows it.

#include <string>
#include <vector>

#include "description_parts.h"
#include "network_key.h"
#include "network_tree.h"
#include "variants.h"
#include "zadaci_options.h"

// Which of names each header cell is (-1: a cell carried as text). False,
// with a message for each, where a name heads two columns.
bool find_value_columns(const std::vector<std::string>& header, const std::vector<std::string>& names, long line,
                        std::vector<int>& column_of);

// A value cell read by the description's number rule; in a ';' table the
// comma is the decimal separator and a point, which stands only between
// thousands there, is refused. False with the message after the column's
// name.
bool read_value_cell(const std::string& cell, char separator, Real& x, std::string& message);

// The limits of an R's, L's or C's value: false with the message.
bool amount_allowed(element_kind kind, Real x, std::string& message);

// A Z's part from a table: the value, which then shows as rectangular
// parts, and its text.
void set_impedance_part(complex_value& z, value_text& written, bool re, Real x, const std::string& text);

// A passive element's given value as a question shows it: "5 + 5i" and
// " &#937;", "20" and " mH".
given_value passive_given(element_kind kind, const std::string& name, const value_text& v);

// The frequency as a question shows it: "50" and " Hz".
given_value frequency_given(const std::string& text);

// A table row's key cells: each value cell as the number its column holds
// (value_of, by known column) at the key's decimals, the other cells
// carried; the label the carried texts joined, or "redak N".
void table_key_cells(const std::vector<std::string>& cells, const std::vector<int>& column_of, long line,
                     int decimals, const std::vector<Real>& value_of, network_key& k);

// Draws one passive element's value as a variant draws it: a Z's real and
// then imaginary part from --re and --im, an R, L or C from its kind's
// range (written with its MIN's prefix), each an index by random_below.
// Appends the grid units drawn, sets the text and the Reals read from it:
// Z for a Z, amount for the others.
void draw_passive_value(const zadaci_options& o, element_kind kind, random_source& random,
                        std::vector<long long>& units, value_text& text, complex_value& Z, Real& amount);
