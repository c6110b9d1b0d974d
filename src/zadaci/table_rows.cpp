/*
 * Opens a CSV table and reads its header, then hands out its rows one at a time, reporting each
 * bad record on stderr with its line. open_table closes the reader itself when it fails. After a
 * successful open, the caller reads with next_row until the end and then calls close_table.
 */
#include "table_rows.h"

#include "input_text.h"
#include "key_output.h"

bool open_table(const std::string& input, csv_reader& r, std::vector<std::string>& header, long& line)
{
    if (input == "-") {
        r.in = stdin;
        // Standard input is switched to binary mode, so it is read the same way as a file opened
        // with "rb".
        binary_mode(stdin);
    } else {
        r.in = std::fopen(input.c_str(), "rb");
        if (r.in == nullptr) {
            std::fprintf(stderr, "Greska: datoteka \"%s\" se ne moze otvoriti\n", shown_in_message(input).c_str());
            return false;
        }
    }
    const record_read got = read_record(r, header, line);
    if (got == record_read::record) {
        // A header of one column has no separator; a later comma must not
        // choose one.
        if (r.separator == '\0')
            r.separator = ',';
        return true;
    }
    // Each failure is reported, and the reader is closed before false is returned.
    if (got == record_read::end)
        std::fputs("Greska: ulaz je prazan, nema retka zaglavlja\n", stderr);
    else if (got == record_read::unclosed_quote)
        std::fprintf(stderr, "Greska: redak %ld: navodnik nije zatvoren do kraja ulaza\n", line);
    else if (got == record_read::too_long)
        std::fprintf(stderr, "Greska: redak %ld: redak je dulji od %zu znakova\n", line, longest_record);
    else
        std::fputs("Greska: ulaz se ne moze citati\n", stderr);
    close_table(r);
    return false;
}

row_outcome next_row(csv_reader& r, std::vector<std::string>& cells, long& line, std::size_t fields, int& status)
{
    for (;;) {
        const record_read got = read_record(r, cells, line);
        if (got == record_read::end)
            return row_outcome::end;
        if (got == record_read::read_error) {
            std::fputs("Greska: ulaz se ne moze citati\n", stderr);
            status = 1;
            return row_outcome::end;
        }
        // An unclosed quote runs to the end of the input, so nothing is left to read and the rows
        // end here.
        if (got == record_read::unclosed_quote) {
            std::fprintf(stderr, "Greska: redak %ld: navodnik nije zatvoren do kraja ulaza, redak je izostavljen\n",
                         line);
            status = 1;
            return row_outcome::end;
        }
        // A record that is too long, or one whose field count differs from the header's, is left
        // out with status set to 1, and reading goes on with the next row.
        if (got == record_read::too_long) {
            std::fprintf(stderr, "Greska: redak %ld: redak je dulji od %zu znakova, izostavljen je\n", line,
                         longest_record);
            status = 1;
            return row_outcome::skipped;
        }
        if (cells.size() != fields) {
            std::fprintf(stderr, "Greska: redak %ld: %zu polja, a zaglavlje ima %zu; redak je izostavljen\n", line,
                         cells.size(), fields);
            status = 1;
            return row_outcome::skipped;
        }
        return row_outcome::row;
    }
}

void close_table(csv_reader& r)
{
    // Standard input is never closed, and r.in is reset so that a second call does nothing.
    if (r.in != nullptr && r.in != stdin)
        std::fclose(r.in);
    r.in = nullptr;
}
