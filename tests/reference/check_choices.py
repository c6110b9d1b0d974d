"""acnet-zadaci --izbor against the exact judges of the tests: the
multiple-choice questions of the exercise, of any network and of networks
with nodes, read back from the Moodle file and the printed sheet.

    check_choices.py [--count N]

For every question: xmllint reads the file; one right choice, first, its
text the reference's value at the shown decimals; every choice distinct at
the shown decimals; N choices. Each wrong choice whose feedback names a
slip lies within half a unit of its last decimal (and the float's own
rounding) of that slip's exact value with every earlier step right, as the
judge of acnet-provjera's reference computes it; the slips stand in the
judge's order, and every slip the judge has for the quantity either stands
there or repeats a choice before it at the shown decimals (the exercise and
any network). Each near value lies as close to its rule's exact value from
the right one. The sheet offers the same choices, lettered in the order the
variant's seed draws, and its key gives the right letter.

The program is --binary under the command prefix in ACNET_RUNNER;
ACNET_ZADACI_NETWORKS raises the counts.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import acnet_reference as ref  # noqa: E402
import check_mreza  # noqa: E402
import check_nodes  # noqa: E402
import check_zadaci as cz  # noqa: E402
import provjera_mreza_reference as pmr  # noqa: E402
import provjera_nodes_reference as pnr  # noqa: E402
import provjera_reference as pr  # noqa: E402
import zadaci_reference as zr  # noqa: E402

fail = cz.fail

# The near values' rules, in their order, by the text their feedback
# carries.
NEAR = ["suprotan predznak", "konjugirana vrijednost", "pomnozeno s 2 pi", "podijeljeno s 2 pi",
        "zamijenjeni realni i imaginarni dio", "pomnozeno s 10", "podijeljeno s 10", "pomaknuta vrijednost"]
SLIP_FEEDBACK = re.compile(r"Izgleda kao: (.*)\.$")
NEAR_FEEDBACK = re.compile(r"Nije tipicna greska \((.*)\)\.$")
NUMBER = re.compile(r"-?[0-9]+(?:\.[0-9]+)?")


def numbers_of(text):
    """The numbers a choice shows, as (exact value, decimals), its unit's
    character reference left out."""
    return [(Fraction(t), len(t.split(".")[1]) if "." in t else 0)
            for t in NUMBER.findall(re.sub(r"&#[0-9]+;", "", text))]


def compared(text, polar):
    """A choice as compared for repeats: a zero's sign dropped, an angle
    of -180 as 180."""
    out = []
    for k, t in enumerate(NUMBER.findall(re.sub(r"&#[0-9]+;", "", text))):
        value = Fraction(t)
        if value == 0 or (polar and k == 1 and value == -180):
            t = t.lstrip("-")
        out.append(t)
    return tuple(out)


def close(shown, part):
    """Whether the shown number lies within half a unit of its last decimal
    of the exact part, with room for the float's own rounding."""
    s, decimals = shown
    half = Fraction(1, 2 * 10**decimals)
    how, x = part
    if how == "num":
        return abs(s - x) <= half + abs(x) / 2**21
    if how == "root":
        t = half + (abs(s) + 1) / 2**21
        return x <= (s + t) ** 2 and (s - t <= 0 or x >= (s - t) ** 2)
    t = half + Fraction(1, 2**14)
    return pr.angle_within(s, t, x, how == "deg")


def near_parts(rule, right, shape):
    """The exact values a near rule gives from the right parts (exact
    Fractions), each a list of parts; several for the shifted value."""
    x, y = right[0], right[1] if len(right) > 1 else Fraction(0)
    two_pi = 2 * pmr.pi()
    deg = lambda a: ("deg", ("exact", a))  # noqa: E731
    if shape == "polar":
        table = {"suprotan predznak": [[("num", x), deg(y + 180)]],
                 "konjugirana vrijednost": [[("num", x), deg(-y)]],
                 "pomnozeno s 2 pi": [[("num", x * two_pi), deg(y)]],
                 "podijeljeno s 2 pi": [[("num", x / two_pi), deg(y)]],
                 "zamijenjeni realni i imaginarni dio": [[("num", x), deg(90 - y)]],
                 "pomnozeno s 10": [[("num", x * 10), deg(y)]],
                 "podijeljeno s 10": [[("num", x / 10), deg(y)]]}
    else:
        table = {"suprotan predznak": [[-x, -y]], "konjugirana vrijednost": [[x, -y]],
                 "pomnozeno s 2 pi": [[x * two_pi, y * two_pi]], "podijeljeno s 2 pi": [[x / two_pi, y / two_pi]],
                 "zamijenjeni realni i imaginarni dio": [[y, x]], "pomnozeno s 10": [[x * 10, y]],
                 "podijeljeno s 10": [[x / 10, y]]}
        table = {k: [[("num", p) for p in v] for v in vs] for k, vs in table.items()}
    step = abs(x) / 10 + 1
    table["pomaknuta vrijednost"] = [[("num", x + k * step)] + ([deg(y)] if shape == "polar" else [("num", y)])
                                     for k in range(1, 7)]
    return [p[:len(right)] for p in table[rule]]


