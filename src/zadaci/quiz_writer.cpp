#include <cmath>

#include "markup.h"
#include "questions.h"
#include "table_writers.h"

namespace {

// One unit of the last decimal: "1", "0.01".
std::string tolerance(int decimals)
{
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
    if (label.size() <= 200)
        return label;
    std::size_t cut = 200;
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

bool write_quiz_question(std::string& out, const network_key& key, const zadaci_options& o)
{
    for (const asked_quantity& a : o.asked)
        for (int k = 0; k < a.count; ++k)
            if (!std::isfinite(key.values[a.column[k]]))
                return false;

    const std::string& label = key.label;
    std::string html = "<p><strong>Zadatak ";
    append_cloze_text(html, label);
    html += "</strong></p>\n<p><img src=\"@@PLUGINFILE@@/mreza.svg\" alt=\"";
    append_cloze_text(html, key.svg_description);
    html += "\" width=\"" + std::to_string(key.svg_width) + "\" height=\"" + std::to_string(key.svg_height) +
            "\"></p>\n<p>" + key.source_sentence + " " + key.given_heading + "</p>\n<table>\n";
    for (const given_value& g : key.given) {
        html += "<tr><th>" + g.name + "</th><td>";
        append_cloze_text(html, g.text);
        html += g.unit_html + "</td></tr>\n";
    }
    html += "</table>\n<p>Upisi rezultate s decimalnom tockom, zaokruzene na " +
            rounding_words(o.decimals) + ".</p>\n";
    for (const asked_quantity& a : o.asked) {
        const question_text t = question_for(a, *key.names);
        html += "<p>" + t.label + " = " + blank(key.values[a.column[0]], o.decimals);
        if (a.count == 2)
            html += t.between + blank(key.values[a.column[1]], o.decimals);
        html += t.after + "</p>\n";
    }

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += key.svg;
    out += "<question type=\"cloze\">\n<name><text>";
    append_xml_text(out, question_name(label));
    out += "</text></name>\n<questiontext format=\"html\">\n<text>";
    append_xml_text(out, html);
    out += "</text>\n<file name=\"mreza.svg\" path=\"/\" encoding=\"base64\">";
    append_base64(out, svg);
    out += "</file>\n</questiontext>\n"
           "<generalfeedback format=\"html\"><text></text></generalfeedback>\n"
           "<penalty>0.3333333</penalty>\n<hidden>0</hidden>\n</question>\n";
    return true;
}

void write_quiz_end(std::string& out)
{
    out += "</quiz>\n";
}
