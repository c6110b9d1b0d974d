#include "node_svg.h"

#include <algorithm>

#include "svg_text.h"

namespace {

// Every length in units of 10 pixels, as in the series-parallel drawing.
const int unit = 10;
const int pitch = 9;      // from one track to the next: 2 of lead, a box of 4, 3 for the signs and labels
const int top_track = 3;  // room above the top track for a chain's boxes and the node labels
const int margin = 1;

// The nodes as placed: each on a track; a chain track's nodes left to
// right, joined by the elements between them.
struct placement {
    std::vector<int> level = std::vector<int>(100, -1);     // by node number
    std::vector<int> track_of = std::vector<int>(100, -1);  // by node number, -1 for node 0
    std::vector<std::vector<int>> tracks;                   // in the order made
    std::vector<char> chain;                                // by track: others may join it
    std::vector<int> begun;                                 // by track: the level of the node that began it
    std::vector<int> row;                                   // by track, from the top; the rail's is tracks.size()
};

// An upright element's column, or a chain's element across its track.
struct slot {
    int left = 0, width = 0;  // units
    int up = -1, down = -1;   // a column's elements: up reaches its node from above, down leaves it below
    int across = -1;          // a chain's element between two of its nodes
    int node = 0;             // whose column: a chain's node, or a node alone on its track
};

bool is_source(const node_element& e)
{
    return e.kind != branch_kind::passive;
}

// Each node's distance from node 0 over passive elements; a node only
// sources reach stands one above the highest.
void find_levels(const node_network& n, placement& p)
{
    p.level[0] = 0;
    bool grew = true;
    while (grew) {
        grew = false;
        for (const node_element& e : n.elements) {
            if (is_source(e))
                continue;
            for (int side = 0; side < 2; ++side) {
                const int from = side == 0 ? e.a : e.b, to = side == 0 ? e.b : e.a;
                if (p.level[from] >= 0 && (p.level[to] < 0 || p.level[to] > p.level[from] + 1)) {
                    p.level[to] = p.level[from] + 1;
                    grew = true;
                }
            }
        }
    }
    int highest = 0;
    for (int node : n.nodes)
        highest = std::max(highest, p.level[node]);
    for (int node : n.nodes)
        if (p.level[node] < 0)
            p.level[node] = highest + 1;
}

// Nodes in order of level, then number. A node with no element to a node
// placed before it (node 0 aside) begins a chain; one whose only element
// to those nodes reaches an end of a chain joins that chain there; any
// other node has a track of its own that nobody joins. So an element
// between two tracks always has an end on a track of one node.
void place_nodes(const node_network& n, placement& p)
{
    std::vector<int> order;
    // Levels run from 1 without a gap.
    for (int level = 1; order.size() < n.nodes.size(); ++level)
        for (int node : n.nodes)  // ascending number
            if (p.level[node] == level)
                order.push_back(node);
    for (int node : order) {
        int count = 0, other = 0;
        for (const node_element& e : n.elements) {
            const int to = e.a == node ? e.b : e.b == node ? e.a : 0;
            if (to != 0 && p.track_of[to] >= 0) {
                ++count;
                other = to;
            }
        }
        if (count == 1 && p.chain[p.track_of[other]]) {
            std::vector<int>& t = p.tracks[p.track_of[other]];
            const bool front = t.size() == 1 ? node < other : t.front() == other;
            if (front || t.back() == other) {
                t.insert(front ? t.begin() : t.end(), node);
                p.track_of[node] = p.track_of[other];
                continue;
            }
        }
        p.track_of[node] = int(p.tracks.size());
        p.tracks.push_back({node});
        p.chain.push_back(count == 0);
        p.begun.push_back(p.level[node]);
    }
}

// The first source stands at the left: its chain turns round when the
// source's node lies past the chain's middle.
void turn_chains(const node_network& n, placement& p)
{
    for (const node_element& e : n.elements) {
        if (!is_source(e))
            continue;
        const int node = e.a != 0 ? e.a : e.b;
        std::vector<int>& t = p.tracks[p.track_of[node]];
        const int at = int(std::find(t.begin(), t.end(), node) - t.begin());
        if (2 * at > int(t.size()) - 1)
            std::reverse(t.begin(), t.end());
        return;
    }
}

// Tracks from the top: the higher the level of the node that began one,
// the higher it stands; of one level, the one made first stands higher.
void order_tracks(placement& p)
{
    int highest = 0;
    for (int level : p.begun)
        highest = std::max(highest, level);
    p.row.assign(p.tracks.size() + 1, 0);
    int row = 0;
    for (int level = highest; level >= 1; --level)
        for (std::size_t t = 0; t < p.tracks.size(); ++t)
            if (p.begun[t] == level)
                p.row[t] = row++;
    p.row[p.tracks.size()] = row;
}

int row_of(const placement& p, int node)
{
    return node == 0 ? p.row.back() : p.row[p.track_of[node]];
}

// The height of a row's wire, in pixels.
int row_y(int row)
{
    return (top_track + pitch * row) * unit;
}

std::string source_label(const node_element& e, const value_text& v)
{
    const char* unit_name = e.kind == branch_kind::voltage_source ? " V" : " A";
    return v.polar ? v.first + " < " + v.second + unit_name : v.first + unit_name;
}

std::string value_label(const node_element& e, const value_text& v)
{
    return is_source(e) ? source_label(e, v) : passive_value_label(e.passive, v);
}

// The picture as it is drawn, in pixels.
struct drawing {
    std::string wires, boxes, texts, dots, marks;
    std::vector<long long> ends;  // every wire's two ends, x * 65536 + y: three at a point are a junction
};

void wire(drawing& w, int x1, int y1, int x2, int y2)
{
    w.wires += "<polyline points=\"" + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
               "," + std::to_string(y2) + "\"/>\n";
    w.ends.push_back(static_cast<long long>(x1) * 65536 + y1);
    w.ends.push_back(static_cast<long long>(x2) * 65536 + y2);
}

void text(drawing& w, int x, int y, const char* anchor, const std::string& content, const std::string& data = "")
{
    w.texts += "<text" + data + " x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" text-anchor=\"" +
               anchor + "\">" + escaped(content) + "</text>\n";
}

// A box centred at (cx, cy), its name above its value.
void box(drawing& w, const node_description& d, int k, int cx, int cy)
{
    const node_element& e = d.network.elements[k];
    const std::string name = element_name(e), label = value_label(e, d.text[k]);
    const int width = box_units(name, label) * unit, x = cx - width / 2, y = cy - 2 * unit;
    w.boxes += "<rect data-element=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(4 * unit) +
               "\" fill=\"#fff\"/>\n";
    text(w, cx, y + 16, "middle", name);
    text(w, cx, y + 33, "middle", label);
}

// An arrow on a current source's wire, its tip toward b, from the box's
// edge at (x, y) along (dx, dy).
void arrow(drawing& w, int x, int y, int dx, int dy)
{
    const int bx = x + 2 * dx, by = y + 2 * dy, tx = x + 10 * dx, ty = y + 10 * dy;
    w.marks += "<polygon points=\"" + std::to_string(bx - 4 * dy) + "," + std::to_string(by - 4 * dx) + " " +
               std::to_string(bx + 4 * dy) + "," + std::to_string(by + 4 * dx) + " " + std::to_string(tx) + "," +
               std::to_string(ty) + "\"/>\n";
}

// An upright element in the column at x: its wire from its upper node's
// track to its lower node's, its box in the gap below the upper track.
void draw_upright(drawing& w, const node_description& d, const placement& p, int k, int x)
{
    const node_element& e = d.network.elements[k];
    const bool a_above = row_of(p, e.a) < row_of(p, e.b);
    const int upper = row_y(std::min(row_of(p, e.a), row_of(p, e.b)));
    const int lower = row_y(std::max(row_of(p, e.a), row_of(p, e.b)));
    const int box_top = upper + 2 * unit, box_bottom = upper + 6 * unit;
    wire(w, x, upper, x, box_top);
    wire(w, x, box_bottom, x, lower);
    box(w, d, k, x, upper + 4 * unit);
    if (e.kind == branch_kind::voltage_source) {
        text(w, x + 4, box_top - 6, "start", a_above ? "+" : "-");
        text(w, x + 4, box_bottom + 14, "start", a_above ? "-" : "+");
    } else if (e.kind == branch_kind::current_source) {
        if (a_above)
            arrow(w, x, box_bottom, 0, 1);
        else
            arrow(w, x, box_top, 0, -1);
    }
}

// A chain's element across its track from x1 to x2, its box centred at
// middle, its slot's middle; a is the left node unless a_left is false.
void draw_across(drawing& w, const node_description& d, int k, int x1, int middle, int x2, int y, bool a_left)
{
    const node_element& e = d.network.elements[k];
    const int half = box_units(element_name(e), value_label(e, d.text[k])) * unit / 2;
    wire(w, x1, y, middle - half, y);
    wire(w, middle + half, y, x2, y);
    box(w, d, k, middle, y);
    if (e.kind == branch_kind::voltage_source) {
        text(w, middle - half - 5, y - 4, "middle", a_left ? "+" : "-");
        text(w, middle + half + 5, y - 4, "middle", a_left ? "-" : "+");
    } else if (e.kind == branch_kind::current_source) {
        if (a_left)
            arrow(w, middle + half, y, 1, 0);
        else
            arrow(w, middle - half, y, -1, 0);
    }
}

int element_units(const node_description& d, int k)
{
    const node_element& e = d.network.elements[k];
    return box_units(element_name(e), value_label(e, d.text[k]));
}

// A slot's middle in pixels: its column's wire, its element's box's centre.
int slot_middle(const slot& s)
{
    return (s.left * 2 + s.width) * unit / 2;
}

// Puts s, its width set, at x and moves x past it.
void append(std::vector<slot>& slots, int& x, slot s)
{
    s.left = x;
    x += s.width;
    slots.push_back(s);
}

// The columns and chains' elements left to right: first the elements
// hung from nodes alone on their tracks, track by track from the top;
// then each chain, node by node, each node's elements from above and
// below paired into columns in order of number, the element to the next
// node after them.
std::vector<slot> lay_out_slots(const node_description& d, const placement& p)
{
    const node_network& n = d.network;
    const std::size_t count = n.elements.size();
    std::vector<int> host(count, -1);
    std::vector<char> across(count, 0);
    for (std::size_t k = 0; k < count; ++k) {
        const node_element& e = n.elements[k];
        if (e.a != 0 && e.b != 0 && p.track_of[e.a] == p.track_of[e.b]) {
            across[k] = 1;
            continue;
        }
        const bool a_chained = e.a != 0 && p.chain[p.track_of[e.a]];
        const bool b_chained = e.b != 0 && p.chain[p.track_of[e.b]];
        if (a_chained || b_chained)
            host[k] = a_chained ? e.a : e.b;
        else
            host[k] = e.b == 0 || (e.a != 0 && row_of(p, e.a) < row_of(p, e.b)) ? e.a : e.b;
    }
    std::vector<int> by_row(p.tracks.size());
    for (std::size_t t = 0; t < p.tracks.size(); ++t)
        by_row[p.row[t]] = int(t);

    std::vector<slot> slots;
    int x = margin;
    for (int t : by_row) {
        if (p.chain[t])
            continue;
        for (std::size_t k = 0; k < count; ++k) {
            if (host[k] != p.tracks[t].front())
                continue;
            slot s;
            s.width = element_units(d, int(k)) + 2;
            s.down = int(k);
            s.node = host[k];
            append(slots, x, s);
        }
    }
    for (int t : by_row) {
        if (!p.chain[t])
            continue;
        const std::vector<int>& nodes = p.tracks[t];
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            std::vector<int> up, down;
            for (std::size_t k = 0; k < count; ++k) {
                if (host[k] != nodes[i])
                    continue;
                const node_element& e = n.elements[k];
                const int other = e.a == nodes[i] ? e.b : e.a;
                (row_of(p, other) < p.row[t] ? up : down).push_back(int(k));
            }
            const std::size_t columns = std::max<std::size_t>(1, std::max(up.size(), down.size()));
            for (std::size_t c = 0; c < columns; ++c) {
                slot s;
                s.node = nodes[i];
                s.up = c < up.size() ? up[c] : -1;
                s.down = c < down.size() ? down[c] : -1;
                const int widest = std::max(s.up >= 0 ? element_units(d, s.up) : 0,
                                            s.down >= 0 ? element_units(d, s.down) : 0);
                s.width = widest > 0 ? widest + 2 : 4;
                append(slots, x, s);
            }
            if (i + 1 == nodes.size())
                continue;
            for (std::size_t k = 0; k < count; ++k) {
                const node_element& e = n.elements[k];
                if (across[k] && (e.a == nodes[i] || e.b == nodes[i]) &&
                    (e.a == nodes[i + 1] || e.b == nodes[i + 1])) {
                    slot s;
                    s.width = element_units(d, int(k)) + 2;
                    s.across = int(k);
                    s.node = nodes[i];
                    append(slots, x, s);
                }
            }
        }
    }
    return slots;
}

}  // namespace

