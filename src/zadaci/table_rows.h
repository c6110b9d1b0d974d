#pragma once
// A table's rows as acnet-zadaci takes them, for the exercise and for any
// network alike: the file opened, the header read, each row read with the
// message its fault gets, one bad row never costing the others.

#include <string>
#include <vector>

#include "csv_reader.h"

// Opens input (a path, or "-" for standard input) into r and reads the
// header's fields. False, with the message, when the file cannot be opened
// or holds no header; r is closed then.
bool open_table(const std::string& input, csv_reader& r, std::vector<std::string>& header, long& line);

enum class row_outcome { row, skipped, end };

// Reads the next row into cells. A row that cannot be read gets its message
// (its line, and why: an unclosed quote, too long, another count of fields
// than the header's), sets status to 1 and is skipped; the end of the
// table, or a failed read (with its message), is the end.
row_outcome next_row(csv_reader& r, std::vector<std::string>& cells, long& line, std::size_t fields, int& status);

// Closes the table unless it is standard input.
void close_table(csv_reader& r);
