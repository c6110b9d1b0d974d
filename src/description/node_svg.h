#pragma once
// A network with nodes drawn with no hints. Node 0 is a ground rail at the
// bottom; every other node a horizontal wire on a track of its own, or
// several nodes on one track as a chain joined by the elements between
// them (a ladder's series elements along the top); every other element
// stands upright in a column of its own, its box in the gap below its
// upper node's track. Tracks are 9 units apart, columns side by side, so
// no two boxes overlap, no wire runs through a box, and wires that cross
// do so at no node. doc/mreza.md gives the rule step by step.

#include <string>

#include "node_description.h"

// A self-contained SVG picture, as the series-parallel drawing's: each
// element's box a rect with data-element="R2", each node's number a text
// with data-node="2" ending 3 pixels left of the node's wire, 4 above it.
std::string node_network_svg(const node_description& d, int* width = nullptr, int* height = nullptr);

// What the picture shows, for its alternative text: every element with
// its nodes and its value.
std::string node_network_svg_description(const node_description& d);
