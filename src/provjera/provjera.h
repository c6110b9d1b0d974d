#pragma once
// acnet-provjera: a student's own results checked step by step.

#include <string>
#include <vector>

#include "network_checks.h"
#include "student_work.h"

// One whole run: acnet's banner and ten prompts, then the student's
// results one a line, then a verdict a result in the exercise's order and
// the first wrong step. With --mreza FILE, any network: its elements'
// values asked for as acnet-mreza asks for them, then the results by the
// general names, judged in the network's order. Returns the exit status: 0
// after the verdicts, 1 when an entry or (from a pipe or a file) a result
// line could not be read, the description does not read, or standard
// output could not be written; 2 for a command line it does not
// understand.
int run_provjera(int argc, char** argv);

// An optional minus sign, digits, and optionally a point or a comma with
// one to ten digits; its count of decimals is what the student claims.
bool read_written(const std::string& text, written_number& w);

// A result line's words, split at white space.
std::vector<std::string> result_words(const std::string& line);

// The values after the name (words[0]), count of them, into r; false with
// the reason where there are more or fewer, or one is no number.
bool read_result_values(const std::vector<std::string>& words, const std::string& name, int count,
                        student_result& r, std::string& reason);

// The same as read_result_line for any network, by its checks' names.
bool read_network_result_line(const std::string& line, network_work& work, std::string& reason);

// Reads one result line ("Z23 9.62 1.92", "I1_ef 15,81") into work. False,
// with the reason (Croatian, for the message), when the line is not one.
bool read_result_line(const std::string& line, student_work& work, std::string& reason);

// Writes the verdict lines and the last line, "Prva pogreska: NAME" or
// "Nema pogreske".
void print_judgement(const student_work& work, const exercise_solution& e, const judgement& j);
