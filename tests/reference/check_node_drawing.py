"""acnet-mreza's drawing of networks with nodes, judged from the SVG's own
coordinates on generated networks: well-formed (Python's XML parser, and
xmllint on a sample); every element's box once, holding its name and
value; every node's number; no two boxes, labels or signs overlapping; no
wire through a box, a label or a sign; wires meeting only at their ends, a dot exactly where
three or more meet; and the wires join what the description joins: each
node's label on one piece of wire of its own, each element's two leads
on its two nodes' pieces, a voltage source's + beside its first node's
lead, a current source's arrow pointing to its second node. With
ACNET_MREZA_COMPARE_WITH, the same bytes as that build's.

    check_node_drawing.py [--count N] [--seed S] [--binary PATH]
"""

import argparse
import os
import random
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_mreza_drawing  # noqa: E402
import check_nodes  # noqa: E402

SVG = check_mreza_drawing.SVG
CHARACTER = check_mreza_drawing.CHARACTER
ELEMENT = re.compile(r"^([ZRLCEJ]\d+): (\d+) (\d+)", re.M)


def text_box(x, y, anchor, text):
    """Where a text's glyphs may reach: 12-pixel type, 9 pixels above the
    baseline and 3 below."""
    width = len(text) * CHARACTER
    left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
    return (left, y - 9, width, 12)


def overlap(a, b):
    return max(a[0], b[0]) < min(a[0] + a[2], b[0] + b[2]) and max(a[1], b[1]) < min(a[1] + a[3], b[1] + b[3])


def on_segment_inside(point, segment):
    (x1, y1), (x2, y2) = segment
    x, y = point
    if y1 == y2:
        return y == y1 and x1 < x < x2
    return x == x1 and y1 < y < y2


class Pieces:
    """Wire segments joined at shared ends: a disjoint-set forest over
    their end points."""

    def __init__(self):
        self.parent = {}

    def root(self, p):
        self.parent.setdefault(p, p)
        while self.parent[p] != p:
            self.parent[p] = self.parent[self.parent[p]]
            p = self.parent[p]
        return p

    def join(self, a, b):
        self.parent[self.root(a)] = self.root(b)


def on_edge(point, box):
    x, y = point
    bx, by, bw, bh = box
    return ((y in (by, by + bh) and bx <= x <= bx + bw) or (x in (bx, bx + bw) and by <= y <= by + bh))


def distance(p, q):
    return abs(p[0] - q[0]) + abs(p[1] - q[1])


