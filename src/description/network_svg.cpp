#include "network_svg.h"

#include <algorithm>

#include "quantity_text.h"

namespace {

// Every length in units of 10 pixels. Text is 12 pixels of a monospace
// font, at most 7.2 pixels a character, so a box of 0.72 units a character
// and one unit besides holds its text.
const int unit = 10;

struct cell {
    int width = 0, height = 0;
    int wire = 0;  // the wire's height from the cell's top
};

// A prefix stands before the unit: "20m" is 20 mH.
std::string number_with_unit(const std::string& text, const char* unit_name)
{
    std::string number, prefix;
    split_prefix(text, number, prefix);
    return number + " " + prefix + unit_name;
}

std::string value_label(const network_node& n, const value_text& v)
{
    if (v.first.empty())
        return "";
    switch (n.element) {
    case element_kind::impedance:
        if (v.polar)
            return v.first + " < " + v.second + " ohm";
        if (!v.second.empty() && v.second[0] == '-')
            return v.first + " - " + v.second.substr(1) + "i ohm";
        return v.first + " + " + (v.second[0] == '+' ? v.second.substr(1) : v.second) + "i ohm";
    case element_kind::resistor:
        return number_with_unit(v.first, "ohm");
    case element_kind::inductor:
        return number_with_unit(v.first, "H");
    case element_kind::capacitor:
        return number_with_unit(v.first, "F");
    }
    return "";
}

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Characters as a monospace font sets them: a UTF-8 sequence is one.
int shown_length(const std::string& text)
{
    int count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

int text_units(int characters)
{
    return (characters * 72 + 99) / 100;  // 0.72 units a character, rounded up
}

struct drawing {
    const network_description& d;
    std::vector<cell> cells;
    std::vector<std::string> labels;  // by node, elements only: the value
    std::string wires, boxes, texts, dots;

    // The size of every node's cell, parts before steps.
    void measure()
    {
        const network_tree& t = d.tree;
        cells.assign(t.nodes.size(), {});
        labels.assign(t.nodes.size(), "");
        for (std::size_t k = 0; k < t.nodes.size(); ++k) {
            const network_node& n = t.nodes[k];
            cell& c = cells[k];
            if (n.kind == node_kind::element) {
                labels[k] = k < d.text.size() ? value_label(n, d.text[k]) : "";
                const int characters = std::max(shown_length(element_name(n)), shown_length(labels[k]));
                c.width = std::max(4, text_units(characters) + 1) + 2;  // the box, a unit of wire each side
                c.height = labels[k].empty() ? 5 : 6;
                c.wire = c.height / 2;
            } else if (n.kind == node_kind::series) {
                int below = 0;
                for (int part : n.parts) {
                    c.width += cells[part].width;
                    c.wire = std::max(c.wire, cells[part].wire);
                    below = std::max(below, cells[part].height - cells[part].wire);
                }
                c.height = c.wire + below;
            } else {
                const cell &a = cells[n.parts[0]], &b = cells[n.parts[1]];
                c.width = std::max(a.width, b.width) + 4;  // two units for each rail
                c.height = a.height + b.height;
                c.wire = a.wire;
            }
        }
    }

    void line(int x1, int y1, int x2, int y2)
    {
        wires += "<polyline points=\"" + std::to_string(x1 * unit) + "," + std::to_string(y1 * unit) + " " +
                 std::to_string(x2 * unit) + "," + std::to_string(y2 * unit) + "\"/>\n";
    }

    void dot(int x, int y)
    {
        dots += "<circle cx=\"" + std::to_string(x * unit) + "\" cy=\"" + std::to_string(y * unit) + "\" r=\"3\"/>\n";
    }

    // Draws node k with its cell's top left corner at (x, y), its wire
    // running from (x, y + wire) to (x + width, y + wire).
    void place(int k, int x, int y)
    {
        const network_node& n = d.tree.nodes[k];
        const cell& c = cells[k];
        const int wire_y = y + c.wire;
        if (n.kind == node_kind::element) {
            const int box_x = x + 1, box_width = c.width - 2, box_y = labels[k].empty() ? wire_y - 1 : wire_y - 2;
            const int box_height = labels[k].empty() ? 2 : 4;
            line(x, wire_y, box_x, wire_y);
            line(box_x + box_width, wire_y, x + c.width, wire_y);
            const std::string name = element_name(n);
            boxes += "<rect data-element=\"" + name + "\" x=\"" + std::to_string(box_x * unit) + "\" y=\"" +
                     std::to_string(box_y * unit) + "\" width=\"" + std::to_string(box_width * unit) +
                     "\" height=\"" + std::to_string(box_height * unit) + "\" fill=\"#fff\"/>\n";
            const int middle = box_x * unit + box_width * unit / 2;
            if (labels[k].empty()) {
                texts += "<text x=\"" + std::to_string(middle) + "\" y=\"" + std::to_string(wire_y * unit + 4) +
                         "\" text-anchor=\"middle\">" + name + "</text>\n";
            } else {
                texts += "<text x=\"" + std::to_string(middle) + "\" y=\"" + std::to_string(box_y * unit + 16) +
                         "\" text-anchor=\"middle\">" + name + "</text>\n";
                texts += "<text x=\"" + std::to_string(middle) + "\" y=\"" + std::to_string(box_y * unit + 33) +
                         "\" text-anchor=\"middle\">" + escaped(labels[k]) + "</text>\n";
            }
            return;
        }
        if (n.kind == node_kind::series) {
            int at = x;
            for (int part : n.parts) {
                // The depth is bounded by the count of elements, at most 99.
                place(part, at, wire_y - cells[part].wire);
                at += cells[part].width;
            }
            // A part lower than the others, on the same wire: nothing to
            // join; the parts together fill the width exactly.
            return;
        }
        const int a = n.parts[0], b = n.parts[1];
        const int b_top = y + cells[a].height, b_wire = b_top + cells[b].wire;
        const int left_rail = x + 1, right_rail = x + c.width - 1;
        place(a, x + 2, y);
        place(b, x + 2, b_top);
        // The wire in, the rails, each branch joined to both, the wire out.
        line(x, wire_y, x + 2, wire_y);
        line(x + 2 + cells[a].width, wire_y, x + c.width, wire_y);
        line(left_rail, wire_y, left_rail, b_wire);
        line(right_rail, wire_y, right_rail, b_wire);
        line(left_rail, b_wire, x + 2, b_wire);
        line(x + 2 + cells[b].width, b_wire, right_rail, b_wire);
        dot(left_rail, wire_y);
        dot(right_rail, wire_y);
    }
};

std::string source_label(const network_description& d)
{
    const value_text& s = d.source_text;
    if (s.first.empty())
        return "220 V";
    return s.polar ? s.first + " < " + s.second + " V" : s.first + " V";
}

}  // namespace

std::string network_svg(const network_description& d, int* width_out, int* height_out)
{
    drawing w{d, {}, {}, "", "", "", ""};
    w.measure();
    const int top = top_node(d.tree);
    const cell& c = w.cells[top];

    // The source's column: its label, then the source on its own wire.
    const std::string label = source_label(d);
    const int label_width = text_units(shown_length(label)) + 1;
    const int source_x = label_width + 3, network_x = source_x + 3, network_y = 2;
    const int wire_y = network_y + c.wire;
    const int bottom = network_y + c.height + 2, right = network_x + c.width + 2;
    const int middle = (wire_y + bottom) / 2;
    w.place(top, network_x, network_y);
    w.line(source_x, middle - 2, source_x, wire_y);
    w.line(source_x, wire_y, network_x, wire_y);
    w.line(network_x + c.width, wire_y, right, wire_y);
    w.line(right, wire_y, right, bottom);
    w.line(right, bottom, source_x, bottom);
    w.line(source_x, bottom, source_x, middle + 2);

    const int width = (right + 2) * unit, height = (bottom + 2) * unit;
    if (width_out != nullptr)
        *width_out = width;
    if (height_out != nullptr)
        *height_out = height;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                      std::to_string(height) + "\" font-family=\"monospace\" font-size=\"12\">\n";
    svg += "<title>" + escaped(network_svg_description(d)) + "</title>\n";
    svg += "<g fill=\"none\" stroke=\"#000\" stroke-width=\"2\">\n" + w.wires;
    svg += "<circle cx=\"" + std::to_string(source_x * unit) + "\" cy=\"" + std::to_string(middle * unit) +
           "\" r=\"20\"/><path d=\"M" + std::to_string(source_x * unit - 12) + "," +
           std::to_string(middle * unit) + " q6,-11 12,0 t12,0\"/>\n";
    svg += w.boxes + "</g>\n<g fill=\"#000\">\n" + w.dots;
    svg += "<text x=\"" + std::to_string(label_width * unit) + "\" y=\"" + std::to_string(middle * unit + 4) +
           "\" text-anchor=\"end\">" + escaped(label) + "</text>\n";
    svg += w.texts + "</g>\n</svg>\n";
    return svg;
}

std::string network_svg_description(const network_description& d)
{
    return "Izvor " + source_label(d) + " napaja mrezu " + parenthesised(d.tree);
}
