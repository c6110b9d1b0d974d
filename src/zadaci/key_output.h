#pragma once
// Where acnet-zadaci's file goes, and the writer of its format: shared by
// the exercise's tables and variants and those of any network.

#include <cstdio>
#include <string>
#include <vector>

#include "choices.h"
#include "network_key.h"
#include "table_writers.h"
#include "zadaci_options.h"

// Files are written byte for byte on every platform: no "\r" is added
// before "\n" on Windows, where text mode would.
void binary_mode(std::FILE* f);

// Where the output goes: standard output, or a temporary file beside the
// one named, renamed to it only when everything was written.
struct output_target {
    std::FILE* file = nullptr;
    std::string path;
    std::string temporary;
    std::string pending;
    bool failed = false;
};

// Opens o.output's temporary file, or takes standard output; false, with
// the message, when the file cannot be made.
bool open_output(const zadaci_options& o, output_target& t);

// Writes what is pending once enough has gathered, or at the end.
void write_pending(output_target& t, bool all);

// Finishes the output: everything written and, for a file, renamed into
// place. keep is false when nothing may be written (a bad header): the
// temporary file goes. False, with the message, when writing failed.
bool close_output(output_target& t, bool keep);

// The writer of the chosen format; the sheet keeps its key till the end.
struct table_writer {
    table_format format;
    sheet_key key;
    slip_plan plan;  // with multiple choice
};

void write_start(table_writer& w, std::string& out, const std::vector<std::string>& cell_names,
                 const std::vector<std::string>& quantity_names, const zadaci_options& o);
void write_end(table_writer& w, std::string& out, const zadaci_options& o);

// Writes one network's key; false, with the message naming line, when it
// could not be written (a quiz question with a value that is not finite).
bool answer(table_writer& w, output_target& t, long line, const network_key& k, const zadaci_options& o);
