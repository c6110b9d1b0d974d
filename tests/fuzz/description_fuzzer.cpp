// libFuzzer target for the description reader: any bytes, as a file could
// hold them. Whatever arrives is read or refused with a message; what reads
// is solved, listed and drawn. A crash, a sanitizer's report or a stack
// overflow is a failure; so is a refusal without a message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "floating_point_state.h"
#include "network_description.h"
#include "network_svg.h"
#include "tree_solution.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool state_set = (set_floating_point_state(), true);
    (void)state_set;
    const std::string content(reinterpret_cast<const char*>(data), size);
    network_description d;
    description_error e;
    if (!read_description(content, d, e)) {
        if (e.message.empty() || error_text(e).compare(0, 8, "Greska: ") != 0)
            std::abort();
        return 0;
    }
    tree_solution s;
    solve_tree(d.tree, d.values, s);
    if (list_tree_quantities(d.tree, s).empty() || network_svg(d).empty())
        std::abort();
    return 0;
}
