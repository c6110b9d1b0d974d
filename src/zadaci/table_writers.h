#pragma once
// The four files acnet-zadaci writes, one writer a format. Each appends to
// out; the caller writes it away. Every number is the value the program
// computed, rounded once to the chosen decimals (decimal_text).

#include <string>
#include <vector>

#include "choices.h"
#include "network_key.h"
#include "zadaci_options.h"

// The plain CSV (RFC 4180, ',' and '.', "\r\n") and the one for a
// Croatian spreadsheet (a UTF-8 byte order mark, ';' and ',', "\r\n"): the
// input's columns, then every quantity, one column each.
void write_csv_header(std::string& out, const std::vector<std::string>& cell_names,
                      const std::vector<std::string>& quantity_names, table_format format);
void write_csv_row(std::string& out, const network_key& k, const zadaci_options& o);

// A Moodle XML quiz: a category, then one Cloze question a network, with
// the network drawn (an SVG file the question carries), its values and a
// NUMERICAL blank for each asked value, tolerance one unit of the last
// decimal. A question whose asked values are not all finite cannot be
// graded: false, and nothing is written for it.
void write_quiz_start(std::string& out, const zadaci_options& o);
bool write_quiz_question(std::string& out, const network_key& k, const zadaci_options& o);
void write_quiz_end(std::string& out);

// With multiple choice: a Moodle multichoice question for each asked
// value of the network instead (single answer, shuffled by Moodle), the
// right choice first with fraction 100, then the wrong ones with 0, each
// with its feedback. False, as above, for a value that is not finite.
bool write_choice_questions(std::string& out, const network_key& k, const std::vector<slip_source>& sources,
                            const zadaci_options& o);

// The printable sheet (A4): a page a network with its name, the network
// drawn, its values and the questions; then the answer key, a compact
// table a network. The key is kept until the end.
struct sheet_key {
    const std::vector<std::string>* names = nullptr;
    std::vector<std::string> labels;
    std::vector<Real> values;  // the asked values, network after network
    // With multiple choice: each question's right choice, its letter with
    // its text ("c) 12.21 + -6.67i"), network after network.
    std::vector<std::string> letters;
};
void write_sheet_start(std::string& out);
// With multiple choice (sources given), each question offers its choices
// lettered a), b), ... in an order drawn from the network's number: the
// generator's seed is o.seed + number * 0x9E3779B97F4A7C15, modulo 2^64,
// one Fisher-Yates shuffle a question, in the order asked.
// False, and nothing written, where with multiple choice an asked value is
// not finite.
bool write_sheet_page(std::string& out, const network_key& k, const zadaci_options& o, sheet_key& key,
                      long number, const std::vector<slip_source>* sources);
void write_sheet_end(std::string& out, const sheet_key& key, const zadaci_options& o);
