#include "variants.h"

#include <cmath>
#include <cstdlib>

#include "number_entry.h"

std::uint64_t next_random(random_source& r)
{
    r.state += 0x9E3779B97F4A7C15u;
    std::uint64_t z = r.state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t random_below(random_source& r, std::uint64_t n)
{
    // 2^64 mod n, in 64-bit arithmetic; the outputs from it up to 2^64 - 1
    // are a whole multiple of n.
    const std::uint64_t threshold = (0 - n) % n;
    std::uint64_t x = next_random(r);
    while (x < threshold)
        x = next_random(r);
    return x % n;
}

std::string variant_id(long n, long count)
{
    std::string number = std::to_string(n);
    const std::size_t width = std::to_string(count).size() < 2 ? 2 : std::to_string(count).size();
    if (number.size() < width)
        number.insert(0, width - number.size(), '0');
    return "V" + number;
}

namespace {

bool every_quantity_finite(const exercise_solution& e)
{
    quantity_values q;
    list_quantities(e, q);
    for (Real x : q.value)
        if (!std::isfinite(x))
            return false;
    return true;
}

}  // namespace

bool draw_variant(const zadaci_options& o, variant_drawing& d, network_row& row, exercise_solution& e)
{
    const variant_grid& g = o.grid;
    const std::uint64_t re_count = static_cast<std::uint64_t>((g.re_high - g.re_low) / g.step) + 1;
    const std::uint64_t im_count = static_cast<std::uint64_t>((g.im_high - g.im_low) / g.step) + 1;
    for (int attempt = 0; attempt < tries_per_variant; ++attempt) {
        std::array<long long, 10> units;
        for (int k = 0; k < 10; k += 2) {
            units[k] = g.re_low + static_cast<long long>(random_below(d.random, re_count)) * g.step;
            units[k + 1] = g.im_low + static_cast<long long>(random_below(d.random, im_count)) * g.step;
        }
        if (d.drawn.count(units) != 0)
            continue;
        row.cells.assign(1, variant_id(d.made + 1, o.count));
        for (int k = 0; k < 10; ++k) {
            row.cells.push_back(grid_text(units[k], g.decimals));
            // The same reading as every other entry's; a grid text is
            // always a number.
            read_number(row.cells.back().c_str(), row.cells.back().size(), entry_part(row.z, k));
        }
        solve_exercise(row.z, e);
        const network_solution& s = e.network;
        if (nearly_resonates(row.z.Z2, row.z.Z3, s.S23) || nearly_resonates(s.Z235, row.z.Z4, s.S2354) ||
            !every_quantity_finite(e))
            continue;
        d.drawn.insert(units);
        ++d.made;
        row.line = d.made;
        return true;
    }
    return false;
}
