#pragma once
// What every format writes of one network, whatever its shape: the cells it
// came with, what a question shows of it (its drawing, its given values,
// its source), and every quantity by name. The exercise's rows and the
// rows of any network described for acnet-mreza are both turned into one.

#include <string>
#include <vector>

#include "real.h"
#include "slip_values.h"

// A given value as a question shows it: "Z1", "5 + 5i" and " &#937;";
// "L2", "20" and " mH". The text is plain (the writer escapes it); the unit
// is markup already, a constant of the program's.
struct given_value {
    std::string name;
    std::string text;
    std::string unit_html;
};

struct network_key {
    // The row's name: its own text cells joined, its variant id, or
    // "redak N".
    std::string label;
    // The cells to carry into the CSV outputs, and which of them are
    // numbers (written with the spreadsheet's decimal comma where it wants
    // one; a number cell's text has a decimal point).
    std::vector<std::string> cells;
    std::vector<bool> number_cell;
    // What a question shows: the network drawn (an SVG picture, its size
    // and its alternative text), the source in a sentence, the given values.
    std::string svg, svg_description;
    int svg_width = 0, svg_height = 0;
    std::string source_sentence;  // "Izvor: 220 V pod kutem 0 stupnjeva."
    std::string given_heading;    // before the values in a quiz: "Impedancije:"
    std::vector<given_value> given;
    // Every quantity: names shared by the table's rows, a value each.
    const std::vector<std::string>* names = nullptr;
    std::vector<Real> values;
    // With multiple choice: each asked quantity's slip values, in the
    // order of the asked list.
    std::vector<slip_values> slips;
};
