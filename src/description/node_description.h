#pragma once
// A network with nodes as a description gives it, one element a line:
//
//   R2: 1 2 10       L3: 2 0 20m      C4: 2 0 100u     (ohms, henries, farads)
//   Z5: 1 3 5 5      Z5: 1 3 7,07 < 45                 (re im, or modulus < angle)
//   E1: 1 0 220 < 0  (volts, node 1 its + terminal)    J6: 0 3 2 < 90 (amperes, into 3)
//   f: 50            thevenin: R5  or  thevenin: 2 3   superpozicija: da

#include <string>
#include <vector>

#include "description_parts.h"
#include "node_network.h"

struct key_line;

// Where an element stands in the description, for the messages.
struct element_place {
    int line = 0;
    std::string text;
    std::size_t a_column = 0, b_column = 0, value_column = 0;
};

struct node_description {
    node_network network;
    std::vector<value_text> text;       // by element, its value as written
    std::vector<element_place> places;  // by element
    bool has_f = false;
    std::string f_text;
    std::string thevenin_text;          // as written: "R5" or "2 3"
    element_place thevenin_place;
};

// Whether the lines are a network with nodes: no "mreza:" line, and an
// E or J element, a "thevenin:" or "superpozicija:" line, or an element
// written with two nodes and a value.
bool is_node_form(const std::vector<key_line>& lines);

// Reads the lines and checks the network on its graph. False with the
// first error: reading errors first, then the graph's.
bool read_node_description(const std::vector<key_line>& lines, node_description& d, description_error& error);

// One element's line, as a description or the dialogue gives it: read and
// added to d; false with the message and its place. A number used already
// is refused.
bool add_element_line(const key_line& l, node_description& d, description_error& error);

// Once every element is in: orders them by number, finds the nodes, and
// checks f and the graph. False with the first error.
bool finish_node_description(node_description& d, description_error& error);

// Whether the network needs a frequency: it has an L or a C.
bool needs_frequency(const node_network& n);

// Reads "R5" or "2 3" (an option's or a line's text) as the terminals of
// Thevenin's equivalent and checks them on the graph; message without a
// place.
bool read_thevenin(const std::string& text, node_description& d, std::string& message);
