#include "spice_netlist.h"

#include <cstdio>

namespace {

std::string number(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.9e", x);
    return text;
}

std::string node_name(int node)
{
    return std::to_string(node);
}

// The reactance X at f as an inductance X / (2 pi f) or a capacitance
// -1 / (2 pi f X). In double: these only describe the network to another
// program, and double's operations give the same bits everywhere.
double omega(Real f)
{
    return 2.0 * 3.14159265358979323846 * double(f);
}

}  // namespace

std::string spice_netlist(const node_network& n, const std::string& title)
{
    std::string text = "* " + title + "\n";
    const Real f = n.f > 0 ? n.f : Real(1);
    for (const node_element& e : n.elements) {
        const std::string a = node_name(e.a), b = node_name(e.b), k = std::to_string(e.number);
        if (e.kind == branch_kind::voltage_source) {
            text += "V" + k + " " + a + " " + b + " DC 0 AC " + number(e.modulus) + " " + number(e.angle) + "\n";
            continue;
        }
        // The 0 V source first, from a to the element's own inner node.
        const std::string inner = "x" + k;
        text += "VI" + k + " " + a + " " + inner + " DC 0 AC 0\n";
        if (e.kind == branch_kind::current_source) {
            text += "I" + k + " " + inner + " " + b + " DC 0 AC " + number(e.modulus) + " " + number(e.angle) +
                    "\n";
            continue;
        }
        switch (e.passive) {
        case element_kind::resistor:
            text += "R" + k + " " + inner + " " + b + " " + number(e.amount) + "\n";
            break;
        case element_kind::inductor:
            text += "L" + k + " " + inner + " " + b + " " + number(e.amount) + "\n";
            break;
        case element_kind::capacitor:
            text += "C" + k + " " + inner + " " + b + " " + number(e.amount) + "\n";
            break;
        case element_kind::impedance: {
            const double R = e.value.re, X = e.value.im;
            const bool reactive = X != 0;
            const std::string middle = reactive && R != 0 ? "y" + k : b;
            if (R != 0 || !reactive)
                text += "R" + k + " " + inner + " " + middle + " " + number(R) + "\n";
            const std::string from = R != 0 ? middle : inner;
            if (X > 0)
                text += "L" + k + " " + from + " " + b + " " + number(X / omega(f)) + "\n";
            else if (X < 0)
                text += "C" + k + " " + from + " " + b + " " + number(-1.0 / (omega(f) * X)) + "\n";
            break;
        }
        }
    }
    // The control block runs the analysis and prints every node voltage
    // and every source's current, so that "ngspice -b" shows the results.
    text += ".ac lin 1 " + number(f) + " " + number(f) + "\n.control\nset numdgt=10\nrun\nprint all\n.endc\n.end\n";
    return text;
}
