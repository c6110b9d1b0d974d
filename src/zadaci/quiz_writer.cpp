/*
 * Writes a Moodle XML quiz. write_quiz_start opens the quiz and its category, and write_quiz_end
 * closes it. For each network, write_quiz_question adds one cloze question with a NUMERICAL blank
 * per asked part, or write_choice_questions adds one multichoice question per asked quantity. Each
 * question shows network_html and carries the drawing as an embedded base64 file named mreza.svg,
 * which the image's @@PLUGINFILE@@ source points to. The question HTML is built first and then
 * escaped as XML text inside its <text> element.
 */
#include <cmath>

#include "choices.h"
#include "markup.h"
#include "questions.h"
#include "table_writers.h"

namespace {

// One unit of the last decimal: "1", "0.01".
std::string tolerance(int decimals)
{
    // For decimals 3 this is "0." followed by two zeros and "1", giving "0.001"; 0 decimals gives
    // "1".
    return decimals == 0 ? "1" : "0." + std::string(static_cast<std::size_t>(decimals) - 1, '0') + "1";
}

// A NUMERICAL blank of weight 1: the answer with a decimal point (Moodle
// would read a decimal comma in the key as a thousands separator) and its
// tolerance.
std::string blank(Real x, int decimals)
{
    return std::string("{1:NUMERICAL:=") + decimal_text(x, decimals).text + ":" + tolerance(decimals) + "}";
}

// Moodle keeps a question's name in 255 characters; a longer label is cut
// at a character's first byte.
std::string question_name(std::string label)
{
    // A label of up to 200 bytes stays whole; a longer one is cut to at most 200 bytes plus "...",
    // which stays under 255.
    if (label.size() <= 200)
        return label;
    std::size_t cut = 200;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. Stepping back over them leaves cut on
    // a lead byte, so substr stops before that character and never splits it.
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80)
        --cut;
    return label.substr(0, cut) + "...";
}

}  // namespace

void write_quiz_start(std::string& out, const zadaci_options& o)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
           "<question type=\"category\">\n<category><text>$course$/top/";
    append_xml_text(out, o.category);
    out += "</text></category>\n</question>\n";
}

namespace {

bool asked_values_finite(const network_key& key, const zadaci_options& o)
{
    // Any asked part that is not finite (a NaN or an infinity) makes the whole network write
    // nothing, in both question kinds.
    for (const asked_quantity& a : o.asked)
        for (int k = 0; k < a.count; ++k)
            if (!std::isfinite(key.values[a.column[k]]))
                return false;
    return true;
}

// What every question of a network shows: its name, the network drawn, the
// source and the given values.
std::string network_html(const network_key& key)
{
    std::string html = "<p><strong>Zadatak ";
    // The label, the description and the given texts go through append_cloze_text. The names, the
    // source sentence and the unit HTML are placed as built, the unit being an HTML character
    // reference.
    append_cloze_text(html, key.label);
    html += "</strong></p>\n<p><img src=\"@@PLUGINFILE@@/mreza.svg\" alt=\"";
    append_cloze_text(html, key.svg_description);
    html += "\" width=\"" + std::to_string(key.svg_width) + "\" height=\"" + std::to_string(key.svg_height) +
            "\"></p>\n<p>" + key.source_sentence + " " + key.given_heading + "</p>\n<table>\n";
    for (const given_value& g : key.given) {
        html += "<tr><th>" + g.name + "</th><td>";
        append_cloze_text(html, g.text);
        html += g.unit_html + "</td></tr>\n";
    }
    html += "</table>\n";
    return html;
}

// The picture as the question's file.
std::string svg_file(const network_key& key)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += key.svg;
    std::string file = "<file name=\"mreza.svg\" path=\"/\" encoding=\"base64\">";
    append_base64(file, svg);
    return file + "</file>\n";
}

}  // namespace

bool write_choice_questions(std::string& out, const network_key& key, const std::vector<slip_source>& sources,
                            const zadaci_options& o)
{
    if (!asked_values_finite(key, o))
        return false;
    // The network's part of every question, escaped and encoded once.
    std::string shared;
    append_xml_text(shared, network_html(key));
    const std::string file = svg_file(key);
    // There is one question per asked quantity. sources and key.slips are indexed by the same q as
    // o.asked, so each must hold an entry for every asked quantity.
    for (std::size_t q = 0; q < o.asked.size(); ++q) {
        const asked_quantity& a = o.asked[q];
        const question_text& t = sources[q].text;
        out += "<question type=\"multichoice\">\n<name><text>";
        append_xml_text(out, question_name(key.label + " " + a.name));
        out += "</text></name>\n<questiontext format=\"html\">\n<text>";
        out += shared;
        // A polar pair is recognised by the closing " stupnjeva" that question_for gives it.
        const bool polar = t.after == " stupnjeva";
        append_xml_text(out, "<p>Koliko je " + t.label + (polar ? " u polarnom obliku" : "") + ", zaokruzeno na " +
                                 rounding_words(o.decimals) + "?</p>\n");
        out += "</text>\n";
        out += file;
        out += "</questiontext>\n"
               "<generalfeedback format=\"html\"><text></text></generalfeedback>\n"
               "<defaultgrade>1</defaultgrade>\n<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n"
               "<single>true</single>\n<shuffleanswers>true</shuffleanswers>\n"
               "<answernumbering>abc</answernumbering>\n";
        // Only the choice marked right gets fraction 100; with single set to true, the student
        // picks one answer.
        for (const choice& c : make_choices(a, sources[q], key, key.slips[q], o.decimals, o.choices)) {
            out += c.right ? "<answer fraction=\"100\" format=\"html\">\n<text>"
                           : "<answer fraction=\"0\" format=\"html\">\n<text>";
            append_xml_text(out, c.text);
            out += "</text>\n<feedback format=\"html\"><text>";
            append_xml_text(out, c.feedback);
            out += "</text></feedback>\n</answer>\n";
        }
        out += "</question>\n";
    }
    return true;
}

bool write_quiz_question(std::string& out, const network_key& key, const zadaci_options& o)
{
    if (!asked_values_finite(key, o))
        return false;

    const std::string& label = key.label;
    std::string html = network_html(key);
    html += "<p>Upisi rezultate s decimalnom tockom, zaokruzene na " +
            rounding_words(o.decimals) + ".</p>\n";
    for (const asked_quantity& a : o.asked) {
        const question_text t = question_for(a, *key.names);
        // A two-part quantity gets a second blank after between, reading for example "I1 = {blank}
        // A pod kutem {blank} stupnjeva".
        html += "<p>" + t.label + " = " + blank(key.values[a.column[0]], o.decimals);
        if (a.count == 2)
            html += t.between + blank(key.values[a.column[1]], o.decimals);
        html += t.after + "</p>\n";
    }

    out += "<question type=\"cloze\">\n<name><text>";
    append_xml_text(out, question_name(label));
    out += "</text></name>\n<questiontext format=\"html\">\n<text>";
    append_xml_text(out, html);
    out += "</text>\n" + svg_file(key) + "</questiontext>\n"
           "<generalfeedback format=\"html\"><text></text></generalfeedback>\n"
           "<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n</question>\n";
    return true;
}

void write_quiz_end(std::string& out)
{
    out += "</quiz>\n";
}
