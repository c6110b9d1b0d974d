#pragma once
// The judging rules, as two tables: the routes by which a result follows
// from values before it in the exercise, and the slips a wrong result may
// show, each row in the exercise's own words.

#include "student_work.h"

// The values a route or a slip reads: the student's own where the student
// gave them, otherwise the program's; the impedances as typed.
struct operands {
    exact_complex Z1, Z2, Z3, Z4, Z5;
    exact_complex Z23, Z235, Z2345, Zekv, I1, I4, I5, I3, I2, Iab;
    exact_complex U1, U2, U3, U4, U5;
    exact_number P, Q, S;
    // The complex value of the effective value or the polar form being
    // judged (I1 for I1_ef, Z1 for Z1_pol), and its letter: the rules for
    // every effective value and every polar form read it as "X".
    exact_complex X;
    char X_letter = 'Z';
    // The values that are no finite numbers (the program's NaN or
    // infinity, where the student gave nothing), by checked index, then
    // Z1 to Z5, then X: a rule that reads one of them does not apply.
    bool unknown[checked_count + 6] = {};
};

// What a route or a slip gives for one part of a result: a fraction, the
// square root of one, or an angle (in degrees, compared modulo 360, or in
// radians as a slip has it).
struct part_value {
    enum class kind { number, root, degrees, radians };
    kind k = kind::number;
    exact_number x;
    angle_value angle;
};

struct candidate {
    part_value part[2];
};

struct judging_rule {
    // The quantity's name; "X_ef" stands for every effective value and
    // "X_pol" for every polar form.
    const char* quantity;
    // The values it reads, by name, separated by spaces.
    const char* reads;
    // For a slip, the text that names it; none for a route.
    const char* slip;
    // Fills the candidate; false where it does not apply (a zero divisor).
    bool (*value)(const operands& o, candidate& c);
};

extern const judging_rule routes[];
extern const int route_count;
extern const judging_rule slips[];
extern const int slip_count;

// Whether the rule is one of the quantity's, and every value it reads is
// known.
bool rule_applies(const judging_rule& rule, const char* quantity, const operands& o);

// What the rows give, each true (or false where a divisor is zero).
bool complex_number(candidate& c, const exact_complex& z);
bool complex_quotient(candidate& c, const exact_complex& n, const exact_complex& d);
// Each part of n divided by the same part of d: a quotient taken part by
// part; false where a part of d is zero.
bool parts_quotient(candidate& c, const exact_complex& n, const exact_complex& d);
bool scalar(candidate& c, const exact_number& x);
bool scalar_quotient(candidate& c, const exact_number& n, const exact_number& d);
// The square root of square (at least zero).
bool root(candidate& c, const exact_number& square);
// The modulus and the angle in degrees of z.
bool polar(candidate& c, const exact_complex& z);
// The conjugate of n / d; false where d is zero.
bool conjugate_quotient(candidate& c, const exact_complex& n, const exact_complex& d);
// A polar form whose modulus took a wrong turn: the angle of z as it
// should be, the modulus given.
bool polar_with_modulus(candidate& c, const exact_complex& z, const exact_number& modulus);

// The slips of an effective value and of a polar form, in the order they
// are tried, on the complex value X the result is of; letter 'Z' for an
// impedance, which has no peak value. False where one does not apply.
struct value_slip {
    const char* slip;
    bool (*value)(const exact_complex& X, char letter, candidate& c);
};
extern const value_slip effective_slips[];
extern const int effective_slip_count;
extern const value_slip polar_slips[];
extern const int polar_slip_count;

// The first of those slips (a polar form's, or an effective value's) whose
// value the student's result lies within, or none.
const char* value_slip_of(const student_result& r, quantity_kind parts, bool polar_form, const exact_complex& X,
                          char letter);

// Whether every part the student gave lies within one unit of its last
// decimal of the candidate's.
bool candidate_within(const student_result& r, quantity_kind kind, const candidate& c);

// Whether w lies within one unit of its last decimal of the program's
// stored value x (not when x is no finite number); an angle (in degrees)
// modulo 360.
bool within_program_value(const written_number& w, Real x, bool angle);

// The source, 220 + 0i.
exact_complex source_voltage_exact();
