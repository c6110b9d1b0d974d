#pragma once
// A network's description: one "key: value" a line, "#" starting a
// comment.
//
//   mreza: Z1 + Z4 || (Z5 + Z2 || Z3)
//   Z1: 5 5          (re im, ohms)    Z2: 10 < 30   (modulus < angle)
//   R3: 10           (ohms)           L4: 20m       (henries)
//   C5: 100u         (farads)         f: 50         (hertz)
//   izvor: 220 < 0   (volts, degrees; 220 when left out)

#include <string>
#include <vector>

#include "description_parts.h"
#include "network_tree.h"
#include "node_description.h"

struct network_description {
    std::string line;            // the network line as written
    network_tree tree;
    network_values values;
    std::vector<value_text> text;  // by node, elements only
    bool has_f = false;
    std::string f_text;
    value_text source_text;      // empty when the source was left out
    Real U_modulus = 220, U_angle = 0;  // the source as read
    // A network with nodes instead: then nothing above is filled.
    bool has_nodes = false;
    node_description nodes;
};

// The whole message: "Greska: redak 1, stupac 14: ocekujem ')'", then the
// line and a caret under the place, each line ending in "\n".
std::string error_text(const description_error& e);

// Whether the network needs a frequency: it has an L or a C.
bool needs_frequency(const network_tree& t);

// Reads a whole description. False with the first error. Without
// values_required, elements may be left without a value (to be read
// after it, as acnet-provjera does); those given are read and checked.
// With given_line, the network is that line, not a "mreza:" line of the
// content (which then must have none), and its messages count columns in
// it, with no line number. Without nodes_allowed, a network with nodes is
// refused with a message: the program takes the series-parallel form alone.
bool read_description(const std::string& content, network_description& d, description_error& error,
                      bool values_required = true, const std::string* given_line = nullptr,
                      bool nodes_allowed = false);

// Reads the description in the file at path ("-" for standard input) as
// read_description does. False, with its message on standard error, when
// the file cannot be opened or read, is over a million bytes, or does not
// read.
bool read_description_file(const std::string& path, network_description& d, bool values_required = true,
                           const std::string* given_line = nullptr, bool nodes_allowed = false);

// Reads one element's value, as a line of a description or the dialogue
// gives it: a Z takes "re im" or "M < KUT", an R, L or C one number, with
// the limits of its kind. False with the message (without a line).
bool read_element_value(const network_node& n, const std::string& text, complex_value& impedance, Real& amount,
                        value_text& written, std::string& message);

// Reads the frequency, which must be above 0.
bool read_frequency(const std::string& text, Real& f, std::string& message);

// Checks that every element has its value and f is there where needed;
// false with the message of the first that is not.
bool check_complete(const network_description& d, const std::vector<bool>& given, description_error& error);
