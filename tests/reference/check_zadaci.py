"""acnet-zadaci against the exact reference: every value of every format.

    check_zadaci.py variants [--count N]  drawn variants: the generator
        replayed, every value at every count of decimals, the spreadsheet's
        CSV read back
    check_zadaci.py tables [--count N]    tables in both dialects: generated
        networks, the corpora of hard networks, names that try to be markup
        or formulas
    check_zadaci.py formats               the Moodle quiz (xmllint, every
        blank parsed back by Moodle's Cloze syntax) and the printed sheet
    check_zadaci.py mreza                 any network (--mreza): variants of
        random networks with the generator replayed, tables of their values
        with SI prefixes in both dialects, the quiz and the sheet, every
        value against acnet-mreza's reference
    check_zadaci.py nodes                 the same for networks with nodes,
        their sources and f also from the table, against the reference of
        the node form

The program is ACNET_ZADACI_BINARY, or --binary, under the command prefix
in ACNET_RUNNER; ACNET_ZADACI_NETWORKS raises the counts. The files are read
back with Python's csv, xml and html modules and xmllint, which share
nothing with the program's writers. A failure shows the network.
"""

import argparse
import base64
import csv
import functools
import html
import math
import html.parser
import io
import os
import random
import re
import shlex
import subprocess
import sys
import xml.etree.ElementTree as ET
from concurrent.futures import ProcessPoolExecutor
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import acnet_reference as ref  # noqa: E402
import check_networks as gen  # noqa: E402
import zadaci_reference as zr  # noqa: E402
import check_mreza  # noqa: E402
import mreza_reference as mref  # noqa: E402
import check_nodes  # noqa: E402
import node_reference as nref  # noqa: E402

failures = []


def fail(story):
    failures.append(story)
    if len(failures) <= 10:
        print(story + "\n", flush=True)


def program(args, data=b""):
    """(standard output as bytes, standard error as text, status)."""
    binary = os.environ.get("ACNET_ZADACI_BINARY") or ARGS.binary
    command = shlex.split(os.environ.get("ACNET_RUNNER", "")) + [binary] + [str(a) for a in args]
    r = subprocess.run(command, input=data, capture_output=True, timeout=600)
    return r.stdout, r.stderr.decode("utf-8", "replace").replace("\r\n", "\n"), r.returncode


def read_csv(out, excel=False):
    """The rows of a CSV output, by Python's reader; the spreadsheet's with
    its byte order mark and ';'."""
    text = out.decode("utf-8-sig" if excel else "utf-8")
    if excel and not out.startswith(b"\xef\xbb\xbf"):
        fail("the spreadsheet's CSV has no byte order mark")
    # Outside quotes every line ends in "\r\n".
    quoted = False
    for k, c in enumerate(text):
        quoted = quoted != (c == '"')
        if c == "\n" and not quoted and text[k - 1:k] != "\r":
            fail("a CSV line does not end in \\r\\n")
            break
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=";" if excel else ","))


def solve_entries(texts):
    """Every quantity by column name, from ten entry texts (ENTRY_COLUMNS
    order) as a ','-dialect cell holds them."""
    return zr.quantities({c: zr.read_entry(t, ",") for c, t in zip(zr.ENTRY_COLUMNS, texts)})


def solve_all(entry_lists):
    """solve_entries on each, one process a core."""
    jobs = int(os.environ.get("ACNET_REFERENCE_JOBS") or os.cpu_count() or 2)
    with ProcessPoolExecutor(jobs) as pool:
        return list(pool.map(solve_entries, entry_lists, chunksize=4))


def compare_values(where, header, row, values, decimals, first_quantity):
    """Each quantity column of a row against the reference's text."""
    for k, name in enumerate(zr.QUANTITY_NAMES):
        expected = zr.decimal_text(values[name], decimals)
        got = row[first_quantity + k] if first_quantity + k < len(row) else "(missing)"
        if header[first_quantity + k] != name:
            fail("%s: column %d is %r, not %r" % (where, first_quantity + k, header[first_quantity + k], name))
            return
        if got != expected:
            fail("%s, %s at %d decimals: expected %s, got %s" % (where, name, decimals, expected, got))
            return


def double_roundings(values_list, decimals):
    """How many values the ten-decimal text would round the other way."""
    return sum(1 for values in values_list for x in values.values()
               if zr.decimal_text(x, decimals) != zr.text_rounded_again(x, decimals))


# Drawn variants.