def problems(svg, elements):
    """elements: name -> (a, b) as the description joins them."""
    root = ET.fromstring(svg)
    width, height = float(root.get("width")), float(root.get("height"))
    boxes = check_mreza_drawing.boxes_of(root, elements)
    if isinstance(boxes, str):
        return boxes
    texts = [(float(t.get("x")), float(t.get("y")), t.get("text-anchor"), t.text or "", t.get("data-node"))
             for t in root.iter(SVG + "text")]
    inside = set()
    for name, (x, y, w, h) in boxes.items():
        if not (0 <= x and x + w <= width and 0 <= y and y + h <= height):
            return "%s outside the picture" % name
        held = [t for t in texts if x <= t[0] <= x + w and y < t[1] < y + h]
        if len(held) != 2 or held[0][3] != name:
            return "%s's box does not hold its name and value" % name
        for t in held:
            if t[2] != "middle" or not all(x <= v <= x + w for v in (t[0] - len(t[3]) * CHARACTER / 2,
                                                                      t[0] + len(t[3]) * CHARACTER / 2)):
                return "%r does not fit %s's box" % (t[3], name)
            inside.add(t)
    # Node numbers and sources' signs stand clear of every box and of
    # each other.
    outside = [t for t in texts if t not in inside]
    nodes = {n for ab in elements.values() for n in ab}
    labels = {t[4]: t for t in outside if t[4] is not None}
    if sorted(labels) != sorted(str(n) for n in nodes) or any(t[3] != t[4] for t in labels.values()):
        return "node labels %s for nodes %s" % (sorted(labels), sorted(nodes))
    if len(labels) != sum(1 for t in outside if t[4] is not None):
        return "a node labelled twice"
    spans = [(t, text_box(*t[:4])) for t in outside]
    for t, span in spans:
        if not (0 <= span[0] and span[0] + span[2] <= width and 0 <= span[1] and span[1] + span[3] <= height):
            return "%r outside the picture" % t[3]
        for name, b in boxes.items():
            if overlap(span, b):
                return "%r overlaps %s" % (t[3], name)
    for i, (t, a) in enumerate(spans):
        for u, b in spans[i + 1:]:
            if overlap(a, b):
                return "%r and %r overlap" % (t[3], u[3])
    listed = list(boxes.items())
    for i, (a, ab) in enumerate(listed):
        for b, bb in listed[i + 1:]:
            if overlap(ab, bb):
                return "%s and %s overlap" % (a, b)

    wires = check_mreza_drawing.segments(root)
    for s in wires:
        if s[0] == s[1]:
            return "a wire of no length at %r" % (s[0],)
        if not all(0 <= c <= limit for point in s for c, limit in zip(point, (width, height))):
            return "a wire outside the picture"
        for name, b in boxes.items():
            if check_mreza_drawing.through(s, b):
                return "a wire runs through %s" % name
        # The wire as a rectangle half a pixel thick.
        line = (s[0][0], s[0][1], max(s[1][0] - s[0][0], 0.5), max(s[1][1] - s[0][1], 0.5))
        for t, span in spans:
            if overlap(span, line):
                return "a wire runs through %r" % t[3]
    ends = {}
    for s in wires:
        for p in s:
            ends[p] = ends.get(p, 0) + 1
    for p in ends:
        for s in wires:
            if on_segment_inside(p, s):
                return "a wire ends inside another at %r" % (p,)
    for i, s in enumerate(wires):
        for t in wires[i + 1:]:
            same_line = (s[0][1] == s[1][1] == t[0][1] == t[1][1]) or (s[0][0] == s[1][0] == t[0][0] == t[1][0])
            if same_line and max(s[0], t[0]) < min(s[1], t[1]):
                return "two wires along each other at %r" % (max(s[0], t[0]),)
    dots = sorted((float(c.get("cx")), float(c.get("cy"))) for c in root.iter(SVG + "circle"))
    junctions = sorted(p for p, count in ends.items() if count >= 3)
    if dots != junctions:
        return "dots at %s, junctions at %s" % (dots, junctions)

    pieces = Pieces()
    for s in wires:
        pieces.join(s[0], s[1])
    # Each node's label stands 3 pixels left of its wire and 4 above.
    piece_of = {}
    for node, t in labels.items():
        point = (t[0] + 3, t[1] + 4)
        if point not in ends:
            return "node %s's label is beside no wire's end" % node
        piece = pieces.root(point)
        if piece in piece_of.values():
            return "node %s's wire is another node's" % node
        piece_of[int(node)] = piece
    signs = [t for t in outside if t[4] is None]
    arrows = [[tuple(float(v) for v in pair.split(",")) for pair in p.get("points").split()]
              for p in root.iter(SVG + "polygon")]
    for name, (a, b) in elements.items():
        leads = [p for p in ends if on_edge(p, boxes[name])]
        if len(leads) != 2:
            return "%s has %d leads" % (name, len(leads))
        found = sorted(pieces.root(p) for p in leads)
        if found != sorted((piece_of[a], piece_of[b])):
            return "%s does not join nodes %d and %d" % (name, a, b)
        lead_a = leads[0] if pieces.root(leads[0]) == piece_of[a] else leads[1]
        lead_b = leads[1] if lead_a == leads[0] else leads[0]
        if name[0] == "E":
            near = [t for t in signs if t[3] in "+-" and min(distance((t[0], t[1]), p) for p in leads) < 20]
            plus = [t for t in near if t[3] == "+"]
            minus = [t for t in near if t[3] == "-"]
            if len(plus) != 1 or len(minus) != 1:
                return "%s's signs are not one + and one -" % name
            if distance(plus[0][:2], lead_a) >= distance(plus[0][:2], lead_b):
                return "%s's + is not at node %d" % (name, a)
        if name[0] == "J":
            near = [p for p in arrows if min(distance(p[2], q) for q in leads) < 20]
            if len(near) != 1:
                return "%s has %d arrows" % (name, len(near))
            if distance(near[0][2], lead_b) >= distance(near[0][2], lead_a):
                return "%s's arrow does not point to node %d" % (name, b)
    if len(piece_of) != len(set(pieces.root(p) for p in ends)):
        return "a piece of wire belongs to no node"
    return None


