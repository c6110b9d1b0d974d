#include "network_svg.h"

#include <algorithm>

#include "description_forms.h"
#include "node_svg.h"
#include "svg_text.h"

namespace {

// Every length in units of 10 pixels. Text is 12 pixels of a monospace
// font, at most 7.2 pixels a character, so a box of 0.72 units a character
// and one unit besides holds its text.
const int unit = 10;

struct cell {
    int width = 0, height = 0;
    int wire = 0;  // the wire's height from the cell's top
};

// The picture as it is drawn: each node's cell, each element's value
// label, and the markup gathered so far.
struct drawing {
    const network_description& d;
    std::vector<cell> cells;
    std::vector<std::string> labels;  // by node, elements only: the value
    std::string wires, boxes, texts, dots;
};

// The size of every node's cell, parts before steps.
void measure(drawing& w)
{
    const network_tree& t = w.d.tree;
    w.cells.assign(t.nodes.size(), {});
    w.labels.assign(t.nodes.size(), "");
    for (std::size_t k = 0; k < t.nodes.size(); ++k) {
        const network_node& n = t.nodes[k];
        cell& c = w.cells[k];
        if (n.kind == node_kind::element) {
            w.labels[k] = k < w.d.text.size() ? passive_value_label(n.element, w.d.text[k]) : "";
            c.width = box_units(element_name(n), w.labels[k]) + 2;  // the box, a unit of wire each side
            c.height = w.labels[k].empty() ? 5 : 6;
            c.wire = c.height / 2;
        } else if (n.kind == node_kind::series) {
            int below = 0;
            for (int part : n.parts) {
                c.width += w.cells[part].width;
                c.wire = std::max(c.wire, w.cells[part].wire);
                below = std::max(below, w.cells[part].height - w.cells[part].wire);
            }
            c.height = c.wire + below;
        } else {
            const cell &a = w.cells[n.parts[0]], &b = w.cells[n.parts[1]];
            c.width = std::max(a.width, b.width) + 4;  // two units for each rail
            c.height = a.height + b.height;
            c.wire = a.wire;
        }
    }
}

void line(drawing& w, int x1, int y1, int x2, int y2)
{
    w.wires += "<polyline points=\"" + std::to_string(x1 * unit) + "," + std::to_string(y1 * unit) + " " +
               std::to_string(x2 * unit) + "," + std::to_string(y2 * unit) + "\"/>\n";
}

void dot(drawing& w, int x, int y)
{
    w.dots += "<circle cx=\"" + std::to_string(x * unit) + "\" cy=\"" + std::to_string(y * unit) + "\" r=\"3\"/>\n";
}

void place_element(drawing& w, int k, int x, int wire_y)
{
    const network_node& n = w.d.tree.nodes[k];
    const cell& c = w.cells[k];
    const bool valued = !w.labels[k].empty();
    const int box_x = x + 1, box_width = c.width - 2, box_y = valued ? wire_y - 2 : wire_y - 1;
    const int box_height = valued ? 4 : 2;
    line(w, x, wire_y, box_x, wire_y);
    line(w, box_x + box_width, wire_y, x + c.width, wire_y);
    const std::string name = element_name(n);
    w.boxes += "<rect data-element=\"" + name + "\" x=\"" + std::to_string(box_x * unit) + "\" y=\"" +
               std::to_string(box_y * unit) + "\" width=\"" + std::to_string(box_width * unit) + "\" height=\"" +
               std::to_string(box_height * unit) + "\" fill=\"#fff\"/>\n";
    const std::string middle = std::to_string(box_x * unit + box_width * unit / 2);
    if (!valued) {
        w.texts += "<text x=\"" + middle + "\" y=\"" + std::to_string(wire_y * unit + 4) +
                   "\" text-anchor=\"middle\">" + name + "</text>\n";
        return;
    }
    w.texts += "<text x=\"" + middle + "\" y=\"" + std::to_string(box_y * unit + 16) + "\" text-anchor=\"middle\">" +
               name + "</text>\n";
    w.texts += "<text x=\"" + middle + "\" y=\"" + std::to_string(box_y * unit + 33) + "\" text-anchor=\"middle\">" +
               escaped(w.labels[k]) + "</text>\n";
}

// Draws node k with its cell's top left corner at (x, y), its wire
// running from (x, y + wire) to (x + width, y + wire).
void place(drawing& w, int k, int x, int y)
{
    const network_node& n = w.d.tree.nodes[k];
    const cell& c = w.cells[k];
    const int wire_y = y + c.wire;
    if (n.kind == node_kind::element) {
        place_element(w, k, x, wire_y);
        return;
    }
    if (n.kind == node_kind::series) {
        // The parts on one wire, side by side; together they fill the
        // width exactly. The depth is bounded by the count of elements.
        int at = x;
        for (int part : n.parts) {
            place(w, part, at, wire_y - w.cells[part].wire);
            at += w.cells[part].width;
        }
        return;
    }
    const int a = n.parts[0], b = n.parts[1];
    const int b_top = y + w.cells[a].height, b_wire = b_top + w.cells[b].wire;
    const int left_rail = x + 1, right_rail = x + c.width - 1;
    place(w, a, x + 2, y);
    place(w, b, x + 2, b_top);
    // The wire in, the rails, each branch joined to both, the wire out.
    line(w, x, wire_y, x + 2, wire_y);
    line(w, x + 2 + w.cells[a].width, wire_y, x + c.width, wire_y);
    line(w, left_rail, wire_y, left_rail, b_wire);
    line(w, right_rail, wire_y, right_rail, b_wire);
    line(w, left_rail, b_wire, x + 2, b_wire);
    line(w, x + 2 + w.cells[b].width, b_wire, right_rail, b_wire);
    dot(w, left_rail, wire_y);
    dot(w, right_rail, wire_y);
}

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
    if (!line_form || (node_form && d.has_nodes))
        return node_network_svg(d.nodes, width_out, height_out);
    drawing w{d, {}, {}, "", "", "", ""};
    measure(w);
    const int top = top_node(d.tree);
    const cell& c = w.cells[top];

    // The source's column: its label, then the source on its own wire.
    const std::string label = source_label(d);
    const int label_width = text_units(shown_length(label)) + 1;
    const int source_x = label_width + 3, network_x = source_x + 3, network_y = 2;
    const int wire_y = network_y + c.wire;
    const int bottom = network_y + c.height + 2, right = network_x + c.width + 2;
    const int middle = (wire_y + bottom) / 2;
    place(w, top, network_x, network_y);
    line(w, source_x, middle - 2, source_x, wire_y);
    line(w, source_x, wire_y, network_x, wire_y);
    line(w, network_x + c.width, wire_y, right, wire_y);
    line(w, right, wire_y, right, bottom);
    line(w, right, bottom, source_x, bottom);
    line(w, source_x, bottom, source_x, middle + 2);

    const int width = (right + 2) * unit, height = (bottom + 2) * unit;
    if (width_out != nullptr)
        *width_out = width;
    if (height_out != nullptr)
        *height_out = height;
    std::string svg = svg_start(width, height, network_svg_description(d));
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
    if (!line_form || (node_form && d.has_nodes))
        return node_network_svg_description(d.nodes);
    return "Izvor " + source_label(d) + " napaja mrezu " + parenthesised(d.tree);
}
