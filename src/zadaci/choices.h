#pragma once
// The choices of a multiple-choice question: the right value, then the
// wrong ones the named slips give with every step before it right, in the
// order the judge tries them, then near values by their rule; all
// distinct at the shown decimals.

#include <string>
#include <vector>

#include "network_key.h"
#include "questions.h"
#include "slip_values.h"
#include "zadaci_options.h"

// Where an asked quantity's slips come from, worked out once from the
// quantity names a table's networks share: the form's own slips of a
// quantity by name, or those of the effective value or the polar form of
// the complex value in columns X; part 0 or 1 where one part is asked
// alone, else -1.
struct slip_source {
    enum class kind { form, effective, polar } how = kind::form;
    std::string name;
    int X[2] = {-1, -1};
    char letter = 'Z';
    int part = -1;
    value_shape shape = value_shape::single;
    question_text text;  // how the question reads around its value
};
std::vector<slip_source> slip_sources(const std::vector<asked_quantity>& asked, const std::vector<std::string>& names);

// The sources worked out for the names last seen, again only when the
// names change.
struct slip_plan {
    const std::vector<std::string>* names = nullptr;
    std::vector<slip_source> sources;
};
const std::vector<slip_source>& planned_sources(slip_plan& plan, const std::vector<asked_quantity>& asked,
                                                const std::vector<std::string>* names);

// Fills k.slips, one list an asked quantity, from the form's function
// form_slips(name, out) and the key's own values.
template <class Form>
void fill_slips(const std::vector<slip_source>& sources, network_key& k, const Form& form_slips)
{
    k.slips.resize(sources.size());
    for (std::size_t q = 0; q < sources.size(); ++q) {
        const slip_source& s = sources[q];
        slip_values& out = k.slips[q];
        out.clear();
        if (s.how == slip_source::kind::form) {
            form_slips(s.name, out);
        } else if (s.X[0] >= 0 && s.X[1] >= 0) {
            const complex_value X = {k.values[std::size_t(s.X[0])], k.values[std::size_t(s.X[1])]};
            if (s.how == slip_source::kind::effective)
                effective_slip_values(X, out);
            else
                polar_slip_values(X, s.letter, out);
        }
        if (s.part == 1)
            for (slip_value& v : out)
                v.part[0] = v.part[1];
    }
}

struct choice {
    std::string text;      // as the key writes it, with its unit (HTML)
    std::string feedback;  // "Tocno.", "Izgleda kao: ...", or a near value's rule
    bool right = false;
};

// The right choice first, then count - 1 wrong ones. Fewer only where no
// more finite values are distinct at the shown decimals.
std::vector<choice> make_choices(const asked_quantity& a, const slip_source& source, const network_key& k,
                                 const slip_values& slips, int decimals, int count);
