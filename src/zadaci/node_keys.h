#pragma once
// acnet-zadaci for a network with nodes (--mreza with a description of
// elements between nodes): its keys for variants drawn from the ranges of
// its passive elements' kinds, the sources and f the file's, or for a
// table of its values, sources and f, in every format.

#include "key_output.h"
#include "node_description.h"
#include "zadaci_options.h"

// The whole run once the description is read: the --ask list read by the
// network's names, the variants or the table written. The exit status as
// write_network_keys gives it.
int write_node_keys(const zadaci_options& given, const node_description& d, table_writer& w, output_target& t);
