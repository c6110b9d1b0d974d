#pragma once
// Variants of the exercise for a class, drawn from a grid of values by a
// generator of the program's own, so that a seed gives the same variants
// on every platform and in the browser.

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "exercise_solution.h"
#include "network_row.h"
#include "zadaci_options.h"

// SplitMix64 (Steele, Lea and Flood, 2014): the state advances by
// 0x9E3779B97F4A7C15; the output is the new state z mixed as
// z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9, z = (z ^ z >> 27) *
// 0x94D049BB133111EB, z ^ z >> 31, all modulo 2^64. The seed is the
// first state.
struct random_source {
    std::uint64_t state = 0;
};
std::uint64_t next_random(random_source& r);

// An index from 0 to n - 1 (n at least 1), each equally likely: outputs
// below 2^64 mod n are drawn again, and the one kept is taken mod n.
std::uint64_t random_below(random_source& r, std::uint64_t n);


struct variant_drawing {
    random_source random;
    // Every variant drawn so far, as its ten grid values.
    std::set<std::array<long long, 10>> drawn;
    long made = 0;
};

// Tries after which drawing gives up: the grid has no more variants the
// rules accept.
const int tries_per_variant = 1000;

// Draws the next variant: the ten parts in the order Z1re, Z1im, ... Z5im,
// each an index into its grid by random_below. A draw is refused, and the
// next one taken, when a quantity of the exercise is NaN or infinite, when
// Z2 and Z3, or Z235 and Z4, nearly resonate, or when it repeats an earlier
// variant. Fills row (its number, and cells: the id V01, ... then the ten
// entries' texts) and e. False after tries_per_variant refusals in a row.
bool draw_variant(const zadaci_options& o, variant_drawing& d, network_row& row, exercise_solution& e);

// The id of variant number n (from 1) among count: "V" and n with at least
// two digits, as many as count has.
std::string variant_id(long n, long count);
