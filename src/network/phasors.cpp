#include "phasor_solution.h"

complex_value quotient(complex_value A, complex_value B)
{
    using E = Extended;
    return {Real((E(A.re) * E(B.re) + E(A.im) * E(B.im)) / squared_magnitude(B)),
            Real((E(A.im) * E(B.re) - E(A.re) * E(B.im)) / squared_magnitude(B))};
}

complex_value voltage(complex_value Z, complex_value I)
{
    using E = Extended;
    complex_value U;
    U.re = Real(E(Z.re) * E(I.re) - E(Z.im) * E(I.im));
    U.im = Real(E(Z.re) * E(I.im) + E(Z.im) * E(I.re));
    return U;
}

Real real_power(complex_value U, complex_value I)
{
    using E = Extended;
    return Real(E(U.re) * E(I.re) + E(U.im) * E(I.im));
}

Real reactive_power(complex_value U, complex_value I)
{
    using E = Extended;
    return Real(E(U.im) * E(I.re) - E(U.re) * E(I.im));
}

// From Z and I, not from the stored U: a pure L or C takes exactly 0 W and
// a resistor exactly 0 var, where U conj(I) leaves the rounding of U.
Real absorbed_real_power(complex_value Z, complex_value I)
{
    using E = Extended;
    return Real(E(Z.re) * (E(I.re) * E(I.re) + E(I.im) * E(I.im)));
}

Real absorbed_reactive_power(complex_value Z, complex_value I)
{
    using E = Extended;
    return Real(E(Z.im) * (E(I.re) * E(I.re) + E(I.im) * E(I.im)));
}

void compute_phasors(const impedance_set& z, const network_solution& s, phasor_solution& p)
{
    using E = Extended;
    p.U1 = voltage(z.Z1, s.I1);
    p.U2 = voltage(z.Z2, s.I2);
    p.U3 = voltage(z.Z3, s.I3);
    p.U4 = voltage(z.Z4, s.I4);
    p.U5 = voltage(z.Z5, s.I5);

    p.P1 = real_power(p.U1, s.I1);
    p.P2 = real_power(p.U2, s.I2);
    p.P3 = real_power(p.U3, s.I3);
    p.P4 = real_power(p.U4, s.I4);
    p.P5 = real_power(p.U5, s.I5);
    p.Q1 = reactive_power(p.U1, s.I1);
    p.Q2 = reactive_power(p.U2, s.I2);
    p.Q3 = reactive_power(p.U3, s.I3);
    p.Q4 = reactive_power(p.U4, s.I4);
    p.Q5 = reactive_power(p.U5, s.I5);

    // 220 * conj(I1): the source's voltage is real.
    p.P = Real(E(220.0f) * E(s.I1.re));
    p.Q = Real(E(-220.0f) * E(s.I1.im));
    p.S = magnitude({p.P, p.Q});
    p.cos_fi = Real(E(p.P) / E(p.S));

    p.P_sum = Real(E(p.P1) + E(p.P2) + E(p.P3) + E(p.P4) + E(p.P5));
    p.Q_sum = Real(E(p.Q1) + E(p.Q2) + E(p.Q3) + E(p.Q4) + E(p.Q5));

    p.Z1_polar = polar_form(z.Z1);
    p.Z2_polar = polar_form(z.Z2);
    p.Z3_polar = polar_form(z.Z3);
    p.Z4_polar = polar_form(z.Z4);
    p.Z5_polar = polar_form(z.Z5);
    p.Z23_polar = polar_form(s.Z23);
    p.Z235_polar = polar_form(s.Z235);
    p.Z2345_polar = polar_form(s.Z2345);
    p.Zekv_polar = polar_form(s.Zekv);
    p.I1_polar = polar_form(s.I1);
    p.I2_polar = polar_form(s.I2);
    p.I3_polar = polar_form(s.I3);
    p.I4_polar = polar_form(s.I4);
    p.I5_polar = polar_form(s.I5);
    p.Iab_polar = polar_form(s.Iab);
    p.U1_polar = polar_form(p.U1);
    p.U2_polar = polar_form(p.U2);
    p.U3_polar = polar_form(p.U3);
    p.U4_polar = polar_form(p.U4);
    p.U5_polar = polar_form(p.U5);
}

void print_phasor_report(const phasor_solution& p)
{
    print_section_heading("Naponi na elementima");
    print_complex_line("Napon U1 je ", p.U1, "\n");
    print_complex_line("Napon U2 je ", p.U2, "\n");
    print_complex_line("Napon U3 je ", p.U3, "\n");
    print_complex_line("Napon U4 je ", p.U4, "\n");
    print_complex_line("Napon U5 je ", p.U5, "\n");

    print_section_heading("Polarni oblik");
    print_polar_line("Z1 je ", p.Z1_polar);
    print_polar_line("Z2 je ", p.Z2_polar);
    print_polar_line("Z3 je ", p.Z3_polar);
    print_polar_line("Z4 je ", p.Z4_polar);
    print_polar_line("Z5 je ", p.Z5_polar);
    print_polar_line("Z3 par Z2 je ", p.Z23_polar);
    print_polar_line("Z235 je ", p.Z235_polar);
    print_polar_line("Z2345 je ", p.Z2345_polar);
    print_polar_line("Zekv je ", p.Zekv_polar);
    print_polar_line("Struja I1 je ", p.I1_polar);
    print_polar_line("Struja I2 je ", p.I2_polar);
    print_polar_line("Struja I3 je ", p.I3_polar);
    print_polar_line("Struja I4 je ", p.I4_polar);
    print_polar_line("Struja I5 je ", p.I5_polar);
    print_polar_line("Struja Iab je ", p.Iab_polar);
    print_polar_line("Napon U1 je ", p.U1_polar);
    print_polar_line("Napon U2 je ", p.U2_polar);
    print_polar_line("Napon U3 je ", p.U3_polar);
    print_polar_line("Napon U4 je ", p.U4_polar);
    print_polar_line("Napon U5 je ", p.U5_polar);

    print_section_heading("Snage (P + Qi)");
    print_complex_line("Snaga na Z1 je ", {p.P1, p.Q1}, "\n");
    print_complex_line("Snaga na Z2 je ", {p.P2, p.Q2}, "\n");
    print_complex_line("Snaga na Z3 je ", {p.P3, p.Q3}, "\n");
    print_complex_line("Snaga na Z4 je ", {p.P4, p.Q4}, "\n");
    print_complex_line("Snaga na Z5 je ", {p.P5, p.Q5}, "\n");
    print_complex_line("Snaga izvora je ", {p.P, p.Q}, "\n");
    print_magnitude_line("Prividna snaga izvora S je ", p.S);
    print_magnitude_line("Faktor snage cos fi je ", p.cos_fi);
    print_magnitude_line("Zbroj djelatnih snaga P1 do P5 je ", p.P_sum);
    print_magnitude_line("Zbroj jalovih snaga Q1 do Q5 je ", p.Q_sum);
}