def check_variant_run(count, seed, grid_args, grid):
    out, err, status = program(["--count", count, "--seed", seed] + grid_args)
    made = zr.variants(count, seed, *grid)
    expected_status = 0 if len(made) == count else 1
    where = "--count %d --seed %d %s" % (count, seed, " ".join(grid_args))
    if status != expected_status or (status == 0) != (err == ""):
        fail("%s: status %d (expected %d), stderr %r" % (where, status, expected_status, err))
    rows = read_csv(out)
    if rows[0] != ["id"] + zr.ENTRY_COLUMNS + zr.QUANTITY_NAMES:
        fail("%s: header %r" % (where, rows[0]))
        return [], []
    if [(r[0], r[1:11]) for r in rows[1:]] != [(i, texts) for i, texts, _ in made]:
        fail("%s: the variants are not the generator's\nexpected %r\ngot      %r"
             % (where, made[:3], [r[:11] for r in rows[1:4]]))
        return [], []
    return rows, [values for _, _, values in made]


def check_variants(count):
    # The default grid, a finer one with decimals, and one too small for
    # the count asked (its variants run out).
    runs = [(count, 20261212, [], ((1, 20), (-20, 20), 1)),
            (max(count // 4, 10), 7, ["--re", "0.5:3", "--im", "-2.5:2.5", "--step", "0.25"],
             (("0.5", "3"), ("-2.5", "2.5"), "0.25")),
            (40, 3, ["--re", "1:1", "--im", "0:1"], ((1, 1), (0, 1), 1)),
            # Tiny resistances beside reactances of -10, 0 or 10 ohms: many
            # a draw nearly resonates, in either parallel pair (some 30 and
            # 20 of the draws for 60 variants), and is drawn again.
            (60, 5, ["--re", "0.25:0.25", "--im", "-10:10", "--step", "10"],
             (("0.25", "0.25"), ("-10", "10"), "10"))]
    for count_, seed, grid_args, grid in runs:
        rows, values_list = check_variant_run(count_, seed, grid_args, grid)
        if not rows:
            continue
        for row, values in zip(rows[1:], values_list):
            compare_values("variant %s %r" % (row[0], row[1:11]), rows[0], row, values, 10, 11)
        if grid_args:
            continue
        # Every other count of decimals, each value rounded once from its
        # exact value; and the spreadsheet's CSV, read back, the same table.
        seen_double = 0
        for decimals in range(10):
            out, err, status = program(["--count", count_, "--seed", seed, "--decimals", decimals])
            table = read_csv(out)
            for row, values in zip(table[1:], values_list):
                compare_values("variant %s" % row[0], table[0], row, values, decimals, 11)
            seen_double += double_roundings(values_list, decimals)
            if decimals in (2, 9):
                out, err, status = program(["--count", count_, "--seed", seed, "--decimals", decimals,
                                            "--format", "excel"])
                excel = [[cell.replace(",", ".") for cell in row] for row in read_csv(out, excel=True)]
                if excel != table:
                    fail("the spreadsheet's CSV at %d decimals, read back, is not the plain CSV" % decimals)
        # The check is worth something only when such values are among them.
        if seen_double < 10:
            fail("only %d values whose ten-decimal text would round the other way" % seen_double)
        print("variants: %d values whose ten-decimal text rounds the other way, each right" % seen_double)
    print("variants: %d runs" % len(runs))


# Tables.

NAMES = ["Ana Horvat", "Đurđa Šimić", "<script>alert(1)</script>", "=HYPERLINK(\"http://x\",\"klik\")",
         "+1 (385) 123", "-5", "@SUM(A1:A2)", "\tTab", "a]]>b", "{1:NUMERICAL:=0}", "x ~ y # z: {a}",
         "navodnik \" i zarez, i ; tocka-zarez", "dva\nretka", "'apostrof", "&amp; <b>", ""]


def table_networks(count, seed):
    """(name, ten entry texts in ENTRY_COLUMNS order) for generated
    networks of every kind and for the corpora of hard networks."""
    networks = []
    rng = random.Random(seed)
    sources = [list(gen.generated_networks(seed, count)),
               list(gen.corpus_networks(os.path.join(HERE, "hard_networks.txt"))),
               list(gen.corpus_networks(os.path.join(HERE, "hard_phasor_networks.txt")))]
    for source in sources:
        for _, data in source:
            prompt_order = gen.ref.split_entries(data)
            by_name = dict(zip(ref.ENTRIES, prompt_order))
            texts = [by_name[zr.entry_key(c)] for c in zr.ENTRY_COLUMNS]
            networks.append((rng.choice(NAMES), texts))
    return networks


def table_input(networks, dialect, order):
    """A CSV file of the networks by Python's writer: a name first, the
    entries in the given column order, a class last."""
    text = io.StringIO(newline="")
    w = csv.writer(text, delimiter=dialect, lineterminator="\r\n")
    w.writerow(["ime"] + order + ["razred"])
    for name, texts in networks:
        by_column = dict(zip(zr.ENTRY_COLUMNS, texts))
        cells = [by_column[c] if dialect == "," else by_column[c].replace(".", ",") for c in order]
        w.writerow([name] + cells + ["3.b"])
    prefix = "\ufeff" if dialect == ";" else ""
    return (prefix + text.getvalue()).encode("utf-8")


def check_tables(count):
    networks = table_networks(count, 5)
    values_list = solve_all([texts for _, texts in networks])
    order = list(zr.ENTRY_COLUMNS)
    random.Random(1).shuffle(order)
    for dialect in (",", ";"):
        for output in ("csv", "excel"):
            out, err, status = program(["-", "--format", output], table_input(networks, dialect, order))
            where = "a %r table to %s" % (dialect, output)
            if (status, err) != (0, ""):
                fail("%s: status %d, stderr %r" % (where, status, err))
            rows = read_csv(out, excel=output == "excel")
            if output == "excel":
                rows = [row[:12] + [cell.replace(",", ".") for cell in row[12:]] for row in rows]
            if rows[0][:12] != ["ime"] + order + ["razred"] or len(rows) != len(networks) + 1:
                fail("%s: header %r, %d rows for %d networks" % (where, rows[0][:12], len(rows) - 1, len(networks)))
                continue
            for row, (name, texts), values in zip(rows[1:], networks, values_list):
                story = "%s, network %r" % (where, texts)
                if row[0] != zr.csv_guarded(name) or row[11] != "3.b":
                    fail("%s: name carried as %r, class %r" % (story, row[0], row[11]))
                by_column = dict(zip(zr.ENTRY_COLUMNS, texts))
                carried = [cell if output == "csv" else cell.replace(",", ".") for cell in row[1:11]]
                if carried != [by_column[c] for c in order]:
                    fail("%s: entries carried as %r" % (story, row[1:11]))
                compare_values(story, rows[0], row, values, 10, 12)
    print("tables: %d networks, each in both dialects to both CSV outputs" % len(networks))


# The quiz and the sheet.

CLOZE_BLANK = re.compile(r"\{(\d*):NUMERICAL:([^}]*)\}")


def moodle_blanks(question_html):
    """Each NUMERICAL blank as Moodle's Cloze syntax reads it:
    {weight:NUMERICAL:=answer:tolerance}, several answers split by ~."""
    blanks = []
    for weight, body in CLOZE_BLANK.findall(question_html):
        answers = body.split("~")
        if len(answers) != 1 or not answers[0].startswith("="):
            return None
        answer, _, tolerance = answers[0][1:].partition(":")
        blanks.append((weight, answer, tolerance))
    return blanks


class TextOf(html.parser.HTMLParser):
    """The text and the element names of an HTML fragment."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text, self.tags, self.classes = [], [], []

    def handle_starttag(self, tag, attributes):
        self.tags.append(tag)
        self.classes.append(dict(attributes).get("class"))

    def handle_data(self, data):
        self.text.append(data)


def text_of(fragment):
    parser = TextOf()
    parser.feed(fragment)
    parser.close()
    return parser


def expected_blanks(asked, values, decimals):
    """(answer text, tolerance) for each blank of the asked names."""
    tolerance = "1" if decimals == 0 else "0." + "0" * (decimals - 1) + "1"
    columns = []
    for name in asked:
        if name + "re" in values:
            columns += [name + "re", name + "im"]
        elif name.endswith("_pol"):
            columns += [name[:-4] + "_mod", name[:-4] + "_kut"]
        else:
            columns.append(name)
    return [(zr.decimal_text(values[c], decimals), tolerance) for c in columns]


DEFAULT_ASKED = ["Zekv", "I1", "I4", "I5", "I3", "I2", "Iab", "I1_ef", "I4_ef", "I5_ef", "I3_ef", "I2_ef",
                 "Iab_ef", "U1", "U2", "U3", "U4", "U5", "P", "Q", "S", "cos_fi"]


def check_quiz(where, out, labels, values_list, asked, decimals):
    with open(QUIZ_FILE, "wb") as f:
        f.write(out)
    lint = subprocess.run(["xmllint", "--noout", QUIZ_FILE], capture_output=True, text=True)
    if lint.returncode != 0:
        fail("%s: xmllint finds the quiz not well-formed:\n%s" % (where, lint.stderr[:2000]))
        return
    quiz = ET.fromstring(out)
    questions = quiz.findall("question")
    if questions[0].get("type") != "category" or questions[0].findtext("category/text") != "$course$/top/acnet":
        fail("%s: the quiz does not begin with its category" % where)
    questions = questions[1:]
    if len(questions) != len(labels):
        fail("%s: %d questions for %d networks" % (where, len(questions), len(labels)))
        return
    for question, label, values in zip(questions, labels, values_list):
        story = "%s, question %r" % (where, label)
        text = question.findtext("questiontext/text")
        if question.get("type") != "cloze" or question.findtext("name/text") != label:
            fail("%s: type %r, name %r" % (story, question.get("type"), question.findtext("name/text")))
        shown = text_of(text)
        if "script" in shown.tags or "Zadatak " + label not in "".join(shown.text):
            fail("%s: the name is not shown as text: %r" % (story, text[:300]))
        got = moodle_blanks(text)
        expected = [("1", answer, tolerance) for answer, tolerance in expected_blanks(asked, values, decimals)]
        if got != expected:
            fail("%s: blanks\nexpected %r\ngot      %r" % (story, expected, got))
        picture = question.find("questiontext/file")
        if picture is None or picture.get("encoding") != "base64" or "@@PLUGINFILE@@/" + picture.get("name") not in text:
            fail("%s: the network's picture is not carried" % story)
        else:
            svg = ET.fromstring(base64.b64decode(picture.text))
            if not svg.tag.endswith("svg"):
                fail("%s: the picture is not SVG" % story)


def check_sheet(where, out, labels, values_list, asked, decimals):
    page = text_of(out.decode("utf-8"))
    if "script" in page.tags:
        fail("%s: the sheet holds a script element" % where)
    if page.classes.count("zadatak") != len(labels):
        fail("%s: %d pages for %d networks" % (where, page.classes.count("zadatak"), len(labels)))
    # The key: a table a network, its caption the label, a row a quantity.
    key = out.decode("utf-8").split('<section class="rjesenja">', 1)[1]
    tables = re.findall(r'<table class="kljuc"><caption>(.*?)</caption>\n(.*?)</table>', key, re.S)
    if [html.unescape(caption) for caption, _ in tables] != labels:
        fail("%s: the key's captions are not the networks' names" % where)
        return
    for (caption, body), values in zip(tables, values_list):
        cells = re.findall(r"<tr><td>(.*?)</td><td>(.*?)</td></tr>", body)
        texts = [answer for answer, _ in expected_blanks(asked, values, decimals)]
        got = []
        for _, cell in cells:
            got += re.split(r" \+ | pod kutem ", cell.rstrip("i") if " + " in cell else cell)
        if got != texts:
            fail("%s, key of %r:\nexpected %r\ngot      %r" % (where, html.unescape(caption), texts, got))


def check_formats(count):
    # Drawn variants, with the default questions and with others.
    made = zr.variants(count, 99)
    values_list = [values for _, _, values in made]
    labels = [i for i, _, _ in made]
    for asked, decimals in ((DEFAULT_ASKED, 2), (["Zekv", "I1_pol", "cos_fi", "Z23re", "U4_kut"], 3),
                            (["I3", "P_sum"], 0), (["S"], 10)):
        args = ["--count", count, "--seed", 99, "--decimals", decimals]
        if asked != DEFAULT_ASKED:
            args += ["--ask", ",".join(asked)]
        for output, check in (("moodle", check_quiz), ("html", check_sheet)):
            out, err, status = program(args + ["--format", output])
            if (status, err) != (0, ""):
                fail("%s %s: status %d, stderr %r" % (output, args, status, err))
            check("%s %s" % (output, " ".join(map(str, args))), out, labels, values_list, asked, decimals)

    # A table of named networks: each name shown as text, never as markup,
    # a formula or a blank.
    networks = [(name or "x", texts) for name, (_, texts, _) in zip(NAMES * 2, made)]
    data = table_input(networks, ",", zr.ENTRY_COLUMNS)
    labels = [", ".join(t for t in (name.strip(" \t\n\v\f\r"), "3.b") if t) for name, _ in networks]
    for output, check in (("moodle", check_quiz), ("html", check_sheet)):
        out, err, status = program(["-", "--format", output], data)
        if (status, err) != (0, ""):
            fail("%s of named networks: status %d, stderr %r" % (output, status, err))
        check("%s of named networks" % output, out, labels, values_list[:len(networks)], DEFAULT_ASKED, 2)
    print("formats: the quiz and the sheet of %d variants and of %d named networks" % (count, len(networks)))


# Any network.

PREFIX_POWERS = {"p": -12, "n": -9, "u": -6, "m": -3, "": 0, "k": 3, "M": 6}


def prefixed(text):
    """A range's number as (exact value, prefix letter)."""
    letter = text[-1] if text[-1] in "pnumkM" else ""
    number = text[:len(text) - len(letter)].replace(",", ".")
    return Fraction(number) * Fraction(10) ** PREFIX_POWERS[letter], letter


def network_variants(description, count, seed, grids):
    """The variants acnet-zadaci --mreza draws, replayed from its manual
    page: SplitMix64, each element in the order of its number (a Z's real
    part from --re, then its imaginary part from --im; an R, L or C from its
    kind's range, written with MIN's prefix), refused when a quantity is
    not finite, a parallel pair nearly resonates, or the draw repeats.
    Each as (id, the texts drawn by element name, the network solved)."""
    base = mref.Network(description)
    elements = [base.nodes[k] for k in base.elements()]
    rng = zr.SplitMix64(seed)
    width = max(2, len(str(count)))
    made, seen = [], set()
    lines = [l for l in description.split("\n") if not re.match(r"\s*[ZRLC]\d+\s*:", l)]
    while len(made) < count:
        for _ in range(1000):
            texts, key = {}, []
            for _, letter, number in elements:
                name = "%s%d" % (letter, number)
                if letter == "Z":
                    parts = []
                    for low, high, step in (grids["re"], grids["im"]):
                        low, high, step = Fraction(low), Fraction(high), Fraction(step)
                        value = low + rng.below(int((high - low) // step) + 1) * step
                        parts.append(zr.grid_text(value))
                        key.append(value)
                    texts[name] = " ".join(parts)
                else:
                    low, high, step = grids[letter]
                    (low, letter_of_min), (high, _), (step, _) = prefixed(low), prefixed(high), prefixed(step)
                    value = low + rng.below(int((high - low) // step) + 1) * step
                    key.append(value)
                    texts[name] = zr.grid_text(value / Fraction(10) ** PREFIX_POWERS[letter_of_min]) + letter_of_min
            if tuple(key) in seen:
                continue
            network = mref.Network("\n".join(lines + ["%s: %s" % item for item in texts.items()]) + "\n")
            values = dict(network.quantities())
            pairs = [(k, n) for k, n in enumerate(network.nodes) if n[0] == "pair"]
            # A float here is an IEEE special or an angle that is a multiple
            # of 45 degrees.
            if (not all(not ref.is_special(x) or math.isfinite(x) for x in values.values())
                    or any(zr.nearly_resonates((network.Z[a].re, network.Z[a].im), (network.Z[b].re, network.Z[b].im),
                                               (network.S[k].re, network.S[k].im))
                           for k, (_, a, b) in pairs)):
                continue
            seen.add(tuple(key))
            made.append(("V" + str(len(made) + 1).rjust(width, "0"), texts, network))
            break
        else:
            return made
    return made


def value_columns(network):
    """The value columns of a network, in the order of element numbers."""
    columns = []
    for k in network.elements():
        _, letter, number = network.nodes[k]
        columns += ["Z%dre" % number, "Z%dim" % number] if letter == "Z" else ["%s%d" % (letter, number)]
    return columns


def used_values(network, texts):
    """The Real used for each value column, from the texts given."""
    used = {}
    for name, text in texts.items():
        if name[0] == "Z":
            re_text, im_text = text.split()
            used[name + "re"], used[name + "im"] = mref.read_real(re_text), mref.read_real(im_text)
        else:
            used[name] = mref.read_real(text)
    return used


def check_network_csv(where, out, ids, columns, networks, used_list, decimals, excel=False):
    rows = read_csv(out, excel)
    names = [n for n, _ in networks[0].quantities()] if networks else []
    if rows[0] != ids[0] + columns + names:
        fail("%s: header %r" % (where, rows[0][:20]))
        return
    if len(rows) - 1 != len(networks):
        fail("%s: %d rows for %d networks" % (where, len(rows) - 1, len(networks)))
        return
    for row, label, network, used in zip(rows[1:], ids[1:], networks, used_list):
        expected = list(label) + [zr.decimal_text(used[c], decimals) for c in columns]
        expected += [zr.decimal_text(x, decimals) for _, x in network.quantities()]
        if excel:
            expected = [e.replace(".", ",") for e in expected]
        if row != expected:
            k = next(k for k, (a, b) in enumerate(zip(row + [""] * 999, expected)) if a != b)
            fail("%s, %s: column %s expected %r, got %r" % (where, label, rows[0][k] if k < len(rows[0]) else k,
                                                          expected[k], row[k] if k < len(row) else None))
            return


def value_table(chosen, table_rows, dialect):
    """A class's table of named rows of values, in either dialect: the
    point a comma where ';' separates."""
    text = dialect.join(["ime"] + chosen) + "\r\n"
    for name, cells in table_rows:
        values = [cells[c] if dialect == "," else cells[c].replace(".", ",") for c in chosen]
        text += dialect.join([name] + values) + "\r\n"
    return text.encode("utf-8")


def check_quiz_and_sheet(args, made, wanted, description, values_list, asked):
    """The Moodle quiz and the sheet of the variants args draws, with the
    questions asked, read back."""
    labels = [i for i, _, _ in made]
    for output, check in (("moodle", check_quiz), ("html", check_sheet)):
        out, err, status = program(args + ["--format", output])
        if (status, err) != (0, "") and len(made) == wanted:
            fail("%s of %r: status %d, stderr %r" % (output, description, status, err))
        check("%s of\n%s" % (output, description), out, labels, values_list, asked, 2)


def check_mreza_keys(count):
    rng = random.Random(20261213)
    grids = {"re": (1, 20, 1), "im": (-20, 20, 1), "R": ("1", "100", "1"), "L": ("10m", "500m", "1m"),
             "C": ("10u", "1000u", "1u")}
    checked = 0
    work = os.path.join(ARGS.work, "acnet-zadaci-mreza-%d.txt" % os.getpid())
    for n in range(max(3, count // 20)):
        description = check_mreza.description(rng)
        with open(work, "w") as f:
            f.write(description)
        seed = rng.randrange(2**64)
        # Variants, with other ranges now and then.
        args, run_grids = ["--mreza", work, "--count", 12, "--seed", seed], dict(grids)
        if n % 3 == 1:
            args += ["--r", "4,7:470", "--r-step", "0,1", "--l", "1m:1", "--c", "470p:47u", "--c-step", "10p"]
            run_grids.update({"R": ("4.7", "470", "0.1"), "L": ("1m", "1", "1m"), "C": ("470p", "47u", "10p")})
        made = network_variants(description, 12, seed, run_grids)
        for decimals in (10, 3):
            out, err, status = program(args + ["--decimals", decimals])
            if (status, err) != (0, "") and len(made) == 12:
                fail("variants of %r: status %d, stderr %r" % (description, status, err))
                continue
            networks = [network for _, _, network in made]
            columns = value_columns(networks[0]) if networks else []
            ids = [["id"]] + [[i] for i, _, _ in made]
            used = [used_values(network, texts) for _, texts, network in made]
            check_network_csv("variants %s of\n%s" % (" ".join(map(str, args)), description), out, ids, columns,
                              networks, used, decimals)
        checked += len(made)

        # A table of some of the values, in either dialect, with SI
        # prefixes; the other values are the description's.
        base = mref.Network(description)
        columns = value_columns(base)
        chosen = [c for c in columns if rng.random() < 0.6]
        table_rows, networks, used_list = [], [], []
        for r in range(6):
            cells, overrides = {}, {}
            for c in chosen:
                if c[0] == "Z":
                    cells[c] = check_mreza.signed(rng).replace(",", ".")
                elif c[0] == "R":
                    cells[c] = rng.choice(("10", "4.7k", "0.5", "220m"))
                elif c[0] == "L":
                    cells[c] = rng.choice(("20m", "1.5", "330u", "5e-3"))
                else:
                    cells[c] = rng.choice(("100u", "4.7n", "22p", "1e-6"))
            lines = description.split("\n")
            for c, text in cells.items():
                name = c[:-2] if c[0] == "Z" else c
                for k, line in enumerate(lines):
                    if re.match(r"\s*%s\s*:" % name, line):
                        if c[0] == "Z":
                            old = base.values[name]
                            if "<" in old:
                                z = next(base.Z[i] for i, node in enumerate(base.nodes)
                                         if node[0] == "element" and "%s%d" % node[1:] == name)
                                re_text, im_text = zr.decimal_text(z.re, 10), zr.decimal_text(z.im, 10)
                            else:
                                re_text, im_text = old.split()
                            current = lines[k].split(":", 1)[1].split()
                            if len(current) == 2 and "<" not in lines[k]:
                                re_text, im_text = current
                            if c.endswith("re"):
                                re_text = text
                            else:
                                im_text = text
                            lines[k] = "%s: %s %s" % (name, re_text, im_text)
                        else:
                            lines[k] = "%s: %s" % (name, text)
            network = mref.Network("\n".join(lines))
            used = {}
            for c in chosen:
                node = next(i for i, node in enumerate(network.nodes)
                            if node[0] == "element" and node[2] == int(re.sub(r"\D", "", c)))
                used[c] = (network.Z[node].re if c.endswith("re") else network.Z[node].im) if c[0] == "Z" \
                    else mref.read_real(cells[c])
            table_rows.append(("ucenik %d" % r, cells))
            networks.append(network)
            used_list.append(used)
        for dialect in (",", ";"):
            out, err, status = program(["--mreza", work, "-"], value_table(chosen, table_rows, dialect))
            if (status, err) != (0, ""):
                fail("table of %r: status %d, stderr %r" % (description, status, err))
                continue
            check_network_csv("table (%s) of\n%s" % (dialect, description), out, [["ime"]] + [[n] for n, _ in table_rows],
                              chosen, networks, used_list, 10)

        # The quiz and the sheet of the variants, with the default questions.
        if made:
            values_list = [dict(network.quantities()) for _, _, network in made]
            first = made[0][2]
            numbers = [first.suffix(k) for k in first.elements()]
            asked = (["Zekv"] + ["I" + x for x in numbers] + ["I%s_ef" % x for x in numbers]
                     + ["U" + x for x in numbers] + ["P", "Q", "S", "cos_fi"])
            check_quiz_and_sheet(args, made, 12, description, values_list, asked)
    if os.path.exists(work):
        os.remove(work)
    print("any network: %d variants of %d networks, their tables, quizzes and sheets" % (checked, max(3, count // 20)))


def with_values(lines, texts):
    """The lines with the named elements' values replaced by texts."""
    out = []
    for line in lines:
        key, _, value = line.partition(":")
        if key in texts:
            a, b = value.split()[:2]
            line = "%s: %s %s %s" % (key, a, b, texts[key])
        out.append(line)
    return "\n".join(out) + "\n"


def all_finite(network):
    """Every quantity finite but P_max where R_th is not above 0; a float
    here is an IEEE special or an angle that is a multiple of 45 degrees."""
    return all(not ref.is_special(x) or math.isfinite(x) or (name == "P_max" and not network.has_P_max)
               for name, x in network.quantities())


def node_variants(lines, count, seed, grids):
    """The variants of a network with nodes, replayed from the manual page:
    each passive element in the order of its number drawn as for any
    network, the sources and f the file's; refused where a quantity but
    P_max is not finite, or the draw repeats. Each as (id, texts by element
    name, the network solved)."""
    base = nref.NodeNetwork("\n".join(lines) + "\n")
    passives = [e for e in base.elements if e.passive()]
    rng = zr.SplitMix64(seed)
    width = max(2, len(str(count)))
    made, seen = [], set()
    while len(made) < count:
        for _ in range(1000):
            texts, key = {}, []
            for e in passives:
                if e.letter == "Z":
                    parts = []
                    for low, high, step in (grids["re"], grids["im"]):
                        low, high, step = Fraction(low), Fraction(high), Fraction(step)
                        value = low + rng.below(int((high - low) // step) + 1) * step
                        parts.append(zr.grid_text(value))
                        key.append(value)
                    texts[e.name] = " ".join(parts)
                else:
                    low, high, step = grids[e.letter]
                    (low, letter_of_min), (high, _), (step, _) = prefixed(low), prefixed(high), prefixed(step)
                    value = low + rng.below(int((high - low) // step) + 1) * step
                    key.append(value)
                    texts[e.name] = zr.grid_text(value / Fraction(10) ** PREFIX_POWERS[letter_of_min]) + letter_of_min
            if tuple(key) in seen:
                continue
            network = nref.NodeNetwork(with_values(lines, texts))
            if not all_finite(network):
                continue
            seen.add(tuple(key))
            made.append(("V" + str(len(made) + 1).rjust(width, "0"), texts, network))
            break
        else:
            return made
    return made


def node_value_columns(network, with_sources):
    columns = []
    for e in network.elements:
        if e.passive():
            columns += [e.name + "re", e.name + "im"] if e.letter == "Z" else [e.name]
    if with_sources:
        for e in network.elements:
            if not e.passive():
                columns += [e.name, e.name + "_kut"]
        columns.append("f")
    return columns


def node_used(network, column):
    """The Real a value column holds in a solved network."""
    if column == "f":
        return network.f
    name = column[:-4] if column.endswith("_kut") else column[:-2] if column[0] == "Z" else column
    e = next(e for e in network.elements if e.name == name)
    if e.letter == "Z":
        return e.Z.re if column.endswith("re") else e.Z.im
    if e.letter in "RLC":
        return mref.read_real(e.text)
    modulus, _, angle = e.text.partition("<")
    return mref.read_real((angle if column.endswith("_kut") else modulus).strip() or "0")


def check_node_csv(where, out, ids, columns, networks, decimals, excel=False):
    used = [{c: node_used(n, c) for c in columns} for n in networks]
    check_network_csv(where, out, ids, columns, networks, used, decimals, excel)


def check_node_keys(count):
    rng = random.Random(20261214)
    grids = {"re": (1, 20, 1), "im": (-20, 20, 1), "R": ("1", "100", "1"), "L": ("10m", "500m", "1m"),
             "C": ("10u", "1000u", "1u")}
    checked = 0
    networks_tried = max(3, count // 20)
    work = os.path.join(ARGS.work, "acnet-zadaci-nodes-%d.txt" % os.getpid())
    for n in range(networks_tried):
        lines = check_nodes.with_options_as_lines(*check_nodes.description(rng))
        description = "\n".join(lines) + "\n"
        with open(work, "w") as f:
            f.write(description)
        seed = rng.randrange(2**64)
        args, run_grids = ["--mreza", work, "--count", 8, "--seed", seed], dict(grids)
        if n % 3 == 1:
            args += ["--r", "4,7:470", "--r-step", "0,1", "--l", "1m:1", "--c", "470p:47u", "--c-step", "10p",
                     "--re", "-5:5", "--im", "0:0.5", "--step", "0.25"]
            run_grids.update({"R": ("4.7", "470", "0.1"), "L": ("1m", "1", "1m"), "C": ("470p", "47u", "10p"),
                              "re": ("-5", "5", "0.25"), "im": ("0", "0.5", "0.25")})
        made = node_variants(lines, 8, seed, run_grids)
        networks = [network for _, _, network in made]
        for decimals in (10, 3, 2):
            out, err, status = program(args + ["--decimals", decimals])
            if (status, err) != (0, "") and len(made) == 8:
                fail("variants of %r: status %d, stderr %r" % (description, status, err))
                continue
            columns = node_value_columns(networks[0], False) if networks else []
            ids = [["id"]] + [[i] for i, _, _ in made]
            check_node_csv("variants %s of\n%s" % (" ".join(map(str, args)), description), out, ids, columns,
                           networks, decimals)
        checked += len(made)

        # A table of some of the values, the sources' and f's among them,
        # in either dialect; the other values are the description's.
        base = nref.NodeNetwork(description)
        chosen = [c for c in node_value_columns(base, True) if rng.random() < 0.5]
        table_rows, table_networks = [], []
        for r in range(5):
            cells = {}
            for c in chosen:
                if c == "f":
                    cells[c] = rng.choice(("50", "60", "1k", "400"))
                elif c.endswith("_kut"):
                    cells[c] = rng.choice(("0", "90", "-30", "12.5", "-133.3"))
                elif c[0] in "EJ":
                    cells[c] = rng.choice(("220", "10", "2.5", "-12", "187"))
                elif c[0] == "Z":
                    cells[c] = rng.choice(("5", "-3", "12.25", "0.5"))
                elif c[0] == "R":
                    cells[c] = rng.choice(("10", "4.7k", "0.5", "220m"))
                elif c[0] == "L":
                    cells[c] = rng.choice(("20m", "1.5", "330u", "5e-3"))
                else:
                    cells[c] = rng.choice(("100u", "4.7n", "22p", "1e-6"))
            texts = {}
            for e in base.elements:
                if e.letter == "Z" and (e.name + "re" in cells or e.name + "im" in cells):
                    if "<" in e.text:
                        re_text, im_text = zr.decimal_text(e.Z.re, 10), zr.decimal_text(e.Z.im, 10)
                    else:
                        re_text, im_text = e.text.split()
                    texts[e.name] = "%s %s" % (cells.get(e.name + "re", re_text), cells.get(e.name + "im", im_text))
                elif e.letter in "RLC" and e.name in cells:
                    texts[e.name] = cells[e.name]
                elif e.letter in "EJ" and (e.name in cells or e.name + "_kut" in cells):
                    modulus, _, angle = e.text.partition("<")
                    texts[e.name] = "%s < %s" % (cells.get(e.name, modulus.strip()),
                                                 cells.get(e.name + "_kut", angle.strip() or "0"))
            row_lines = [l for l in description.split("\n") if l]
            if "f" in cells:
                row_lines = [l for l in row_lines if not l.startswith("f:")] + ["f: " + cells["f"]]
            table_rows.append(("ucenik %d" % r, cells))
            table_networks.append(nref.NodeNetwork(with_values(row_lines, texts)))
        if not all(all_finite(network) for network in table_networks):
            continue
        for dialect in (",", ";"):
            text = value_table(chosen, table_rows, dialect)
            out, err, status = program(["--mreza", work, "-"], text)
            if (status, err) != (0, ""):
                fail("table of %r:\n%s\nstatus %d, stderr %r" % (description, text.decode(), status, err))
                continue
            check_node_csv("table (%s) of\n%s" % (dialect, description), out, [["ime"]] + [[n] for n, _ in table_rows],
                           chosen, table_networks, 10)

        # The quiz and the sheet of the variants, with the default questions:
        # every node voltage, every element's current and its effective
        # value, P and Q.
        if made:
            values_list = [dict(network.quantities()) for network in networks]
            first = networks[0]
            asked = (["V%d" % node for node in first.nodes] + ["I%d" % e.number for e in first.elements]
                     + ["I%d_ef" % e.number for e in first.elements] + ["P", "Q"])
            check_quiz_and_sheet(args, made, 8, description, values_list, asked)
    if os.path.exists(work):
        os.remove(work)
    print("networks with nodes: %d variants of %d networks, their tables, quizzes and sheets" % (checked, networks_tried))


def main():
    global ARGS, QUIZ_FILE
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=("variants", "tables", "formats", "mreza", "nodes"))
    parser.add_argument("--binary", default="acnet-zadaci")
    parser.add_argument("--count", type=int, default=200)
    parser.add_argument("--work", default=os.environ.get("TMPDIR", "/tmp"))
    ARGS = parser.parse_args()
    QUIZ_FILE = os.path.join(ARGS.work, "acnet-zadaci-quiz-%d.xml" % os.getpid())
    count = int(os.environ.get("ACNET_ZADACI_NETWORKS") or ARGS.count)
    {"variants": check_variants, "tables": check_tables, "formats": check_formats,
     "mreza": check_mreza_keys, "nodes": check_node_keys}[ARGS.what](count)
    if os.path.exists(QUIZ_FILE):
        os.remove(QUIZ_FILE)
    print("%d failures" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