def fits(shown, parts):
    return len(shown) == len(parts) and all(close(s, p) for s, p in zip(shown, parts))


def check_question(story, choices, program, shape, rules, count, complete):
    """choices: (fraction, text, feedback) in the file's order; program:
    the program's stored parts (a zero's sign kept); rules: (slip text, function giving the parts or
    raising NotApplicable) in the judge's order."""
    polar = shape == "polar"
    right = [pmr.exact(x) for x in program]
    if len(choices) != count:
        fail("%s: %d choices, not %d" % (story, len(choices), count))
        return
    if [c[0] for c in choices] != ["100"] + ["0"] * (count - 1) or choices[0][2] != "Tocno.":
        fail("%s: the right choice is not first and alone: %r" % (story, choices))
        return
    decimals = numbers_of(choices[0][1])[0][1]
    want = [zr.decimal_text(x, decimals) for x in program]
    if [t for t in NUMBER.findall(re.sub(r"&#[0-9]+;", "", choices[0][1]))] != want:
        fail("%s: the right choice %r, not %r" % (story, choices[0][1], want))
    seen = [compared(c[1], polar) for c in choices]
    if len(set(seen)) != len(seen):
        fail("%s: choices repeat at the shown decimals: %r" % (story, [c[1] for c in choices]))

    def value(rule):
        try:
            return rule()
        except (pr.NotApplicable, pmr.NotApplicable, ZeroDivisionError):
            return None

    values = [(text, value(rule)) for text, rule in rules]
    at = 0  # the next rule the file's slips may take
    nears = False
    near_at = 0
    for place, (fraction, text, feedback) in enumerate(choices[1:], 1):
        shown = numbers_of(text)
        m = SLIP_FEEDBACK.match(feedback)
        if m:
            if nears:
                fail("%s: a slip %r after a near value" % (story, text))
            while at < len(values):
                slip, parts = values[at]
                at += 1
                if parts is not None and slip == m.group(1) and fits(shown, parts):
                    break
                if complete and parts is not None and not any(fits(numbers_of(c[1]), parts) for c in choices[:place]):
                    fail("%s: the slip %r (%r) is missing before %r" % (story, slip, parts, text))
                    return
            else:
                fail("%s: %r is not the value of %r in the judge's order" % (story, text, m.group(1)))
                return
            continue
        m = NEAR_FEEDBACK.match(feedback)
        if not m or m.group(1) not in NEAR:
            fail("%s: feedback %r" % (story, feedback))
            return
        if not nears and complete:
            # Every slip left must repeat a choice already taken.
            for slip, parts in values[at:]:
                if parts is not None and not any(fits(numbers_of(c[1]), parts) for c in choices):
                    fail("%s: the slip %r (%r) is left out" % (story, slip, parts))
                    return
        nears = True
        rule = NEAR.index(m.group(1))
        if rule < near_at:
            fail("%s: the near value %r out of its rule's order" % (story, text))
        near_at = rule
        if not any(fits(shown, parts) for parts in near_parts(m.group(1), right, shape)):
            fail("%s: %r is not %r of the right value %r" % (story, text, m.group(1), right))


def read_quiz(story, out):
    path = os.path.join(cz.ARGS.work, "acnet-izbor-%d.xml" % os.getpid())
    with open(path, "wb") as f:
        f.write(out)
    lint = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
    os.remove(path)
    if lint.returncode != 0:
        fail("%s: xmllint: %s" % (story, lint.stderr[:1000]))
        return {}
    questions = {}
    for q in ET.fromstring(out).findall("question")[1:]:
        if q.get("type") != "multichoice" or q.findtext("single") != "true" or q.findtext("shuffleanswers") != "true":
            fail("%s: question %r is no single-answer shuffled multichoice" % (story, q.findtext("name/text")))
        questions[q.findtext("name/text")] = [(a.get("fraction"), a.findtext("text"), a.findtext("feedback/text"))
                                             for a in q.findall("answer")]
    return questions


