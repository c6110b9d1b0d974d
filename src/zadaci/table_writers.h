#pragma once
// The four files acnet-zadaci writes, one writer a format. Each appends to
// out; the caller writes it away. Every number is the value the program
// computed, rounded once to the chosen decimals (decimal_text).

#include <string>
#include <vector>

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

// The printable sheet (A4): a page a network with its name, the network
// drawn, its values and the questions; then the answer key, a compact
// table a network. The key is kept until the end.
struct sheet_key {
    const std::vector<std::string>* names = nullptr;
    std::vector<std::string> labels;
    std::vector<Real> values;  // the asked values, network after network
};
void write_sheet_start(std::string& out);
void write_sheet_page(std::string& out, const network_key& k, const zadaci_options& o, sheet_key& key);
void write_sheet_end(std::string& out, const sheet_key& key, const zadaci_options& o);
