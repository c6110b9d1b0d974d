#pragma once
// The slips' names as the verdicts and the multiple-choice feedback write
// them, one text each, for the exercise's slips, any network's and those of
// networks with nodes.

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
// The exercise's own: its pair Z2 || Z3 has these two currents.
constexpr const char* swapped_currents = "zamijenjene struje I2 i I3";
// The reactances'.
constexpr const char* without_two_pi = "bez 2 pi";
constexpr const char* capacitor_positive = "kapacitet s pozitivnim predznakom";
constexpr const char* omega_C = "omega C umjesto 1/(omega C)";
// The node method's.
constexpr const char* mutual_plus = "medusobna admitancija s plusom";
constexpr const char* element_left_out = "element izostavljen iz zbroja";
constexpr const char* impedances_added = "zbrojene impedancije umjesto admitancija";
constexpr const char* current_source_turned = "obrnut smjer strujnog izvora";
constexpr const char* voltage_source_turned = "obrnut polaritet naponskog izvora";
constexpr const char* source_opened = "naponski izvor odspojen umjesto kratko spojen";
constexpr const char* source_shorted = "strujni izvor kratko spojen umjesto odspojen";
constexpr const char* source_left_on = "izvor nije ponisten";

}  // namespace slip_name
