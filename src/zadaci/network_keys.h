#pragma once
// acnet-zadaci for any network (--mreza): the answer keys of a network
// described as acnet-mreza reads it, for variants drawn from the ranges of
// its elements' kinds or for a table of its values, in every format.

#include "key_output.h"
#include "zadaci_options.h"

// The whole run once the output is open: the description read, the --ask
// list read by the network's names, the variants or the table written.
// Returns the exit status: 0 when every network was written, 1 when one
// was left out or the description does not read, 2 for an --ask the
// network has no name for.
int write_network_keys(const zadaci_options& o, table_writer& w, output_target& t);
