#include "choices.h"

#include <cmath>

#include "questions.h"

namespace {

int index_of(const std::vector<std::string>& names, const std::string& name)
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name)
            return int(k);
    return -1;
}

// The columns of the complex value base (Xre, Xim).
void complex_columns(const std::vector<std::string>& names, const std::string& base, slip_source& s)
{
    s.X[0] = index_of(names, base + "re");
    s.X[1] = index_of(names, base + "im");
    s.letter = base.empty() ? 'Z' : base[0];
}

// A value's text at the shown decimals as compared for repeats: a zero's
// sign dropped ("-0.00" is 0.00), and an angle of -180 degrees as 180.
std::string compared_text(const char* shown, bool angle)
{
    std::string text = shown;
    if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    if (angle && text[0] == '-' && text.compare(1, 3, "180") == 0 &&
        text.find_first_not_of("0.", 4) == std::string::npos && (text.size() == 4 || text[4] == '.'))
        text.erase(0, 1);
    return text;
}

}  // namespace

std::vector<slip_source> slip_sources(const std::vector<asked_quantity>& asked, const std::vector<std::string>& names)
{
    std::vector<slip_source> sources;
    for (const asked_quantity& a : asked) {
        slip_source s;
        s.text = question_for(a, names);
        const std::string& first = names[std::size_t(a.column[0])];
        const std::size_t size = first.size();
        if (a.count == 2 && ends_with(first, "_mod")) {
            s.how = slip_source::kind::polar;
            s.shape = value_shape::polar;
            complex_columns(names, first.substr(0, size - 4), s);
        } else if (a.count == 2) {
            s.shape = value_shape::rectangular;
            s.name = first.substr(0, size - 2);
        } else if (ends_with(first, "_ef")) {
            s.how = slip_source::kind::effective;
            complex_columns(names, first.substr(0, size - 3), s);
        } else if (ends_with(first, "_mod") || ends_with(first, "_kut")) {
            s.how = slip_source::kind::polar;
            s.part = ends_with(first, "_kut") ? 1 : 0;
            complex_columns(names, first.substr(0, size - 4), s);
        } else if ((ends_with(first, "re") && index_of(names, first.substr(0, size - 2) + "im") >= 0) ||
                   (ends_with(first, "im") && index_of(names, first.substr(0, size - 2) + "re") >= 0)) {
            s.name = first.substr(0, size - 2);
            s.part = ends_with(first, "im") ? 1 : 0;
        } else {
            s.name = first;
        }
        sources.push_back(s);
    }
    return sources;
}

const std::vector<slip_source>& planned_sources(slip_plan& plan, const std::vector<asked_quantity>& asked,
                                                const std::vector<std::string>* names)
{
    if (plan.names != names) {
        plan.sources = slip_sources(asked, *names);
        plan.names = names;
    }
    return plan.sources;
}

std::vector<choice> make_choices(const asked_quantity& a, const slip_source& source, const network_key& k,
                                 const slip_values& slips, int decimals, int count)
{
    const question_text& t = source.text;
    const bool polar = source.shape == value_shape::polar;
    const bool angle_alone = a.count == 1 && source.how == slip_source::kind::polar && source.part == 1;
    std::vector<choice> choices;
    std::vector<std::string> taken;
    choices.reserve(std::size_t(count));
    taken.reserve(std::size_t(count));
    // Adds a choice unless its value is not finite or repeats one taken.
    const auto offer = [&](const Real part[2], const std::string& feedback, bool right) {
        if (!std::isfinite(part[0]) || (a.count == 2 && !std::isfinite(part[1])))
            return;
        const printed_number first = decimal_text(part[0], decimals);
        const printed_number second = decimal_text(a.count == 2 ? part[1] : 0.0f, decimals);
        std::string compared = compared_text(first.text, angle_alone);
        if (a.count == 2)
            compared += " " + compared_text(second.text, polar);
        for (const std::string& c : taken)
            if (c == compared)
                return;
        taken.push_back(compared);
        choice c;
        c.text = first.text;
        if (a.count == 2)
            c.text += t.between + second.text;
        c.text += t.after;
        c.feedback = feedback;
        c.right = right;
        choices.push_back(c);
    };
    const Real right[2] = {k.values[std::size_t(a.column[0])],
                           a.count == 2 ? k.values[std::size_t(a.column[1])] : 0.0f};
    offer(right, "Tocno.", true);
    if (choices.empty())
        return choices;
    for (const slip_value& s : slips) {
        if (int(choices.size()) == count)
            return choices;
        offer(s.part, std::string("Izgleda kao: ") + s.slip + ".", false);
    }
    slip_values near;
    near_values(source.shape, right, near);
    for (const slip_value& s : near) {
        if (int(choices.size()) == count)
            return choices;
        offer(s.part, std::string("Nije tipicna greska (") + s.slip + ").", false);
    }
    return choices;
}