def check_sheet(story, out, labels, asked, questions, seed):
    """The sheet's choices: the quiz's, in the seed's order, the key the
    right one's letter."""
    page = out.decode("utf-8")
    sections = re.findall(r'<ol class="pitanja">\n(.*?)</ol>', page, re.S)
    key = page.split('<section class="rjesenja">', 1)[1]
    tables = re.findall(r'<table class="kljuc"><caption>(.*?)</caption>\n(.*?)</table>', key, re.S)
    if len(sections) != len(labels) or len(tables) != len(labels):
        fail("%s: %d pages and %d keys for %d networks" % (story, len(sections), len(tables), len(labels)))
        return
    for number, (label, section, (_, body)) in enumerate(zip(labels, sections, tables), 1):
        order = zr.SplitMix64((seed + number * 0x9E3779B97F4A7C15) % 2**64)
        items = re.findall(r"<li>(.*?)</li>", section, re.S)
        keys = re.findall(r"<tr><td>(.*?)</td><td>(.*?)</td></tr>", body)
        for name, item, (_, key_text) in zip(asked, items, keys):
            choices = [c[1] for c in questions.get("%s %s" % (label, name), [])]
            right = choices[0] if choices else None
            for i in range(len(choices), 1, -1):
                j = order.below(i)
                choices[i - 1], choices[j] = choices[j], choices[i - 1]
            lettered = re.findall(r'<span class="izbor">(.*?)</span>', item)
            expected = ["%s) %s" % (chr(ord("a") + k), c) for k, c in enumerate(choices)]
            if lettered != expected:
                fail("%s, %s %s: the sheet's choices\n%r, not\n%r" % (story, label, name, lettered, expected))
                return
            letter = "abcdef"[choices.index(right)]
            if key_text != "%s) %s" % (letter, right):
                fail("%s, %s %s: the key %r, the right choice %s) %r" % (story, label, name, key_text, letter, right))


def run_both(story, args, labels, asked, seed):
    """The quiz and the sheet; the quiz's questions by name."""
    out, err, status = cz.program(args + ["--format", "moodle"])
    if (status, err) != (0, ""):
        fail("%s: status %d, stderr %r" % (story, status, err))
    questions = read_quiz(story, out)
    out, err, status = cz.program(args + ["--format", "html"])
    if (status, err) != (0, ""):
        fail("%s, the sheet: status %d, stderr %r" % (story, status, err))
        return questions
    check_sheet(story, out, labels, asked, questions, seed)
    return questions


def shape_of(name, parts):
    return "polar" if name.endswith("_pol") else "rectangular" if parts == 2 else "single"


# The exercise: its default questions and more, at 2 and 1 decimals.

EXERCISE_ASKED = cz.DEFAULT_ASKED + ["Z23", "Z235", "Z2345", "P2", "Q4", "I2_pol", "Zekv_pol", "U3_pol", "Iab_pol"]


def check_exercise(count):
    checked = 0
    for seed, choices, decimals in ((7, 4, 2), (8, 6, 1), (9, 2, 2)):
        made = zr.variants(count, seed)
        args = ["--count", count, "--seed", seed, "--izbor=%d" % choices, "--decimals", decimals,
                "--ask", ",".join(EXERCISE_ASKED)]
        story = " ".join(map(str, args))
        questions = run_both(story, args, [i for i, _, _ in made], EXERCISE_ASKED, seed)
        for label, texts, _ in made:
            impedances = {c[:2] + "." + c[2:]: ref.read_number(t) for c, t in zip(zr.ENTRY_COLUMNS, texts)}
            v = ref.solve_phasors(ref.solve(impedances))
            known = pr.values(v, {})
            for name in EXERCISE_ASKED:
                right = pr.program_parts(v, name)
                rules = []
                for text, reads, rule in pr.SLIPS.get(name, []):
                    if all(r in known for r in reads.split()):
                        rules.append((text, lambda rule=rule: rule(known)))
                check_question("%s, %s %s" % (story, label, name), questions.get("%s %s" % (label, name), []),
                               right, shape_of(name, len(right)), rules, choices, True)
                checked += 1
    print("the exercise: %d questions" % checked)


