#include "key_output.h"

#include "input_text.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

const char* const failed_write = "Greska: ispis nije uspio\n";

}  // namespace

void binary_mode(std::FILE* f)
{
#ifdef _WIN32
    _setmode(_fileno(f), _O_BINARY);
#else
    (void)f;
#endif
}

bool open_output(const zadaci_options& o, output_target& t)
{
    if (o.output.empty()) {
        t.file = stdout;
        binary_mode(stdout);
        return true;
    }
    t.path = o.output;
    t.temporary = o.output + ".tmp";
    t.file = std::fopen(t.temporary.c_str(), "wb");
    if (t.file == nullptr) {
        std::fprintf(stderr, "Greska: datoteka \"%s\" se ne moze zapisati\n", shown_in_message(o.output).c_str());
        return false;
    }
    return true;
}

void write_pending(output_target& t, bool all)
{
    if (t.pending.size() < (1u << 16) && !all)
        return;
    if (!t.pending.empty() && std::fwrite(t.pending.data(), 1, t.pending.size(), t.file) != t.pending.size())
        t.failed = true;
    t.pending.clear();
}

namespace {

bool replace_file(const std::string& from, const std::string& to)
{
#ifdef _WIN32
    // Windows' rename does not replace an existing file.
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

bool close_output(output_target& t, bool keep)
{
    if (t.file == nullptr)
        return true;
    write_pending(t, true);
    bool ok = std::fflush(t.file) == 0 && !std::ferror(t.file) && !t.failed;
    if (t.file != stdout) {
        ok = std::fclose(t.file) == 0 && ok;
        if (ok && keep)
            ok = replace_file(t.temporary, t.path);
        if (!ok || !keep)
            std::remove(t.temporary.c_str());
        if (!ok)
            std::fprintf(stderr, "Greska: datoteka \"%s\" nije zapisana\n", shown_in_message(t.path).c_str());
    } else if (!ok) {
        std::fputs(failed_write, stderr);
    }
    t.file = nullptr;
    return ok;
}

void write_start(table_writer& w, std::string& out, const std::vector<std::string>& cell_names,
                 const std::vector<std::string>& quantity_names, const zadaci_options& o)
{
    switch (w.format) {
    case table_format::csv:
    case table_format::excel: write_csv_header(out, cell_names, quantity_names, w.format); break;
    case table_format::moodle: write_quiz_start(out, o); break;
    case table_format::html: write_sheet_start(out); break;
    }
}

namespace {

// False when the network could not be written (a quiz question with a
// value that is not finite).
bool write_network(table_writer& w, std::string& out, long line, const network_key& k, const zadaci_options& o)
{
    switch (w.format) {
    case table_format::csv:
    case table_format::excel: write_csv_row(out, k, o); return true;
    case table_format::moodle:
        return o.choices > 0 ? write_choice_questions(out, k, w.plan.sources, o) : write_quiz_question(out, k, o);
    case table_format::html:
        return write_sheet_page(out, k, o, w.key, line, o.choices > 0 ? &w.plan.sources : nullptr);
    }
    return true;
}

}  // namespace

void write_end(table_writer& w, std::string& out, const zadaci_options& o)
{
    switch (w.format) {
    case table_format::csv:
    case table_format::excel: break;
    case table_format::moodle: write_quiz_end(out); break;
    case table_format::html: write_sheet_end(out, w.key, o); break;
    }
}

bool answer(table_writer& w, output_target& t, long line, const network_key& k, const zadaci_options& o)
{
    if (!write_network(w, t.pending, line, k, o)) {
        std::fprintf(stderr, "Greska: redak %ld: neka trazena velicina nije konacan broj, pitanje je izostavljeno\n",
                     line);
        return false;
    }
    write_pending(t, false);
    return true;
}
