// The drawing of a network with nodes, on the textbook's shapes worked out
// by hand from the rule of doc/mreza.md: where each box stands, where the
// dots are, how big the picture is, and which way the sources point. The
// geometry on thousands of generated networks is
// tests/reference/check_node_drawing.py's.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "network_description.h"
#include "network_svg.h"

namespace {

std::string drawn(const std::string& text)
{
    network_description d;
    description_error e;
    if (!read_description(text, d, e, true, nullptr, true))
        return error_text(e);
    return network_svg(d);
}

// The value of attribute name in the tag that begins at from.
std::string attribute(const std::string& svg, std::size_t from, const std::string& name)
{
    const std::size_t end = svg.find('>', from);
    const std::size_t at = svg.find(" " + name + "=\"", from);
    if (at == std::string::npos || at > end)
        return "";
    const std::size_t start = at + name.size() + 3;
    return svg.substr(start, svg.find('"', start) - start);
}

// Each tag of the kind, as the attributes' values joined by format's
// characters: "R2 80,50 60" for a box (its name, its top left corner, its
// width), "110,30" for a dot.
std::vector<std::string> tags(const std::string& svg, const std::string& kind,
                              const std::vector<std::string>& names, const std::string& between)
{
    std::vector<std::string> found;
    for (std::size_t at = svg.find("<" + kind + " "); at != std::string::npos; at = svg.find("<" + kind + " ", at + 1)) {
        std::string text = attribute(svg, at, names[0]);
        for (std::size_t k = 1; k < names.size(); ++k)
            text += between.substr(k - 1, 1) + attribute(svg, at, names[k]);
        found.push_back(text);
    }
    return found;
}

std::vector<std::string> boxes(const std::string& svg)
{
    std::vector<std::string> found = tags(svg, "rect", {"data-element", "x", "y", "width"}, " , ");
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> dots(const std::string& svg)
{
    std::vector<std::string> found = tags(svg, "circle", {"cx", "cy"}, ",");
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

// Units of 10 pixels: a box of "20 ohm" is 6 units wide (6 characters,
// 0.72 each, rounded up, and one), its column 8; a track at 3 units, the
// next 9 below, a box 2 units below its upper track.
TEST(NodeDrawing, TextbookShapesStandWhereTheRuleSays)
{
    const struct {
        const char* why;
        std::string text;
        std::vector<std::string> boxes, dots;
        std::string size;
    } rows[] = {
        // Nodes 2 and 3 at level 1 make a chain, node 1 (two elements to
        // it) a track of its own above: the bridge as two columns, R6
        // across, E1 on the left from node 1 down to the rail.
        {"a bridge",
         "E1: 1 0 10\nR2: 1 2 10\nR3: 1 3 20\nR4: 2 0 30\nR5: 3 0 40\nR6: 2 3 50\n",
         {"E1 20,50 40", "R2 80,50 60", "R3 240,50 60", "R4 80,140 60", "R5 240,140 60", "R6 160,100 60"},
         {"110,120", "110,210", "110,30", "270,120"},
         "width=\"320\" height=\"230\""},
        // All three nodes one chain along the top: node 1 joins 2's end.
        {"a ladder",
         "E1: 1 0 220 < 0\nR2: 1 2 10\nR3: 2 0 20\nR4: 2 3 5\nR5: 3 0 15\n",
         {"E1 20,50 80", "R2 120,10 60", "R3 200,50 60", "R4 280,10 50", "R5 350,50 60"},
         {"230,120", "230,30"},
         "width=\"430\" height=\"140\""},
        // Node 1 only a source reaches, so one level above node 2; E2 joins
        // them across, J4 and R3 in two columns of node 2.
        {"a source across a chain, a current source upright",
         "E1: 1 0 10\nE2: 1 2 5\nR3: 2 0 5\nJ4: 0 2 1\n",
         {"E1 20,50 40", "E2 80,10 40", "J4 210,50 40", "R3 140,50 50"},
         {"165,120", "165,30"},
         "width=\"270\" height=\"140\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string svg = drawn(row.text);
        EXPECT_EQ(row.boxes, boxes(svg)) << svg;
        EXPECT_EQ(row.dots, dots(svg));
        EXPECT_NE(std::string::npos, svg.find(row.size));
    }
}

// A voltage source's + at its first node, a current source's arrow toward
// its second: upright and across, both ways round.
TEST(NodeDrawing, SourcesShowTheirPolarityAndDirection)
{
    const struct {
        const char* why;
        std::string text;
        std::vector<std::string> marks;
    } rows[] = {
        {"E1 + above, E2 + on the left, J4's arrow up to node 2",
         "E1: 1 0 10\nE2: 1 2 5\nR3: 2 0 5\nJ4: 0 2 1\n",
         {"<text x=\"44\" y=\"44\" text-anchor=\"start\">+</text>",
          "<text x=\"44\" y=\"104\" text-anchor=\"start\">-</text>",
          "<text x=\"75\" y=\"26\" text-anchor=\"middle\">+</text>",
          "<text x=\"125\" y=\"26\" text-anchor=\"middle\">-</text>", "<polygon points=\"234,48 226,48 230,40\"/>"}},
        {"turned round: E1 + below, E2 + on the right, J4's arrow down to the rail",
         "E1: 0 1 10\nE2: 2 1 5\nR3: 2 0 5\nJ4: 2 0 1\n",
         {"<text x=\"44\" y=\"44\" text-anchor=\"start\">-</text>",
          "<text x=\"44\" y=\"104\" text-anchor=\"start\">+</text>",
          "<text x=\"75\" y=\"26\" text-anchor=\"middle\">-</text>",
          "<text x=\"125\" y=\"26\" text-anchor=\"middle\">+</text>", "<polygon points=\"226,92 234,92 230,100\"/>"}},
        {"a current source across, into the left node",
         "E1: 1 0 10\nJ2: 2 1 5\nR3: 2 0 5\n",
         {"<polygon points=\"78,34 78,26 70,30\"/>"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string svg = drawn(row.text);
        for (const std::string& mark : row.marks)
            EXPECT_NE(std::string::npos, svg.find(mark)) << mark << "\n" << svg;
    }
}

// The first source stands at the left: a chain built from node 1 turns
// round when that source hangs from past its middle, and only then.
TEST(NodeDrawing, TheFirstSourceStandsAtTheLeft)
{
    const struct {
        const char* why;
        std::string text;
        std::vector<std::string> left_to_right;
    } rows[] = {
        {"at the far end: turned", "R1: 1 2 10\nR2: 2 0 10\nR3: 2 3 10\nE4: 3 0 5\n", {"E4", "R3", "R2", "R1"}},
        {"at the middle: kept", "R1: 1 0 10\nR2: 1 2 10\nR3: 2 0 10\nR4: 2 3 10\nR5: 3 0 10\nE6: 2 0 5\n",
         {"R1", "R2", "R3", "E6", "R4", "R5"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        const std::string svg = drawn(row.text);
        std::vector<std::pair<int, std::string>> at;
        for (const std::string& box : tags(svg, "rect", {"x", "data-element"}, " "))
            at.push_back({std::stoi(box), box.substr(box.find(' ') + 1)});
        std::sort(at.begin(), at.end());
        std::vector<std::string> order;
        for (const auto& a : at)
            order.push_back(a.second);
        EXPECT_EQ(row.left_to_right, order) << svg;
    }
}