# Any network and networks with nodes: generated networks, three variants
# each, every quantity that has a slip asked.

GRIDS = {"re": (1, 20, 1), "im": (-20, 20, 1), "R": ("1", "100", "1"), "L": ("10m", "500m", "1m"),
         "C": ("10u", "1000u", "1u")}


def check_variants_judged(work, description, seed, made, asked, choices, judge_of, complete):
    """The quiz and the sheet of the variants made from the description in
    work, every asked question of every variant against its judge, built
    by judge_of(texts); complete(check) says whether every slip must
    stand. The count of questions checked."""
    args = ["--mreza", work, "--count", len(made), "--seed", seed, "--izbor=%d" % choices, "--ask", ",".join(asked)]
    story = "%s of\n%s" % (" ".join(map(str, args)), description)
    questions = run_both(story, args, [i for i, _, _ in made], asked, seed)
    checked = 0
    for label, texts, _ in made:
        judge = judge_of(texts)
        o = judge.operands({})
        for check in judge.checks:
            if check[0] not in asked:
                continue
            right = judge.program(check)
            check_question("%s, %s %s" % (story, label, check[0]), questions.get("%s %s" % (label, check[0]), []),
                           right, shape_of(check[0], len(right)), judge.slips(check, o), choices, complete(check))
            checked += 1
    return checked


def check_networks(count):
    rng = random.Random(20261214)
    work = os.path.join(cz.ARGS.work, "acnet-izbor-mreza-%d.txt" % os.getpid())
    checked = 0
    for n in range(max(4, count // 5)):
        description = check_mreza.description(rng)
        with open(work, "w") as f:
            f.write(description)
        seed = rng.randrange(2**64)
        made = cz.network_variants(description, 3, seed, GRIDS)
        if not made:
            continue
        judge_of = lambda texts: pmr.Judge(description, list(texts.items()))  # noqa: E731
        asked = [c[0] for c in judge_of(made[0][1]).checks if c[1] not in ("source P", "cos_fi")]
        checked += check_variants_judged(work, description, seed, made, asked, 2 + n % 5, judge_of,
                                         lambda check: True)
    os.remove(work)
    print("any network: %d questions" % checked)


# Networks with nodes: the slips of the equations by inspection as given;
# the judge's rules for an entry or a right side also try the network with
# its sources converted, which the choices leave out, so there only the
# order is checked, not that every slip stands.

NODE_KINDS = ("element", "entry", "right", "V", "I", "effective", "U", "P", "Q", "Z_th", "share I", "share U", "polar")


def check_node_networks(count):
    rng = random.Random(20261215)
    work = os.path.join(cz.ARGS.work, "acnet-izbor-cvorovi-%d.txt" % os.getpid())
    checked = 0
    for n in range(max(4, count // 5)):
        lines = check_nodes.with_options_as_lines(*check_nodes.description(rng))
        description = "\n".join(lines) + "\n"
        with open(work, "w") as f:
            f.write(description)
        seed = rng.randrange(2**64)
        made = cz.node_variants(lines, 3, seed, GRIDS)
        if not made:
            continue
        judge_of = lambda texts: pnr.Judge(cz.with_values(lines, texts))  # noqa: E731
        # The judge always has the shares; the program where the file asks.
        header, _, _ = cz.program(["--mreza", work, "--count", 1, "--seed", seed])
        names = set(cz.read_csv(header)[0])
        asked = [c[0] for c in judge_of(made[0][1]).checks
                 if c[1] in NODE_KINDS and (c[0] + "re" in names or c[0] in names
                                            or (c[0].endswith("_pol") and c[0][:-4] + "_mod" in names))]
        checked += check_variants_judged(work, description, seed, made, asked, 2 + n % 5, judge_of,
                                         lambda check: check[1] not in ("entry", "right"))
    os.remove(work)
    print("networks with nodes: %d questions" % checked)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="acnet-zadaci")
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--work", default=os.environ.get("TMPDIR", "/tmp"))
    cz.ARGS = parser.parse_args()
    count = int(os.environ.get("ACNET_ZADACI_NETWORKS") or cz.ARGS.count)
    check_exercise(max(2, count // 8))
    check_networks(count)
    check_node_networks(count)
    print("%d failures" % len(cz.failures))
    sys.exit(1 if cz.failures else 0)


if __name__ == "__main__":
    main()
