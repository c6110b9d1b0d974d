"""acnet-mreza's drawing on random networks, judged from the SVG's own
coordinates: well-formed (Python's XML parser, and xmllint, Debian's
libxml2-utils, on a sample), every element's box present once with its
name and value inside it, no two boxes overlapping, no wire through a box,
no two wires crossing, everything inside the picture.

    check_mreza_drawing.py [--count N] [--seed S] [--binary PATH]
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
import check_mreza  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
CHARACTER = 7.2  # 12-pixel monospace: at most 0.6 em a character


def segments(root):
    """Every wire as segments ((x1, y1), (x2, y2)), each horizontal or
    vertical."""
    found = []
    for p in root.iter(SVG + "polyline"):
        points = [tuple(float(v) for v in pair.split(",")) for pair in p.get("points").split()]
        for a, b in zip(points, points[1:]):
            assert a[0] == b[0] or a[1] == b[1], "a slanted wire %r %r" % (a, b)
            found.append((min(a, b), max(a, b)))
    return found


def crossing(h, v):
    """A horizontal and a vertical segment cross at a point inside both
    (a T-junction, where one ends on the other, is no crossing)."""
    (hx1, hy), (hx2, _) = h
    (vx, vy1), (_, vy2) = v
    return hx1 < vx < hx2 and vy1 < hy < vy2


def through(segment, box):
    (x1, y1), (x2, y2) = segment
    bx, by, bw, bh = box
    if y1 == y2:
        return by < y1 < by + bh and max(x1, bx) < min(x2, bx + bw)
    return bx < x1 < bx + bw and max(y1, by) < min(y2, by + bh)


def boxes_of(root, names):
    """Each element's box as (x, y, width, height) by its name; or the
    story of a box drawn twice or of the wrong elements."""
    boxes = {}
    for r in root.iter(SVG + "rect"):
        name = r.get("data-element")
        if name in boxes:
            return "%s drawn twice" % name
        boxes[name] = tuple(float(r.get(k)) for k in ("x", "y", "width", "height"))
    if sorted(boxes) != sorted(names):
        return "boxes %s for elements %s" % (sorted(boxes), sorted(names))
    return boxes


def problems(svg, names):
    root = ET.fromstring(svg)
    width, height = float(root.get("width")), float(root.get("height"))
    boxes = boxes_of(root, names)
    if isinstance(boxes, str):
        return boxes
    texts = [(t.get("x"), t.get("y"), t.get("text-anchor"), t.text or "") for t in root.iter(SVG + "text")]
    for name, (x, y, w, h) in boxes.items():
        if not (0 <= x and x + w <= width and 0 <= y and y + h <= height):
            return "%s outside the picture" % name
        inside = [t for t in texts if x <= float(t[0]) <= x + w and y < float(t[1]) < y + h]
        if not inside or inside[0][3] != name:
            return "%s's box does not hold its name" % name
        for tx, _, anchor, text in inside:
            half = len(text) * CHARACTER / 2
            if anchor != "middle" or float(tx) - half < x or float(tx) + half > x + w:
                return "%r does not fit %s's box" % (text, name)
    listed = list(boxes.items())
    for i, (a, (ax, ay, aw, ah)) in enumerate(listed):
        for b, (bx, by, bw, bh) in listed[i + 1:]:
            if max(ax, bx) < min(ax + aw, bx + bw) and max(ay, by) < min(ay + ah, by + bh):
                return "%s and %s overlap" % (a, b)
    wires = segments(root)
    horizontal = [s for s in wires if s[0][1] == s[1][1]]
    vertical = [s for s in wires if s[0][0] == s[1][0]]
    for h in horizontal:
        for v in vertical:
            if crossing(h, v):
                return "wires cross at %r" % ((v[0][0], h[0][1]),)
    for s in wires:
        for name, box in boxes.items():
            if through(s, box):
                return "a wire runs through %s" % name
        if not all(0 <= c <= limit for point in s for c, limit in zip(point, (width, height))):
            return "a wire outside the picture"
    # The source's label stays clear of every box.
    label = [t for t in texts if t[2] == "end"]
    if len(label) != 1:
        return "no one source label"
    lx = float(label[0][0])
    if any(bx < lx for bx, _, _, _ in boxes.values()):
        return "the source's label reaches into the network"
    return None


def judged(svg, check, lint):
    """check(svg)'s story, or a parse error's; where lint is true, then
    xmllint's too."""
    try:
        story = check(svg)
    except (ET.ParseError, AssertionError) as e:
        return "not a good SVG: %s" % e
    if story is None and lint:
        r = subprocess.run(["xmllint", "--noout", "-"], input=svg.encode("utf-8"), capture_output=True)
        story = r.stderr.decode() if r.returncode else None
    return story


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-mreza")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261214)
    args = parser.parse_args()
    binary = os.environ.get("ACNET_MREZA_BINARY") or args.binary
    command = shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary, "--svg", "-"]
    rng = random.Random(args.seed)
    failures = 0
    count = int(os.environ.get("ACNET_MREZA_NETWORKS") or args.count)
    # A network of 99 elements: the largest there is, every number two digits
    # wide but one.
    extra = ["mreza: " + " + ".join("(R%d || L%d)" % (k, k + 1) for k in range(1, 98, 2)) + " + C99\n"
             + "".join("R%d: 4,7k\nL%d: 20m\n" % (k, k + 1) for k in range(1, 98, 2)) + "C99: 1u\nf: 50\n"]
    for n, text in enumerate(extra + [check_mreza.description(rng) for _ in range(count)]):
        r = subprocess.run(command, input=text.encode("utf-8"), capture_output=True, timeout=120)
        names = re.findall(r"\b([ZRLC]\d+):", text)
        story = "status %d: %r" % (r.returncode, r.stderr) if r.returncode else None
        if story is None:
            svg = r.stdout.decode("utf-8").replace("\r\n", "\n")
            story = judged(svg, lambda svg: problems(svg, names), n % 50 == 0)
        if story is not None:
            failures += 1
            if failures <= 5:
                print("%s\ndescription:\n%s" % (story, text), flush=True)
    total = count + len(extra)
    print("%d drawings: %d passed, %d failed" % (total, total - failures, failures))
    sys.exit(0 if failures == 0 else 1)


if __name__ == "__main__":
    main()
