#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "judging_rules.h"
#include "student_work.h"

const checked_quantity checked_quantities[checked_count] = {
    {"Z23", quantity_kind::complex_value, {"Z23re", "Z23im"}},
    {"Z235", quantity_kind::complex_value, {"Z235re", "Z235im"}},
    {"Z2345", quantity_kind::complex_value, {"Z2345re", "Z2345im"}},
    {"Zekv", quantity_kind::complex_value, {"Zekvre", "Zekvim"}},
    {"I1", quantity_kind::complex_value, {"I1re", "I1im"}},
    {"I4", quantity_kind::complex_value, {"I4re", "I4im"}},
    {"I5", quantity_kind::complex_value, {"I5re", "I5im"}},
    {"I3", quantity_kind::complex_value, {"I3re", "I3im"}},
    {"I2", quantity_kind::complex_value, {"I2re", "I2im"}},
    {"Iab", quantity_kind::complex_value, {"Iabre", "Iabim"}},
    {"I1_ef", quantity_kind::scalar, {"I1_ef", nullptr}},
    {"I4_ef", quantity_kind::scalar, {"I4_ef", nullptr}},
    {"I5_ef", quantity_kind::scalar, {"I5_ef", nullptr}},
    {"I3_ef", quantity_kind::scalar, {"I3_ef", nullptr}},
    {"I2_ef", quantity_kind::scalar, {"I2_ef", nullptr}},
    {"Iab_ef", quantity_kind::scalar, {"Iab_ef", nullptr}},
    {"U1", quantity_kind::complex_value, {"U1re", "U1im"}},
    {"U2", quantity_kind::complex_value, {"U2re", "U2im"}},
    {"U3", quantity_kind::complex_value, {"U3re", "U3im"}},
    {"U4", quantity_kind::complex_value, {"U4re", "U4im"}},
    {"U5", quantity_kind::complex_value, {"U5re", "U5im"}},
    {"P1", quantity_kind::scalar, {"P1", nullptr}},
    {"Q1", quantity_kind::scalar, {"Q1", nullptr}},
    {"P2", quantity_kind::scalar, {"P2", nullptr}},
    {"Q2", quantity_kind::scalar, {"Q2", nullptr}},
    {"P3", quantity_kind::scalar, {"P3", nullptr}},
    {"Q3", quantity_kind::scalar, {"Q3", nullptr}},
    {"P4", quantity_kind::scalar, {"P4", nullptr}},
    {"Q4", quantity_kind::scalar, {"Q4", nullptr}},
    {"P5", quantity_kind::scalar, {"P5", nullptr}},
    {"Q5", quantity_kind::scalar, {"Q5", nullptr}},
    {"P", quantity_kind::scalar, {"P", nullptr}},
    {"Q", quantity_kind::scalar, {"Q", nullptr}},
    {"S", quantity_kind::scalar, {"S", nullptr}},
    {"cos_fi", quantity_kind::scalar, {"cos_fi", nullptr}},
    {"Z1_pol", quantity_kind::polar, {"Z1_mod", "Z1_kut"}},
    {"Z2_pol", quantity_kind::polar, {"Z2_mod", "Z2_kut"}},
    {"Z3_pol", quantity_kind::polar, {"Z3_mod", "Z3_kut"}},
    {"Z4_pol", quantity_kind::polar, {"Z4_mod", "Z4_kut"}},
    {"Z5_pol", quantity_kind::polar, {"Z5_mod", "Z5_kut"}},
    {"Z23_pol", quantity_kind::polar, {"Z23_mod", "Z23_kut"}},
    {"Z235_pol", quantity_kind::polar, {"Z235_mod", "Z235_kut"}},
    {"Z2345_pol", quantity_kind::polar, {"Z2345_mod", "Z2345_kut"}},
    {"Zekv_pol", quantity_kind::polar, {"Zekv_mod", "Zekv_kut"}},
    {"I1_pol", quantity_kind::polar, {"I1_mod", "I1_kut"}},
    {"I2_pol", quantity_kind::polar, {"I2_mod", "I2_kut"}},
    {"I3_pol", quantity_kind::polar, {"I3_mod", "I3_kut"}},
    {"I4_pol", quantity_kind::polar, {"I4_mod", "I4_kut"}},
    {"I5_pol", quantity_kind::polar, {"I5_mod", "I5_kut"}},
    {"Iab_pol", quantity_kind::polar, {"Iab_mod", "Iab_kut"}},
    {"U1_pol", quantity_kind::polar, {"U1_mod", "U1_kut"}},
    {"U2_pol", quantity_kind::polar, {"U2_mod", "U2_kut"}},
    {"U3_pol", quantity_kind::polar, {"U3_mod", "U3_kut"}},
    {"U4_pol", quantity_kind::polar, {"U4_mod", "U4_kut"}},
    {"U5_pol", quantity_kind::polar, {"U5_mod", "U5_kut"}},
};

int checked_index(const char* name)
{
    for (int k = 0; k < checked_count; ++k)
        if (std::strcmp(checked_quantities[k].name, name) == 0)
            return k;
    return -1;
}

