#pragma once
// A student's own results for a network with nodes (acnet-provjera --mreza
// with a description of elements between nodes): the quantities in the
// order of computing, the program's values of them, the values the rules
// read, and the rules, as two tables whose rows take the network's
// elements and nodes as operands.

#include <string>
#include <vector>

#include "judging_rules.h"
#include "network_checks.h"
#include "node_checking.h"
#include "node_description.h"

enum class node_check_kind {
    element_impedance,  // Zk of an R, L or C
    admittance,         // Yk
    entry,              // Yi_j of the node matrix, i <= j
    right_side,         // Ic_i
    determinant,        // det, det_k
    node_voltage,       // V_i
    current,            // Ik
    effective,          // Ik_ef
    voltage,            // Uk
    element_P,
    element_Q,
    total_P,            // what the sources deliver
    total_Q,
    thevenin_U,         // U_th
    thevenin_Z,         // Z_th
    norton_current,     // I_N
    load_current,       // Ik_th
    max_power,          // P_max
    share_current,      // Ik_E1: one source's share
    share_voltage,      // Uk_E1
    sum_current,        // Ik_zbroj
    sum_voltage,        // Uk_zbroj
    polar,              // X_pol
};

struct node_check {
    std::string name;
    node_check_kind kind;
    quantity_kind parts;
    int element = -1;             // its element's index
    int row = -1, column = -1;    // node indices: an entry's, a right side's, a node voltage's
    int share = -1;               // a share's source, by index into the solution's shares
    int det = -1;                 // 0 for det, k for det_k
    // An effective value's or a polar form's complex value: the index of
    // its check, or -1 for a Z element's value as given.
    int of = -1;
    char letter = 'Z';            // that value's letter: Z, I, U, V or T (Thevenin's)
};

// What the program computes of the network: its solution, with every
// source's share, Cramer's determinants, and the network with its voltage
// sources turned into current sources.
struct node_program {
    node_network network;
    node_solution solution;
    cramer_values cramer;
    norton_form norton;
};

// Solves the network as the check needs it.
void solve_for_checking(const node_network& n, node_program& p);

// The quantities in the order of computing: Zk of the R, L and C, Yk of
// every passive element, the matrix's entries row by row (those of the
// network with voltage sources turned into current sources too), Ic by
// node, det and det_k where Cramer's rule applies, V by node, every
// element's I, I_ef and U, Pk and Qk, P and Q, Thevenin's where asked, each
// source's share of every I and U, their sums, and the polar forms of the
// Zk, Ik, Uk, V and Thevenin's.
std::vector<node_check> node_checks(const node_program& p);

// The program's value of each part of check q.
void node_program_values(const node_check& q, const node_program& p, Real value[2]);

struct node_work {
    node_network network;
    std::vector<node_check> checks;
    std::vector<student_result> result;
};

// Reads one result line by the checks' names; an entry given as Yj_i
// (j > i) is Yi_j. False with the reason.
bool read_node_result_line(const std::string& line, node_work& work, std::string& reason);

// Judges every given result against the program's values (for an entry, a
// right side or a determinant, the converted network's too), then against
// the routes from the student's own earlier values, then the slips.
void judge_node_work(const node_work& work, const node_program& p, network_judgement& j);
