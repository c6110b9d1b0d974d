/*
 * Writes a printable HTML sheet. write_sheet_start opens the page and its style, write_sheet_page
 * adds one section per network and records its answers in a sheet_key, and write_sheet_end prints
 * the recorded answers as one table per network. With slip sources the questions are lettered
 * choices and the key keeps each right letter; without them each asked part gets an empty line and
 * the key prints the values. The sheet_key's labels, letters and values grow page by page and are
 * read back in the same order at the end.
 */
#include <cmath>

#include "choices.h"
#include "markup.h"
#include "questions.h"
#include "table_writers.h"
#include "variants.h"

namespace {

// Each task section ends with a page break, so every network prints on its own A4 page; the
// answers run three columns wide in small type.
const char* const sheet_style =
    "@page { size: A4; margin: 14mm; }\n"
    "body { font-family: sans-serif; font-size: 11pt; color: #000; background: #fff; margin: 0; }\n"
    "section.zadatak { break-after: page; page-break-after: always; padding: 0 0 6mm; }\n"
    "h1 { font-size: 15pt; margin: 0 0 3mm; }\n"
    ".zadano { display: flex; flex-wrap: wrap; align-items: center; gap: 4mm 8mm; }\n"
    ".zadano svg { width: 88mm; height: auto; }\n"
    "table.vrijednosti th, table.vrijednosti td { padding: 0.5mm 2mm; text-align: left; }\n"
    "ol.pitanja { columns: 2; column-gap: 8mm; padding-left: 6mm; margin: 2mm 0 0; }\n"
    "ol.pitanja li { break-inside: avoid; margin: 0 0 4.5mm; }\n"
    ".praznina { display: inline-block; width: 22mm; border-bottom: 1px solid #000; }\n"
    ".izbor { display: inline-block; min-width: 36mm; margin: 0.8mm 4mm 0 0; }\n"
    "section.rjesenja h1 { font-size: 13pt; }\n"
    ".kljucevi { columns: 3; column-gap: 5mm; font-size: 8pt; }\n"
    "table.kljuc { break-inside: avoid; page-break-inside: avoid; border-collapse: collapse;"
    " width: 100%; margin: 0 0 3mm; }\n"
    "table.kljuc caption { text-align: left; font-weight: bold; }\n"
    "table.kljuc td { border-top: 1px solid #aaa; padding: 0 1mm; }\n"
    "table.kljuc td + td { text-align: right; white-space: nowrap; }\n";

// An asked value's text in the key: "12.21 + 6.67i", "15.81 pod kutem -28.65".
std::string key_text(const asked_quantity& a, const std::vector<std::string>& names, const Real* values,
                     int decimals)
{
    std::string text = decimal_text(values[0], decimals).text;
    if (a.count == 2) {
        // As in the quiz, the polar form is told apart by question_for closing it with "
        // stupnjeva".
        const bool polar = question_for(a, names).after == " stupnjeva";
        text += (polar ? " pod kutem " : " + ") + std::string(decimal_text(values[1], decimals).text) +
                (polar ? "" : "i");
    }
    return text;
}

}  // namespace

void write_sheet_start(std::string& out)
{
    out += "<!DOCTYPE html>\n<html lang=\"hr\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<title>acnet: zadaci i rjesenja</title>\n<style>\n";
    out += sheet_style;
    out += "</style>\n</head>\n<body>\n";
}