int part_count(quantity_kind kind)
{
    return kind == quantity_kind::scalar ? 1 : 2;
}

const char* verdict_word(verdict v)
{
    switch (v) {
    case verdict::right: return "tocno";
    case verdict::follows: return "slijedi iz tvojih vrijednosti";
    case verdict::wrong: return "netocno";
    case verdict::not_given: break;
    }
    return "";
}

exact_complex source_voltage_exact()
{
    return {exact_integer(220), exact_integer(0)};
}

bool complex_number(candidate& c, const exact_complex& z)
{
    c.part[0] = part_value();
    c.part[1] = part_value();
    c.part[0].x = z.re;
    c.part[1].x = z.im;
    return true;
}

bool complex_quotient(candidate& c, const exact_complex& n, const exact_complex& d)
{
    return !is_zero(d) && complex_number(c, n / d);
}

bool parts_quotient(candidate& c, const exact_complex& n, const exact_complex& d)
{
    return sign(d.re) != 0 && sign(d.im) != 0 && complex_number(c, {n.re / d.re, n.im / d.im});
}

bool scalar(candidate& c, const exact_number& x)
{
    c.part[0] = part_value();
    c.part[0].x = x;
    return true;
}

bool scalar_quotient(candidate& c, const exact_number& n, const exact_number& d)
{
    return sign(d) != 0 && scalar(c, n / d);
}

bool root(candidate& c, const exact_number& square)
{
    c.part[0] = part_value();
    c.part[0].k = part_value::kind::root;
    c.part[0].x = square;
    return true;
}

bool polar(candidate& c, const exact_complex& z)
{
    root(c, squared_modulus(z));
    c.part[1] = part_value();
    c.part[1].k = part_value::kind::degrees;
    c.part[1].angle = angle_of(z);
    return true;
}

bool conjugate_quotient(candidate& c, const exact_complex& n, const exact_complex& d)
{
    return !is_zero(d) && complex_number(c, conjugate(n / d));
}

bool polar_with_modulus(candidate& c, const exact_complex& z, const exact_number& modulus)
{
    polar(c, z);
    c.part[0].k = part_value::kind::number;
    c.part[0].x = modulus;
    return true;
}

namespace {

// The index in operands::unknown of a name a rule reads.
int operand_index(const char* name, std::size_t length)
{
    const std::string n(name, length);
    if (n == "X")
        return checked_count + 5;
    if (n.size() == 2 && n[0] == 'Z' && n[1] >= '1' && n[1] <= '5')
        return checked_count + (n[1] - '1');
    return checked_index(n.c_str());
}

bool is_family(const char* pattern, const char* name)
{
    // "X_ef" and "X_pol" stand for every name with that ending.
    if (pattern[0] != 'X' || pattern[1] != '_')
        return std::strcmp(pattern, name) == 0;
    const std::size_t tail = std::strlen(pattern + 1), length = std::strlen(name);
    return length > tail && std::strcmp(name + length - tail, pattern + 1) == 0;
}

}  // namespace

bool rule_applies(const judging_rule& rule, const char* quantity, const operands& o)
{
    if (!is_family(rule.quantity, quantity))
        return false;
    for (const char* at = rule.reads; *at != '\0';) {
        const std::size_t length = std::strcspn(at, " ");
        const int k = operand_index(at, length);
        if (k < 0 || o.unknown[k])
            return false;
        at += length;
        at += *at == ' ';
    }
    return true;
}

