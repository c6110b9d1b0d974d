#pragma once
// A network as a SPICE netlist for an AC analysis at its one frequency, so
// that a student can rerun it in a simulator.

#include <string>

#include "node_network.h"

// The netlist: a title line, each element as a SPICE element with a 0 V
// source in series (VI2 for R2) whose current is the element's from a to
// b; a Z as a resistor and an inductor or capacitor of its reactance at f;
// E as "V a b DC 0 AC mag phase" (ngspice reports its current from + to -
// inside it, the negation of Ik), J as "I a b DC 0 AC mag phase"; then
// ".ac lin 1 f f" (1 Hz where there is no f) and ".end". Values are
// "%.9e" of the stored Real, never SPICE's suffixes, whose M means milli.
// A series-parallel network's inner nodes are numbered from 2 on.
std::string spice_netlist(const node_network& n, const std::string& title);