std::string node_network_svg(const node_description& d, int* width_out, int* height_out)
{
    const node_network& n = d.network;
    placement p;
    find_levels(n, p);
    place_nodes(n, p);
    order_tracks(p);
    turn_chains(n, p);
    const std::vector<slot> slots = lay_out_slots(d, p);

    // Each node's points on its track, in pixels: where a column's element
    // meets it, or, for a chain's node with no column element, its empty
    // column's middle.
    std::vector<std::vector<int>> points(100);
    drawing w;
    for (const slot& s : slots) {
        const int x = slot_middle(s);
        if (s.across >= 0)
            continue;
        if (s.up < 0 && s.down < 0) {
            // A chain's node with only elements across: its empty column.
            points[s.node].push_back(x);
            continue;
        }
        for (int k : {s.up, s.down}) {
            if (k < 0)
                continue;
            const node_element& e = n.elements[k];
            points[e.a].push_back(x);
            points[e.b].push_back(x);
            draw_upright(w, d, p, k, x);
        }
    }
    for (std::vector<int>& xs : points) {
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    }
    // Each node's wire along its track, from point to point, and its number
    // at its first point.
    for (int node = 0; node < 100; ++node) {
        const std::vector<int>& xs = points[node];
        if (xs.empty())
            continue;
        const int y = row_y(row_of(p, node));
        for (std::size_t i = 1; i < xs.size(); ++i)
            wire(w, xs[i - 1], y, xs[i], y);
        text(w, xs.front() - 3, y - 4, "end", std::to_string(node), " data-node=\"" + std::to_string(node) + "\"");
    }
    // A chain's elements across, from the last point of one node to the
    // first of the next.
    for (const slot& s : slots) {
        if (s.across < 0)
            continue;
        const node_element& e = n.elements[s.across];
        const std::vector<int>& t = p.tracks[p.track_of[e.a]];
        const bool a_left = std::find(t.begin(), t.end(), e.a) < std::find(t.begin(), t.end(), e.b);
        const int left = a_left ? e.a : e.b, right = a_left ? e.b : e.a;
        draw_across(w, d, s.across, points[left].back(), slot_middle(s), points[right].front(), row_y(row_of(p, e.a)),
                    a_left);
    }
    std::sort(w.ends.begin(), w.ends.end());
    for (std::size_t i = 0; i + 2 < w.ends.size(); ++i)
        if (w.ends[i] == w.ends[i + 2] && (i == 0 || w.ends[i - 1] != w.ends[i]))
            w.dots += "<circle cx=\"" + std::to_string(w.ends[i] / 65536) + "\" cy=\"" +
                      std::to_string(w.ends[i] % 65536) + "\" r=\"3\"/>\n";

    const int right = slots.empty() ? 2 * margin : slots.back().left + slots.back().width + margin;
    const int width = right * unit, height = (top_track + pitch * row_of(p, 0) + margin + 1) * unit;
    if (width_out != nullptr)
        *width_out = width;
    if (height_out != nullptr)
        *height_out = height;
    std::string svg = svg_start(width, height, node_network_svg_description(d));
    svg += "<g fill=\"none\" stroke=\"#000\" stroke-width=\"2\">\n" + w.wires + w.boxes + "</g>\n";
    svg += "<g fill=\"#000\">\n" + w.dots + w.marks + w.texts + "</g>\n</svg>\n";
    return svg;
}

std::string node_network_svg_description(const node_description& d)
{
    std::string text = "Mreza s cvorovima:";
    for (std::size_t k = 0; k < d.network.elements.size(); ++k) {
        const node_element& e = d.network.elements[k];
        text += (k == 0 ? " " : "; ") + element_name(e) + " od cvora " + std::to_string(e.a) + " do cvora " +
                std::to_string(e.b) + ", " + value_label(e, d.text[k]);
    }
    return text;
}
