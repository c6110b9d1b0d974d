#pragma once
// The slips' names as the verdicts write them, one text each, for the
// exercise's slips and for any network's.

namespace slip_name {

constexpr const char* series = "serijski umjesto paralelno";
constexpr const char* parallel = "paralelno umjesto serijski";
constexpr const char* by_parts = "dijeljenje po dijelovima";
constexpr const char* by_modulus = "dijeljeno modulom";
constexpr const char* conjugated = "konjugirano";
constexpr const char* swapped_branches = "zamijenjene grane djelitelja";
constexpr const char* sum_of_parts = "zbroj dijelova umjesto modula";
constexpr const char* no_root = "bez korijena";
constexpr const char* peak = "tjemena vrijednost";
constexpr const char* no_conjugate = "snaga bez konjugacije";
constexpr const char* radians = "kut u radijanima";
constexpr const char* half_turn = "kut pomaknut za 180";

}  // namespace slip_name
