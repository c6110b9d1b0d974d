#pragma once
// acnet-mreza: any series-parallel network, every digit fixed.

// One whole run: options, the description (a file, standard input, or the
// dialogue at a terminal), the report, CSV row or drawing. Returns the exit
// status: 0 when written, 1 for a description that does not read or a
// failed write, 2 for a wrong command line.
int run_mreza(int argc, char** argv);