bool write_sheet_page(std::string& out, const network_key& k, const zadaci_options& o, sheet_key& key,
                      long number, const std::vector<slip_source>* sources)
{
    // A choice cannot be right when the value is no number: as in the
    // quiz, such a network gets no page.
    for (std::size_t q = 0; sources != nullptr && q < o.asked.size(); ++q)
        for (int part = 0; part < o.asked[q].count; ++part)
            if (!std::isfinite(k.values[std::size_t(o.asked[q].column[part])]))
                return false;
    // The check above returns before anything is written or recorded. A refused network therefore
    // leaves out and key unchanged, and the key's labels, letters and values stay in step.
    const std::string& label = k.label;
    out += "<section class=\"zadatak\">\n<h1>Zadatak ";
    append_html_text(out, label);
    out += "</h1>\n<div class=\"zadano\">\n<div role=\"img\" aria-label=\"";
    append_html_text(out, k.svg_description);
    out += "\">\n";
    out += k.svg;
    out += "</div>\n<div>\n<p>" + k.source_sentence + "</p>\n<table class=\"vrijednosti\">\n";
    for (const given_value& g : k.given) {
        out += "<tr><th>" + g.name + "</th><td>";
        append_html_text(out, g.text);
        out += g.unit_html + "</td></tr>\n";
    }
    out += "</table>\n</div>\n</div>\n<p>Izracunaj, zaokruzeno na " + rounding_words(o.decimals) +
           (sources != nullptr ? ", i zaokruzi slovo tocnog odgovora" : "") + ":</p>\n<ol class=\"pitanja\">\n";
    // The choice order is seeded from o.seed plus the page number times a fixed constant, so each
    // page gets its own seed from the run's seed.
    random_source order{o.seed + static_cast<std::uint64_t>(number) * 0x9E3779B97F4A7C15u};
    for (std::size_t q = 0; sources != nullptr && q < o.asked.size(); ++q) {
        const asked_quantity& a = o.asked[q];
        std::vector<choice> choices = make_choices(a, (*sources)[q], k, k.slips[q], o.decimals, o.choices);
        // This is a Fisher-Yates shuffle: going from the last place down, each choice swaps with
        // the one at random_below(order, i).
        for (std::size_t i = choices.size(); i > 1; --i)
            std::swap(choices[i - 1], choices[random_below(order, i)]);
        out += "<li>" + question_for(a, *k.names).label + " =";
        std::string right;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            // Letters run a), b), c) in the shown order. The right choice's letter and text become
            // this question's key entry, for example "c) 15.81 pod kutem -28.65".
            const std::string letter = std::string(1, char('a' + i)) + ")";
            out += "<br>\n<span class=\"izbor\">" + letter + " " + choices[i].text + "</span>";
            if (choices[i].right)
                right = letter + " " + choices[i].text;
        }
        out += "</li>\n";
        key.letters.push_back(right);
    }
    // Without sources, each asked quantity gets blank lines instead; only one of the two loops
    // runs.
    for (std::size_t q = 0; sources == nullptr && q < o.asked.size(); ++q) {
        const asked_quantity& a = o.asked[q];
        const question_text t = question_for(a, *k.names);
        out += "<li>" + t.label + " = <span class=\"praznina\"></span>";
        if (a.count == 2)
            out += t.between + "<span class=\"praznina\"></span>";
        out += t.after + "</li>\n";
    }
    out += "</ol>\n</section>\n";

    key.labels.push_back(label);
    key.names = k.names;
    // Values are appended for every asked part, one or two per quantity, in o.asked order, and
    // write_sheet_end walks them in the same order.
    for (const asked_quantity& a : o.asked)
        for (int part = 0; part < a.count; ++part)
            key.values.push_back(k.values[a.column[part]]);
    return true;
}

void write_sheet_end(std::string& out, const sheet_key& key, const zadaci_options& o)
{
    out += "<section class=\"rjesenja\">\n<h1>Rjesenja</h1>\n<div class=\"kljucevi\">\n";
    std::size_t at = 0, at_question = 0;
    for (const std::string& label : key.labels) {
        out += "<table class=\"kljuc\"><caption>";
        append_html_text(out, label);
        out += "</caption>\n";
        for (const asked_quantity& a : o.asked) {
            // When any letters were recorded, they are taken one per question in order; otherwise
            // values are read from at. at advances by each quantity's part count, whichever text
            // is used.
            const std::string text = key.letters.empty() ? key_text(a, *key.names, &key.values[at], o.decimals)
                                                         : key.letters[(at_question++)];
            out += "<tr><td>" + question_for(a, *key.names).label + "</td><td>" + text + "</td></tr>\n";
            at += static_cast<std::size_t>(a.count);
        }
        out += "</table>\n";
    }
    out += "</div>\n</section>\n</body>\n</html>\n";
}
