#pragma once
// A student's own results for any network (acnet-provjera --mreza): the
// quantities in the order of computing, generated from the network's tree,
// the values the rules read, and the rules themselves, as two tables whose
// rows the tree supplies with operands.

#include <string>
#include <vector>

#include "judging_rules.h"
#include "network_description.h"
#include "student_work.h"
#include "tree_solution.h"

// What a checked quantity is of the network.
enum class check_kind {
    element_impedance,  // Zk of an R, L or C: computed from the values
    step_impedance,     // a step's, and Zekv
    source_current,     // I
    current,            // an element's, or a step's that is a branch of a pair
    effective,          // X_ef
    voltage,            // Uk
    element_P,
    element_Q,
    source_P,
    source_Q,
    apparent,           // S
    power_factor,       // cos_fi
    polar,              // X_pol
};

struct network_check {
    std::string name;
    check_kind kind;
    quantity_kind parts;
    // The node it is of; for an effective value or a polar form, the node
    // of its complex value; -1 for the source's quantities.
    int node = -1;
    // For an effective value or a polar form: which complex value of the
    // node ('Z', 'I' or 'U').
    char of = 'Z';
};

// The quantities in the order of computing: the impedances of the R, L
// and C elements by number, the steps as computed and Zekv, I and the
// other currents from the top down, their effective values, the voltages
// by number, the powers P1 Q1 ... and P Q, S, cos_fi, then the polar forms
// of the impedances, the currents and the voltages.
std::vector<network_check> network_checks(const network_tree& t);

// The program's value of each part of check q.
void program_values(const network_check& q, const tree_solution& s, Real value[2]);

// The values the rules read: the student's own where given, otherwise the
// program's; the elements' values and the source as given. A value that
// is no finite number is unknown, and a rule that reads it does not apply.
struct network_operands {
    const network_tree* tree = nullptr;
    std::vector<int> parent;
    std::vector<exact_complex> Z, I, U;  // by node
    std::vector<char> Z_known, I_known, U_known;  // as bools
    // Where a step's current is the student's value of one of its
    // elements' currents (I5 standing for I235), that element; else -1.
    std::vector<int> I_from;
    std::vector<exact_number> amount;    // an R's, L's or C's value, by node
    exact_number f;
    exact_complex source;
    exact_number P, Q, S;
    bool P_known = false, Q_known = false, S_known = false;
    // The complex value an effective value or a polar form is of.
    exact_complex X;
    bool X_known = false;
    char X_letter = 'Z';
};

struct network_rule {
    check_kind kind;
    // For a slip, the text that names it; none for a route.
    const char* slip;
    // Fills the candidate for check q; false where the rule does not apply
    // (another shape of network, an unknown operand, a zero divisor).
    bool (*value)(const network_operands& o, const network_check& q, candidate& c);
};

extern const network_rule network_routes[];
extern const int network_route_count;
extern const network_rule network_slips[];
extern const int network_slip_count;

// The current an uncounted node carries: its own where it is a quantity of
// its own, else its step's, up to the source's.
int current_node(const network_operands& o, int node);

// The student's results for the checks, by index.
struct network_work {
    network_description network;
    std::vector<network_check> checks;
    std::vector<student_result> result;
};

struct network_judgement {
    std::vector<verdict> result;
    std::vector<const char*> slip;
    int first_wrong = -1;
};

// Judges every given result against the program's values, then against
// the routes from the student's own earlier values, then the slips.
void judge_network_work(const network_work& work, const tree_solution& s, network_judgement& j);
