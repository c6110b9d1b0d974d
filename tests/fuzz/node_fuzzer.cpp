// libFuzzer target for a network with nodes: any bytes, as a file could
// hold them. What arrives is read or refused with a message; what reads is
// solved with Thevenin's equivalent for the first passive element that may
// be removed and with superposition, listed, written as a netlist, and
// drawn (the drawing first: it needs no solution). A
// crash, a sanitizer's report or a refusal without a message is a failure.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "floating_point_state.h"
#include "network_description.h"
#include "network_svg.h"
#include "node_solution.h"
#include "spice_netlist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool state_set = (set_floating_point_state(), true);
    (void)state_set;
    const std::string content(reinterpret_cast<const char*>(data), size);
    network_description d;
    description_error e;
    if (!read_description(content, d, e, true, nullptr, true)) {
        if (e.message.empty() || error_text(e).compare(0, 8, "Greska: ") != 0)
            std::abort();
        return 0;
    }
    if (!d.has_nodes)
        return 0;
    if (network_svg(d).compare(0, 5, "<svg ") != 0)
        std::abort();
    node_network& n = d.nodes.network;
    for (std::size_t k = 0; k < n.elements.size() && !n.thevenin.asked; ++k) {
        std::string message;
        if (n.elements[k].kind == branch_kind::passive && !read_thevenin(element_name(n.elements[k]), d.nodes, message) &&
            message.empty())
            std::abort();
    }
    n.superposition = true;
    node_solution s;
    solve_nodes(n, s);
    if (list_node_quantities(n, s).empty() || spice_netlist(n, "fuzz").empty())
        std::abort();
    return 0;
}