def drawn(binary_command, text):
    r = subprocess.run(binary_command, input=text.encode("utf-8"), capture_output=True, timeout=120)
    if r.returncode:
        return None, "status %d: %r" % (r.returncode, r.stderr)
    return r.stdout.decode("utf-8").replace("\r\n", "\n"), None


def ladder(sections):
    """A ladder of so many sections."""
    lines = ["E1: 1 0 220 < 0"]
    number = 2
    for k in range(1, sections + 1):
        lines += ["R%d: %d %d 4,7k" % (number, k, k + 1), "C%d: %d 0 100n" % (number + 1, k + 1)]
        number += 2
    return "\n".join(lines) + "\nf: 50\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-mreza")
    parser.add_argument("--count", type=int, default=600)
    parser.add_argument("--seed", type=int, default=20261213)
    args = parser.parse_args()
    binary = os.environ.get("ACNET_MREZA_BINARY") or args.binary
    command = shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary, "--nacrt"]
    rng = random.Random(args.seed)
    count = int(os.environ.get("ACNET_NODE_DRAWINGS") or args.count)
    # The largest there is: 89 elements of a ladder and 10 more across it.
    largest = ladder(44) + "".join("R%d: %d %d 10\n" % (90 + k, 3 * k + 1, 3 * k + 5) for k in range(10))
    # Another build's drawing, where given, must be the same bytes.
    other = os.environ.get("ACNET_MREZA_COMPARE_WITH")
    failures = 0
    # The drawings doc/mreza.md shows are this program's, byte for byte.
    doc = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "doc")
    for name in sorted(f for f in os.listdir(doc) if f.startswith("crtez-") and f.endswith(".txt")):
        with open(os.path.join(doc, name), encoding="utf-8") as f:
            text = f.read()
        with open(os.path.join(doc, name[:-4] + ".svg"), encoding="utf-8") as f:
            shown = f.read()
        svg, story = drawn(command, text)
        if story is None and svg != shown:
            story = "doc/%s.svg is not what the program draws now" % name[:-4]
        if story is not None:
            failures += 1
            print("%s\ndescription:\n%s" % (story, text), flush=True)
    for n, text in enumerate([largest] + [check_nodes.description(rng)[0] for _ in range(count)]):
        elements = {m.group(1): (int(m.group(2)), int(m.group(3))) for m in ELEMENT.finditer(text)}
        svg, story = drawn(command, text)
        if story is None:
            story = check_mreza_drawing.judged(svg, lambda svg: problems(svg, elements), n % 50 == 0)
            if story is None and other:
                native, story = drawn([other, "--nacrt"], text)
                if story is None and native != svg:
                    story = "not the same bytes as %s's drawing" % other
        if story is not None:
            failures += 1
            if failures <= 5:
                print("%s\ndescription:\n%s" % (story, text), flush=True)
    total = count + 1
    print("%d drawings: %d passed, %d failed" % (total, total - failures, failures))
    sys.exit(0 if failures == 0 else 1)


if __name__ == "__main__":
    main()
