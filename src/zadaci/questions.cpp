/*
 * Builds the words that surround a network's values in quizzes and sheets: a row's label, an
 * impedance as it was typed, each asked quantity's label with its blank separators and unit, and
 * the rounding in words. Every cell passes through cell_text, so row_label and impedance_text see
 * trimmed text, with a decimal point in entry cells.
 */
#include "questions.h"

#include "exercise_solution.h"
#include "input_text.h"

// The size test comes first, so the offset text.size() - e.size() cannot wrap below zero when text
// is shorter than end.
bool ends_with(const std::string& text, const char* end)
{
    const std::string e = end;
    return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
}

namespace {

// The unit of a quantity, by its name.
const char* unit_of(const std::string& name)
{
    // This is checked before the first letter, so an angle such as "I1_kut" gets degrees and not
    // the current's amperes.
    if (ends_with(name, "_kut"))
        return "&#176;";
    if (name.compare(0, 3, "cos") == 0)
        return "";
    switch (name[0]) {
    case 'Z': return " &#937;";
    case 'I': return " A";
    case 'U': return " V";
    case 'V': return " V";   // a node voltage
    case 'Y': return " S";   // an admittance, a node matrix's entry
    case 'P': return " W";
    case 'Q': return " var";
    case 'S': return " VA";
    }
    return "";
}

}  // namespace

// A negative entry_cell marks an entry the table lacks, and it matches no cell.
bool is_entry_cell(const table_columns& columns, std::size_t k)
{
    for (int cell : columns.entry_cell)
        if (cell >= 0 && static_cast<std::size_t>(cell) == k)
            return true;
    return false;
}

std::string cell_text(const network_row& row, const table_columns& columns, std::size_t k)
{
    std::string text = trimmed(row.cells[k]);
    if (is_entry_cell(columns, k))
        for (char& c : text)
            if (c == ',')
                c = '.';
    return text;
}

std::string row_label(const network_row& row, const table_columns& columns)
{
    std::string label;
    // Entry cells and empty cells are left out, so a row holding "12", "2B" and its ten numbers
    // gives "12, 2B".
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
        if (is_entry_cell(columns, k))
            continue;
        const std::string text = cell_text(row, columns, k);
        if (text.empty())
            continue;
        if (!label.empty())
            label += ", ";
        label += text;
    }
    return label.empty() ? "redak " + std::to_string(row.line) : label;
}

std::string impedance_text(const network_row& row, const table_columns& columns, int z)
{
    // Entry 2z holds the real part and entry 2z+1 the imaginary part, and both are expected to
    // name cells of the row. A leading plus on the imaginary part is dropped, so "+3" gives " +
    // 3i" and not " + +3i".
    const std::string re = cell_text(row, columns, static_cast<std::size_t>(columns.entry_cell[2 * z]));
    const std::string im = cell_text(row, columns, static_cast<std::size_t>(columns.entry_cell[2 * z + 1]));
    if (!im.empty() && im[0] == '-')
        return re + " - " + im.substr(1) + "i";
    return re + " + " + (!im.empty() && im[0] == '+' ? im.substr(1) : im) + "i";
}

question_text question_for(const asked_quantity& q, const std::vector<std::string>& names)
{
    question_text t;
    const std::string first = names[static_cast<std::size_t>(q.column[0])];
    if (q.count == 1) {
        t.label = first == "cos_fi" ? "cos fi" : first;
        t.after = unit_of(first);
        return t;
    }
    // A two-part quantity whose first part ends in "_mod" reads in polar form: "I1_mod" gives the
    // label "I1" and between " A pod kutem ". Any other pair is rectangular, and its label is the
    // first name without its last two characters.
    if (ends_with(first, "_mod")) {
        t.label = first.substr(0, first.size() - 4);
        t.between = std::string(unit_of(first)) + " pod kutem ";
        t.after = " stupnjeva";
        return t;
    }
    t.label = first.substr(0, first.size() - 2);
    t.between = " + ";
    t.after = std::string("i") + unit_of(first);
    return t;
}

std::string rounding_words(int decimals)
{
    if (decimals == 0)
        return "cijeli broj";
    const std::string count = std::to_string(decimals);
    if (decimals == 1)
        return count + " decimalu";
    return count + (decimals <= 4 ? " decimale" : " decimala");
}