namespace {

bool finite(complex_value z)
{
    return std::isfinite(z.re) && std::isfinite(z.im);
}

// The student's value where given, otherwise the program's; unknown when
// that is no finite number.
void take(const student_work& work, const char* name, complex_value program, exact_complex& value,
          operands& o)
{
    const int k = checked_index(name);
    const student_result& r = work.result[k];
    if (r.given) {
        value = {exact_of(r.part[0]), exact_of(r.part[1])};
    } else if (finite(program)) {
        value = {exact_of(program.re), exact_of(program.im)};
    } else {
        o.unknown[k] = true;
    }
}

void take(const student_work& work, const char* name, Real program, exact_number& value, operands& o)
{
    const int k = checked_index(name);
    const student_result& r = work.result[k];
    if (r.given)
        value = exact_of(r.part[0]);
    else if (std::isfinite(program))
        value = exact_of(program);
    else
        o.unknown[k] = true;
}

void take_entry(complex_value z, int k, exact_complex& value, operands& o)
{
    if (finite(z))
        value = {exact_of(z.re), exact_of(z.im)};
    else
        o.unknown[checked_count + k] = true;
}

operands operands_of(const student_work& work, const exercise_solution& e)
{
    operands o;
    const network_solution& s = e.network;
    const phasor_solution& p = e.phasors;
    take_entry(work.z.Z1, 0, o.Z1, o);
    take_entry(work.z.Z2, 1, o.Z2, o);
    take_entry(work.z.Z3, 2, o.Z3, o);
    take_entry(work.z.Z4, 3, o.Z4, o);
    take_entry(work.z.Z5, 4, o.Z5, o);
    take(work, "Z23", s.Z23, o.Z23, o);
    take(work, "Z235", s.Z235, o.Z235, o);
    take(work, "Z2345", s.Z2345, o.Z2345, o);
    take(work, "Zekv", s.Zekv, o.Zekv, o);
    take(work, "I1", s.I1, o.I1, o);
    take(work, "I4", s.I4, o.I4, o);
    take(work, "I5", s.I5, o.I5, o);
    take(work, "I3", s.I3, o.I3, o);
    take(work, "I2", s.I2, o.I2, o);
    take(work, "Iab", s.Iab, o.Iab, o);
    take(work, "U1", p.U1, o.U1, o);
    take(work, "U2", p.U2, o.U2, o);
    take(work, "U3", p.U3, o.U3, o);
    take(work, "U4", p.U4, o.U4, o);
    take(work, "U5", p.U5, o.U5, o);
    take(work, "P", p.P, o.P, o);
    take(work, "Q", p.Q, o.Q, o);
    take(work, "S", p.S, o.S, o);
    return o;
}

// The complex value an effective value or a polar form is of: I1 for
// I1_ef, Z1 for Z1_pol.
void set_X(const char* name, operands& o)
{
    const std::string base(name, std::strcspn(name, "_"));
    const exact_complex* const values[] = {&o.Z1, &o.Z2, &o.Z3, &o.Z4, &o.Z5, &o.Z23, &o.Z235, &o.Z2345,
                                           &o.Zekv, &o.I1, &o.I4, &o.I5, &o.I3, &o.I2, &o.Iab,
                                           &o.U1, &o.U2, &o.U3, &o.U4, &o.U5};
    const char* const names[] = {"Z1", "Z2", "Z3", "Z4", "Z5", "Z23", "Z235", "Z2345", "Zekv", "I1", "I4",
                                 "I5", "I3", "I2", "Iab", "U1", "U2", "U3", "U4", "U5"};
    for (int k = 0; k < 20; ++k) {
        if (base != names[k])
            continue;
        o.X = *values[k];
        o.X_letter = base[0];
        o.unknown[checked_count + 5] = o.unknown[operand_index(names[k], base.size())];
        return;
    }
}

// The column in quantity_values of part k of q, looked up once.
int column_of(const checked_quantity& q, int k)
{
    static const std::vector<int> columns = [] {
        std::vector<int> c;
        for (const checked_quantity& each : checked_quantities)
            for (int part = 0; part < 2; ++part)
                c.push_back(each.column[part] ? quantity_index(each.column[part]) : -1);
        return c;
    }();
    return columns[std::size_t(2 * (&q - checked_quantities) + k)];
}

bool right(const student_result& r, const checked_quantity& q, const quantity_values& program)
{
    for (int k = 0; k < part_count(q.kind); ++k)
        if (!within_program_value(r.part[k], program.value[column_of(q, k)], q.kind == quantity_kind::polar && k == 1))
            return false;
    return true;
}

}  // namespace

namespace {

bool part_within(const written_number& w, const part_value& v)
{
    switch (v.k) {
    case part_value::kind::number: return within(w, v.x);
    case part_value::kind::root: return within_root(w, v.x);
    case part_value::kind::degrees: return within_angle(w, v.angle, true);
    case part_value::kind::radians: return within_angle(w, v.angle, false);
    }
    return false;
}

}  // namespace

bool candidate_within(const student_result& r, quantity_kind kind, const candidate& c)
{
    for (int k = 0; k < part_count(kind); ++k)
        if (!part_within(r.part[k], c.part[k]))
            return false;
    return true;
}

bool within_program_value(const written_number& w, Real x, bool angle)
{
    if (!std::isfinite(x))
        return false;
    const exact_number exact = exact_of(x);
    if (!angle)
        return within(w, exact);
    // A Real's denominator is a power of two below 2^angle_bits: the
    // fixed-point angle is exact.
    return within_angle(w, {quotient(shifted(exact.num, angle_bits), exact.den), true}, true);
}

void judge_work(const student_work& work, const exercise_solution& e, judgement& j)
{
    j = judgement();
    quantity_values program;
    list_quantities(e, program);
    operands o = operands_of(work, e);
    for (int k = 0; k < checked_count; ++k) {
        const checked_quantity& q = checked_quantities[k];
        const student_result& r = work.result[k];
        if (!r.given)
            continue;
        set_X(q.name, o);
        candidate c;
        if (right(r, q, program)) {
            j.result[k] = verdict::right;
            continue;
        }
        j.result[k] = verdict::wrong;
        for (int n = 0; n < route_count && j.result[k] == verdict::wrong; ++n)
            if (rule_applies(routes[n], q.name, o) && routes[n].value(o, c) && candidate_within(r, q.kind, c))
                j.result[k] = verdict::follows;
        if (j.result[k] == verdict::follows)
            continue;
        for (int n = 0; n < slip_count && j.slip[k] == nullptr; ++n)
            if (rule_applies(slips[n], q.name, o) && slips[n].value(o, c) && candidate_within(r, q.kind, c))
                j.slip[k] = slips[n].slip;
        if (j.first_wrong < 0)
            j.first_wrong = k;
    }
}
