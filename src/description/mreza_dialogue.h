#pragma once
// The network asked for at a terminal: the line, then each element's value
// in the order the elements appear, then f where an L or a C needs it.

#include "network_description.h"

// Asks for and reads the whole description from standard input. At a
// terminal a slip gets its message and the same question again; elsewhere
// its message ends the reading. False when the input ends or a slip ends
// it (the message is written).
bool ask_for_network(network_description& d, bool terminal);

// Asks first whether the network is one line or elements with nodes, then
// for it: the line and its values as ask_for_network does, or each element
// line until an empty one, then f where an L or a C needs it; the graph is
// checked at the end. The same rules for a slip.
bool ask_for_any_network(network_description& d, bool terminal);

// Reads each element's value, in the order the elements appear (a Z's real
// part, then its imaginary part; an R, L or C one number), then f where
// needed and not given yet, as numbers apart by white space; prompts each
// when prompt is set.
// The same rules for a slip as ask_for_network.
bool read_element_values(network_description& d, bool terminal, bool prompt);
