#pragma once
// What acnet prints, written from the worked examples of the exercise, not
// from the program's own output.

#include <string>

namespace worked {

const std::string banner =
    "Napomena, zadatak je sastavljen za napon koji je jednak 220 pod kutem 0 stupnjeva\n\n";

// In the order they are asked: Z2, Z3, Z5, Z4, Z1, real part first.
const char* const prompts[10] = {
    "Unesi Z2 - realni dio ", "Unesi Z2 - imaginarni dio ",
    "Unesi Z3 - realni dio ", "Unesi Z3 - imaginarni dio ",
    "Unesi Z5 - realni dio ", "Unesi Z5 - imaginarni dio ",
    "Unesi Z4 - realni dio ", "Unesi Z4 - imaginarni dio ",
    "Unesi Z1 - realni dio ", "Unesi Z1 - imaginarni dio ",
};

// The first count prompts, back to back as they stand when nothing echoes.
inline std::string first_prompts(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += prompts[i];
    return text;
}

// The name of entry i (0 to 9) in the messages: its prompt without "Unesi "
// and the trailing space.
inline std::string entry_name(int i)
{
    std::string prompt = prompts[i];
    return prompt.substr(6, prompt.size() - 7);
}

// The messages for an entry, named as entry_name gives it.
inline std::string missing(const std::string& entry)
{
    return "Greska: nedostaje unos za " + entry + "\n";
}

inline std::string not_a_number(const std::string& entry)
{
    return "Greska: unos za " + entry + " nije broj (decimalni separator je tocka)\n";
}

// Input A: every impedance 10 + 0i. Every value is exact; I1.im is a
// negative zero (a positive zero times -220), the other zeros positive.
const std::string report_A =
    "Z3 par Z2 =   5.0000000000 +   0.0000000000i\n"
    "Z235 =  15.0000000000 +   0.0000000000i\n"
    "Z2345 =   6.0000000000 +   0.0000000000i\n"
    "Zekv je  16.0000000000 +   0.0000000000i\n"
    "\n"
    "Ukupna struja (tj struja I1) je  13.7500000000 +  -0.0000000000i\n"
    "Struja I2 je   2.7500000000 +   0.0000000000i\n"
    "struja I4 je   8.2500000000 +   0.0000000000i\n"
    "Struja I5 je   5.5000000000 +   0.0000000000i\n"
    "Struja I3 je   2.7500000000 +   0.0000000000i\n"
    "Struja Iab (struja od I3 i I4) je  11.0000000000 +   0.0000000000i\n"
    "\n"
    "Struja Iab efektivno je  11.0000000000\n"
    "Struja I4 efektivno je   8.2500000000\n"
    "Struja I5 efektivno je   5.5000000000\n"
    "Struja I1 efektivno je  13.7500000000\n"
    "Struja I3 efektivno je   2.7500000000\n"
    "Struja I2 efektivno je   2.7500000000\n";

// Input B: Z1 = 5 + 5i, Z2 = 10 - 20i, Z3 = 8 + 6i, Z4 = 15, Z5 = 3 + 4i.
// The last digits are those of single-precision results, each formula
// evaluated wide and rounded once.
const std::string input_B = "10 -20 8 6 3 4 15 0 5 5\n";
const char* const answers_B[10] = {"10", "-20", "8", "6", "3", "4", "15", "0", "5", "5"};
const std::string report_B =
    "Z3 par Z2 =   9.6153850555 +   1.9230768681i\n"
    "Z235 =  12.6153850555 +   5.9230766296i\n"
    "Z2345 =   7.2107038498 +   1.6706844568i\n"
    "Zekv je  12.2107038498 +   6.6706843376i\n"
    "\n"
    "Ukupna struja (tj struja I1) je  13.8758487701 +  -7.5803499222i\n"
    "Struja I2 je   3.0532343388 +   2.0587761402i\n"
    "struja I4 je   7.5146007538 +  -2.0984995365i\n"
    "Struja I5 je   6.3612480164 +  -5.4818501472i\n"
    "Struja I3 je   3.3080136776 +  -7.5406260490i\n"
    "Struja Iab (struja od I3 i I4) je  10.8226146698 +  -9.6391258240i\n"
    "\n"
    "Struja Iab efektivno je  14.4928169250\n"
    "Struja I4 efektivno je   7.8021101952\n"
    "Struja I5 efektivno je   8.3973903656\n"
    "Struja I1 efektivno je  15.8114166260\n"
    "Struja I3 efektivno je   8.2343177795\n"
    "Struja I2 efektivno je   3.6824989319\n";

// Z2 = 1 + 1i, Z3 = -1 - 1i: Z2 + Z3 = 0, so Z23 is 0/0 and NaN reaches every
// later value; never printed as "-nan".
const std::string input_zero_sum = "1 1 -1 -1 10 0 10 0 10 0\n";
const std::string report_nan =
    "Z3 par Z2 =            nan +            nani\n"
    "Z235 =            nan +            nani\n"
    "Z2345 =            nan +            nani\n"
    "Zekv je            nan +            nani\n"
    "\n"
    "Ukupna struja (tj struja I1) je            nan +            nani\n"
    "Struja I2 je            nan +            nani\n"
    "struja I4 je            nan +            nani\n"
    "Struja I5 je            nan +            nani\n"
    "Struja I3 je            nan +            nani\n"
    "Struja Iab (struja od I3 i I4) je            nan +            nani\n"
    "\n"
    "Struja Iab efektivno je            nan\n"
    "Struja I4 efektivno je            nan\n"
    "Struja I5 efektivno je            nan\n"
    "Struja I1 efektivno je            nan\n"
    "Struja I3 efektivno je            nan\n"
    "Struja I2 efektivno je            nan\n";

// acnet-fazori writes acnet's report, then these sections.

// Input A, by hand: every current is real, so U_k = 10 I_k (U1 + U4 =
// 137.5 + 82.5 = 220, U4 = U5 + U2 = 55 + 27.5), P_k = 10 I_k^2, every
// angle 0 (that of I1 -0: its imaginary part is -0), every Q_k 0, and the
// source gives 220 * 13.75 = 3025 = the sum of the P_k.
const std::string phasor_report_A =
    "\n"
    "Naponi na elementima\n"
    "Napon U1 je 137.5000000000 +   0.0000000000i\n"
    "Napon U2 je  27.5000000000 +   0.0000000000i\n"
    "Napon U3 je  27.5000000000 +   0.0000000000i\n"
    "Napon U4 je  82.5000000000 +   0.0000000000i\n"
    "Napon U5 je  55.0000000000 +   0.0000000000i\n"
    "\n"
    "Polarni oblik\n"
    "Z1 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z2 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z3 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z4 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z5 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z3 par Z2 je   5.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z235 je  15.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z2345 je   6.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Zekv je  16.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja I1 je  13.7500000000 pod kutem  -0.0000000000 stupnjeva\n"
    "Struja I2 je   2.7500000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja I3 je   2.7500000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja I4 je   8.2500000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja I5 je   5.5000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Struja Iab je  11.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Napon U1 je 137.5000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Napon U2 je  27.5000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Napon U3 je  27.5000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Napon U4 je  82.5000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Napon U5 je  55.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "\n"
    "Snage (P + Qi)\n"
    "Snaga na Z1 je 1890.6250000000 +   0.0000000000i\n"
    "Snaga na Z2 je  75.6250000000 +   0.0000000000i\n"
    "Snaga na Z3 je  75.6250000000 +   0.0000000000i\n"
    "Snaga na Z4 je 680.6250000000 +   0.0000000000i\n"
    "Snaga na Z5 je 302.5000000000 +   0.0000000000i\n"
    "Snaga izvora je 3025.0000000000 +   0.0000000000i\n"
    "Prividna snaga izvora S je 3025.0000000000\n"
    "Faktor snage cos fi je   1.0000000000\n"
    "Zbroj djelatnih snaga P1 do P5 je 3025.0000000000\n"
    "Zbroj jalovih snaga Q1 do Q5 je   0.0000000000\n";

// Input B, from the exact reference (tests/reference): U1 + U4 = 220 and
// U2 = U3 to the printed digits, the powers' sums equal the source's, each
// angle the Real nearest atan2(im, re) * 180 / pi.
const std::string phasor_report_B =
    "\n"
    "Naponi na elementima\n"
    "Napon U1 je 107.2809906006 +  31.4774932861i\n"
    "Napon U2 je  71.7078628540 + -40.4769248962i\n"
    "Napon U3 je  71.7078628540 + -40.4769248962i\n"
    "Napon U4 je 112.7190093994 + -31.4774932861i\n"
    "Napon U5 je  41.0111465454 +   8.9994411469i\n"
    "\n"
    "Polarni oblik\n"
    "Z1 je   7.0710678101 pod kutem  45.0000000000 stupnjeva\n"
    "Z2 je  22.3606796265 pod kutem -63.4349479675 stupnjeva\n"
    "Z3 je  10.0000000000 pod kutem  36.8698959351 stupnjeva\n"
    "Z4 je  15.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z5 je   5.0000000000 pod kutem  53.1301040649 stupnjeva\n"
    "Z3 par Z2 je   9.8058071136 pod kutem  11.3099317551 stupnjeva\n"
    "Z235 je  13.9366703033 pod kutem  25.1506252289 stupnjeva\n"
    "Z2345 je   7.4017186165 pod kutem  13.0449705124 stupnjeva\n"
    "Zekv je  13.9139976501 pod kutem  28.6476955414 stupnjeva\n"
    "Struja I1 je  15.8114166260 pod kutem -28.6476955414 stupnjeva\n"
    "Struja I2 je   3.6824989319 pod kutem  33.9915313721 stupnjeva\n"
    "Struja I3 je   8.2343177795 pod kutem -66.3133163452 stupnjeva\n"
    "Struja I4 je   7.8021101952 pod kutem -15.6027250290 stupnjeva\n"
    "Struja I5 je   8.3973903656 pod kutem -40.7533493042 stupnjeva\n"
    "Struja Iab je  14.4928169250 pod kutem -41.6897506714 stupnjeva\n"
    "Napon U1 je 111.8035964966 pod kutem  16.3523044586 stupnjeva\n"
    "Napon U2 je  82.3431777954 pod kutem -29.4434165955 stupnjeva\n"
    "Napon U3 je  82.3431777954 pod kutem -29.4434165955 stupnjeva\n"
    "Napon U4 je 117.0316543579 pod kutem -15.6027259827 stupnjeva\n"
    "Napon U5 je  41.9869499207 pod kutem  12.3767509460 stupnjeva\n"
    "\n"
    "Snage (P + Qi)\n"
    "Snaga na Z1 je 1250.0043945312 + 1250.0043945312i\n"
    "Snaga na Z2 je 135.6079864502 + -271.2159729004i\n"
    "Snaga na Z3 je 542.4319458008 + 406.8239440918i\n"
    "Snaga na Z4 je 913.0938720703 +  -0.0000057942i\n"
    "Snaga na Z5 je 211.5484924316 + 282.0646362305i\n"
    "Snaga izvora je 3052.6867675781 + 1667.6770019531i\n"
    "Prividna snaga izvora S je 3478.5117187500\n"
    "Faktor snage cos fi je   0.8775841594\n"
    "Zbroj djelatnih snaga P1 do P5 je 3052.6867675781\n"
    "Zbroj jalovih snaga Q1 do Q5 je 1667.6770019531\n";

// The zero sum: the entries' own polar forms are finite, everything
// computed from Z23 on is NaN.
const std::string phasor_report_nan =
    "\n"
    "Naponi na elementima\n"
    "Napon U1 je            nan +            nani\n"
    "Napon U2 je            nan +            nani\n"
    "Napon U3 je            nan +            nani\n"
    "Napon U4 je            nan +            nani\n"
    "Napon U5 je            nan +            nani\n"
    "\n"
    "Polarni oblik\n"
    "Z1 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z2 je   1.4142135382 pod kutem  45.0000000000 stupnjeva\n"
    "Z3 je   1.4142135382 pod kutem -135.0000000000 stupnjeva\n"
    "Z4 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z5 je  10.0000000000 pod kutem   0.0000000000 stupnjeva\n"
    "Z3 par Z2 je            nan pod kutem            nan stupnjeva\n"
    "Z235 je            nan pod kutem            nan stupnjeva\n"
    "Z2345 je            nan pod kutem            nan stupnjeva\n"
    "Zekv je            nan pod kutem            nan stupnjeva\n"
    "Struja I1 je            nan pod kutem            nan stupnjeva\n"
    "Struja I2 je            nan pod kutem            nan stupnjeva\n"
    "Struja I3 je            nan pod kutem            nan stupnjeva\n"
    "Struja I4 je            nan pod kutem            nan stupnjeva\n"
    "Struja I5 je            nan pod kutem            nan stupnjeva\n"
    "Struja Iab je            nan pod kutem            nan stupnjeva\n"
    "Napon U1 je            nan pod kutem            nan stupnjeva\n"
    "Napon U2 je            nan pod kutem            nan stupnjeva\n"
    "Napon U3 je            nan pod kutem            nan stupnjeva\n"
    "Napon U4 je            nan pod kutem            nan stupnjeva\n"
    "Napon U5 je            nan pod kutem            nan stupnjeva\n"
    "\n"
    "Snage (P + Qi)\n"
    "Snaga na Z1 je            nan +            nani\n"
    "Snaga na Z2 je            nan +            nani\n"
    "Snaga na Z3 je            nan +            nani\n"
    "Snaga na Z4 je            nan +            nani\n"
    "Snaga na Z5 je            nan +            nani\n"
    "Snaga izvora je            nan +            nani\n"
    "Prividna snaga izvora S je            nan\n"
    "Faktor snage cos fi je            nan\n"
    "Zbroj djelatnih snaga P1 do P5 je            nan\n"
    "Zbroj jalovih snaga Q1 do Q5 je            nan\n";

}  // namespace worked
