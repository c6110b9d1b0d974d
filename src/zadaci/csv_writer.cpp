#include "complex_value.h"
#include "markup.h"
#include "table_writers.h"

namespace {

char separator_of(table_format format)
{
    return format == table_format::excel ? ';' : ',';
}

// A number's text with the spreadsheet's decimal comma where it wants one.
void append_number(std::string& out, std::string text, table_format format)
{
    if (format == table_format::excel)
        for (char& c : text)
            if (c == '.')
                c = ',';
    out += text;
}

}  // namespace

void write_csv_header(std::string& out, const std::vector<std::string>& cell_names,
                      const std::vector<std::string>& quantity_names, table_format format)
{
    const char separator = separator_of(format);
    if (format == table_format::excel)
        out += "\xEF\xBB\xBF";
    for (std::size_t k = 0; k < cell_names.size(); ++k) {
        if (k > 0)
            out += separator;
        append_csv_cell(out, cell_names[k], separator, true);
    }
    for (const std::string& name : quantity_names) {
        out += separator;
        out += name;
    }
    out += "\r\n";
}

void write_csv_row(std::string& out, const network_key& key, const zadaci_options& o)
{
    const char separator = separator_of(o.format);
    for (std::size_t k = 0; k < key.cells.size(); ++k) {
        if (k > 0)
            out += separator;
        if (key.number_cell[k])
            append_number(out, key.cells[k], o.format);
        else
            append_csv_cell(out, key.cells[k], separator, true);
    }
    for (Real x : key.values) {
        out += separator;
        append_number(out, decimal_text(x, o.decimals).text, o.format);
    }
    out += "\r\n";
}
