#pragma once
// The network drawn from its tree, with no hints: the source at the left,
// a series step left to right, a parallel pair's branches stacked between
// two rails, each element a box holding its name and, where given, its
// value. A box layout in whole units of 10 pixels: a series step is as
// wide as its parts together, a pair as high as its two branches, so no
// two boxes overlap and no wires cross, for any network.

#include <string>

#include "network_description.h"

// A self-contained SVG picture (no style sheet needed), to stand inline in
// HTML or, after an XML declaration, as a file of its own; a network with
// nodes drawn as node_svg.h says. Each element's
// box is a rect with the attribute data-element="R2", its text inside it.
// Its size in pixels, when asked for.
std::string network_svg(const network_description& d, int* width = nullptr, int* height = nullptr);

// What the picture shows, for its alternative text: the network line,
// fully parenthesised, and the source.
std::string network_svg_description(const network_description& d);
