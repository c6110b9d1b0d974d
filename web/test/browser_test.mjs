// The page in three browser engines: worked input B gives, byte for byte,
// what the native acnet-fazori prints, every number shown as its text; bad
// entries give the program's own message beside their field; a link reopens
// a calculation; at 360 pixels nothing of the result scrolls sideways and
// the phasor diagram fits. In Chromium also: the live update, the offline
// reload, and axe-core.
//
// The page of any network in each engine: each textbook network typed,
// drawn and solved as the native acnet-mreza solves it, and reopened from
// its link; a broken line's message and place; a student's slip checked as
// the native acnet-provjera --mreza checks it, the answers hidden until
// given.
//
// The teacher's page in each engine: drawn variants (of the exercise and
// of any network) and an uploaded table give, byte for byte, what the
// native acnet-zadaci writes; a bad row's message is shown and the rest is
// kept. In Chromium also: the sheets print one A4 page a variant plus the
// key, the calculator's first load fetches nothing of the teacher's page or
// of the page of any network, which is kept offline once opened, and
// axe-core.
//
// node --test web/test/browser_test.mjs (WebKit under Xvfb: xvfb-run -a),
// with ACNET_SITE (the built site, default build-wasm/site), ACNET_NATIVE
// (the native acnet-fazori, default build/acnet-fazori; ACNET_NATIVE_ZADACI,
// ACNET_NATIVE_PROVJERA and ACNET_NATIVE_MREZA likewise), ACNET_ENGINES
// (default "chromium,firefox,webkit") and optionally ACNET_SCREENSHOTS (a
// folder for screenshots of the page at 360 and 1280 pixels, as doc/ has
// them, and of the 360-pixel frame in each engine).
import { describe, test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { mkdtemp, readFile, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { engineNames, openEngine } from "./engines.mjs";

const site = process.env.ACNET_SITE ?? "build-wasm/site";
const native = process.env.ACNET_NATIVE ?? "build/acnet-fazori";
const nativeZadaci = process.env.ACNET_NATIVE_ZADACI ?? "build/acnet-zadaci";
const nativeMreza = process.env.ACNET_NATIVE_MREZA ?? "build/acnet-mreza";
const screenshots = process.env.ACNET_SCREENSHOTS;
const engines = (process.env.ACNET_ENGINES ?? engineNames.join(",")).split(",");
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };

// The fields as the drawing reads them; the program asks Z2, Z3, Z5, Z4, Z1.
const names = ["Z1", "Z2", "Z3", "Z4", "Z5"].flatMap((z) => [z + "re", z + "im"]);
const promptOrder = ["Z2", "Z3", "Z5", "Z4", "Z1"].flatMap((z) => [z + "re", z + "im"]);
const B = { Z1re: "5", Z1im: "5", Z2re: "10", Z2im: "-20", Z3re: "8", Z3im: "6",
            Z4re: "15", Z4im: "0", Z5re: "3", Z5im: "4" };
const linkB = "/?" + new URLSearchParams(B).toString();

// What the console program writes after its tenth prompt.
function nativeReport(values) {
  const input = promptOrder.map((n) => values[n]).join(" ") + "\n";
  const out = execFileSync(native, { input }).toString();
  const last = "Unesi Z1 - imaginarni dio ";
  return out.slice(out.lastIndexOf(last) + last.length);
}

// Each report line with a number as the page must show it: its label, and
// its value with the padding between texts dropped.
function shownLines(report) {
  return report.split("\n")
    .map((line) => line.match(/^(.*?)(?: =| je) +(\S.*)$/))
    .filter(Boolean)
    .map(([, label, value]) => [label, value.replace(/ +/g, " ")]);
}

// What the native acnet-zadaci writes, as bytes, and its messages.
function zadaci(args, input = "") {
  try {
    return { out: execFileSync(nativeZadaci, args, { input, stdio: ["pipe", "pipe", "pipe"] }), err: "" };
  } catch (e) {
    return { out: e.stdout, err: e.stderr.toString() };
  }
}

// The teacher's page: the file behind the last "Gotovo" link, as bytes in
// an array, and the message.
const teacherState = async () => {
  const link = document.getElementById("preuzmi");
  const bytes = link ? [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())] : null;
  return { file: link?.download ?? null, bytes, message: document.getElementById("poruka").textContent };
};
const downloadShown = () => document.getElementById("preuzmi") !== null;

// Checking one's own work: worked input B by a student who took I1 as 220
// over the modulus of Zekv and carried it on, two decimals throughout.
const slipInI1 = [["Z23re", "9.62"], ["Z23im", "1.92"], ["Z235re", "12.62"], ["Z235im", "5.92"],
                  ["Zekvre", "12.21"], ["Zekvim", "6.67"], ["I1re", "15.81"], ["I1im", "0.00"],
                  ["I4re", "7.60"], ["I4im", "1.76"], ["I5re", "8.21"], ["I5im", "-1.76"],
                  ["I1_ef", "15.81"], ["U1re", "79.05"], ["U1im", "79.05"]];
const nativeProvjera = process.env.ACNET_NATIVE_PROVJERA ?? "build/acnet-provjera";

// The verdict lines the native acnet-provjera writes for these values.
function nativeVerdicts(values, results) {
  const lines = results.map(([name, keys]) => [name, ...keys.map((k) => values.find(([n]) => n === k)[1])].join(" "));
  const input = promptOrder.map((n) => values.find(([k]) => k === n)?.[1] ?? B[n]).join(" ") + "\n" + lines.join("\n") + "\n";
  const out = execFileSync(nativeProvjera, { input }).toString();
  const last = "Unesi Z1 - imaginarni dio ";
  return out.slice(out.lastIndexOf(last) + last.length).split("\n").filter(Boolean);
}

// Each verdict shown is a mark and the program's word (and its slip), as
// the native program's line for that result says.
function assertVerdictsAsNative(state, nativeLines) {
  const marks = { "tocno": "✓", "slijedi iz tvojih vrijednosti": "↪", "netocno": "✗" };
  for (const line of nativeLines) {
    const [name, rest] = [line.slice(0, line.indexOf(": ")), line.slice(line.indexOf(": ") + 2)];
    const word = rest.slice(0, rest.indexOf(" ("));
    const slip = rest.includes(", izgleda kao: ") ? rest.slice(rest.indexOf(", izgleda kao: ")) : "";
    assert.equal(state.verdicts[name], `${marks[word]} ${word}${slip}`, name);
  }
}

// What the check mode shows: each verdict by its result's name, the
// summary, which row is marked as the first wrong step.
const checkState = () => ({
  verdicts: Object.fromEntries([...document.querySelectorAll(".presuda")].filter((p) => p.textContent)
    .map((p) => [p.id.slice(8), p.textContent])),
  summary: document.getElementById("sazetak").textContent,
  live: document.getElementById("sazetak").getAttribute("aria-live"),
  first: [...document.querySelectorAll(".tvoje.prva .presuda")].map((p) => p.id.slice(8)),
  search: location.search,
});

// A class's table with one bad row among good ones.
const classTable = "ime,Z1re,Z1im,Z2re,Z2im,Z3re,Z3im,Z4re,Z4im,Z5re,Z5im\n"
  + "Ana,5,5,10,-20,8,6,15,0,3,4\nBruno,5,5,10,-20,8,1.5.2,15,0,3,4\nCvita,10,0,10,0,10,0,10,0,10,0\n";

// The page of any network: the textbook networks it offers, each with the
// elements it must draw and values a student gives (a decimal comma, SI
// prefixes, a source at an angle among them).
const textbook = [
  { line: "Z1 + Z4 || (Z5 + Z2 || Z3)", elements: ["Z1", "Z4", "Z5", "Z2", "Z3"],
    values: { Z1re: "5", Z1im: "5", Z4re: "15", Z4im: "0", Z5re: "3", Z5im: "4", Z2re: "10", Z2im: "-20",
              Z3re: "8", Z3im: "6" } },
  { line: "R1 + L2 + C3", elements: ["R1", "L2", "C3"], values: { R1: "10", L2: "0.1", C3: "100u", f: "50" } },
  { line: "R1 || L2 || C3", elements: ["R1", "L2", "C3"], values: { R1: "100", L2: "20m", C3: "47u", f: "60" } },
  { line: "R1 + L2 || C3", elements: ["R1", "L2", "C3"], values: { R1: "10", L2: "20m", C3: "100u", f: "50" } },
  { line: "R1 + C2 || (R3 + C4 || (R5 + C6))", elements: ["R1", "C2", "R3", "C4", "R5", "C6"],
    values: { R1: "10", C2: "10u", R3: "22", C4: "4,7u", R5: "47", C6: "1u", f: "1k" } },
  { line: "R10 + L11 || (R12 + C13)", elements: ["R10", "L11", "R12", "C13"],
    values: { R10: "4.7", L11: "15m", R12: "33", C13: "220n", f: "50", U: "230", U_kut: "30" } },
];

// The description the page's values make, as a teacher would write it.
function descriptionOf(values) {
  const lines = [];
  for (const [key, value] of Object.entries(values)) {
    if (key.endsWith("im") || key === "U_kut")
      continue;
    if (key.endsWith("re"))
      lines.push(`${key.slice(0, -2)}: ${value} ${values[key.slice(0, -2) + "im"]}`);
    else if (key === "U")
      lines.push(`izvor: ${value} < ${values.U_kut}`);
    else
      lines.push(`${key}: ${value}`);
  }
  return lines.join("\n") + "\n";
}

// What the native acnet-mreza writes for a line and its values.
function mreza(args, input = "") {
  const run = spawnSync(nativeMreza, args, { input });
  return { out: run.stdout.toString(), err: run.stderr.toString() };
}

const networkLink = "/mreza.html?" + new URLSearchParams({ mreza: "R1 + L2 || C3", R1: "10", L2: "20m",
                                                           C3: "100u", f: "50" });
const networkShown = () => !document.getElementById("rezultat").hidden
  && document.getElementById("izvjestaj").textContent !== "";
const networkState = () => ({
  report: document.getElementById("izvjestaj").textContent,
  drawn: [...document.querySelectorAll("#nacrt svg rect[data-element]")].map((r) => r.dataset.element),
  drawnText: document.querySelector("#nacrt svg")?.textContent ?? "",
  fields: [...document.querySelectorAll("#vrijednosti input")].map((f) => [f.name, f.labels[0].textContent.trim()]),
  arrows: [...document.querySelectorAll("#dijagram g.fazor")].map((g) => g.dataset.fazor),
  search: location.search,
});

// The node form's textbook networks, as their links give them: the
// description, Thevenin's element, the shares; their elements and nodes.
const nodeTextbook = [...new Set(readFileSync(new URL("../mreza.html", import.meta.url), "utf8")
  .match(/href="\?elementi=[^"]*"/g))].map((href) => {
  const address = new URLSearchParams(href.slice(7, -1).replace(/&amp;/g, "&"));
  const description = address.get("elementi");
  const lines = description.split("\n").filter((line) => /^[EJRLCZ]\d+:/.test(line));
  return { description, thevenin: address.get("thevenin") ?? "", elements: lines.map((l) => l.split(":")[0]),
           nodes: [...new Set(lines.flatMap((l) => l.split(" ").slice(1, 3)))] };
});
const nodeArgs = (network) => [...(network.thevenin ? ["--thevenin", network.thevenin] : [])];
const nodeState = () => ({
  report: document.getElementById("izvjestaj").textContent,
  drawnText: [...document.querySelectorAll("#nacrt svg text")].map((t) => t.textContent),
  theveninChoices: [...document.querySelector("select[name=thevenin]").options].map((o) => o.value),
  arrows: [...document.querySelectorAll("#dijagram g.fazor")].map((g) => g.dataset.fazor),
  search: location.search,
});
// Whether the drawing shown is the program's SVG, element by element, as
// the page's own parse of it would give it: the page writes a keystroke's
// changes into the drawing already shown.
const drawingIs = (svgText) => {
  const fresh = document.createElement("div");
  fresh.innerHTML = svgText;
  const flat = (svg) => [svg, ...svg.querySelectorAll("*")].map((e) => [e.tagName,
    ...[...e.attributes].filter((a) => a.name !== "role" && a.name !== "aria-label").map((a) => `${a.name}=${a.value}`)
      .sort(), e.children.length > 0 ? "" : e.textContent].join(" "));
  const shown = document.querySelector("#nacrt svg");
  return shown !== null && JSON.stringify(flat(fresh.firstElementChild)) === JSON.stringify(flat(shown));
};
// Chooses Thevenin's element as a user does: the select changed.
const chooseThevenin = (name) => {
  const select = document.querySelector("select[name=thevenin]");
  select.value = name;
  select.dispatchEvent(new Event("change", { bubbles: true }));
};

let server, origin;

before(async () => {
  server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://x");
    // The page in a frame 360 pixels wide, with the frame's own query.
    const framed = { "/frame360.html": "/", "/frame360-mreza.html": "/mreza.html" }[url.pathname];
    if (framed) {
      response.writeHead(200, { "content-type": "text/html" });
      response.end("<!DOCTYPE html><meta charset=utf-8><style>body{margin:0}iframe{border:0}</style>"
                   + `<iframe width=360 height=740 src="${framed}${url.search}"></iframe>`);
      return;
    }
    const path = normalize(decodeURIComponent(url.pathname));
    try {
      const body = await readFile(join(site, path.endsWith("/") ? path + "index.html" : path));
      response.writeHead(200, { "content-type": types[extname(path) || ".html"] ?? "text/plain" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
});

after(() => server?.close());

async function waitFor(driver, fn, ...args) {
  for (let tries = 0; tries < 200; ++tries) {
    const value = await driver.evaluate(fn, ...args);
    if (value)
      return value;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error("timed out waiting for " + fn);
}

// The student's values typed key by key in the check's fields; then the
// summary awaited, and the verdict of the last result given, and what the
// check shows.
async function typeAndJudge(driver, typed, summary, last) {
  for (const [name, value] of typed)
    await driver.type(`input[name=${name}]`, value);
  await waitFor(driver, (text, name) => document.getElementById("sazetak").textContent === text
                && document.getElementById("presuda-" + name).textContent !== "", summary, last);
  return driver.evaluate(checkState);
}

async function fill(driver, values) {
  for (const name of names) {
    await driver.clear(`input[name=${name}]`);
    if (values[name])
      await driver.type(`input[name=${name}]`, values[name]);
  }
}

const press = (driver) => driver.click("button[type=submit]");
const resultShown = () => !document.getElementById("rezultat").hidden;
const messageShown = () => document.getElementById("poruka").textContent;

// What the page shows: the console text, the label and value of each
// quantity, the message, each field's marks.
const pageState = () => ({
  report: document.getElementById("izvjestaj").textContent,
  lines: [...document.querySelectorAll("#dijelovi dt")].map(
    (dt) => [dt.textContent, dt.nextElementSibling.textContent]),
  message: document.getElementById("poruka").textContent,
  hidden: document.getElementById("rezultat").hidden,
  invalid: [...document.querySelectorAll("input[aria-invalid=true]")].map((f) => f.name),
  focused: document.activeElement.name ?? null,
  describedBy: [...document.querySelectorAll("input[aria-describedby]")].map(
    (f) => [f.name, document.getElementById(f.getAttribute("aria-describedby")).textContent]),
  fields: Object.fromEntries([...document.querySelectorAll("input")].map((f) => [f.name, f.value])),
});

// At 360 pixels: anything wider than the screen, any value cut or
// scrolling inside its box, and each phasor's arrow and label.
const layout360 = () => {
  const wide = [...document.querySelectorAll("#dijelovi dd, #dijelovi dt, form, h2")]
    .filter((e) => e.getBoundingClientRect().right > innerWidth + 0.5 || e.scrollWidth > e.clientWidth + 0.5)
    .map((e) => e.textContent);
  const arrows = [...document.querySelectorAll("#dijagram svg")].map((svg) => {
    const box = svg.viewBox.baseVal;
    const inside = (x, y) => x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
    return [...svg.querySelectorAll("g.fazor")].map((g) => {
      const line = g.querySelector("line"), text = g.querySelector("text");
      const [x1, y1, x2, y2] = ["x1", "y1", "x2", "y2"].map((a) => Number(line.getAttribute(a)));
      const label = text.getBBox();
      return { name: g.dataset.fazor, text: text.textContent,
               inside: inside(x1, y1) && inside(x2, y2) && inside(label.x, label.y)
                       && inside(label.x + label.width, label.y + label.height) };
    });
  });
  return { scrollWidth: document.documentElement.scrollWidth, innerWidth, wide, arrows,
           svgRight: Math.max(...[...document.querySelectorAll("#dijagram svg")].map(
             (s) => s.getBoundingClientRect().right)) };
};

for (const engine of engines) {
  describe(engine, () => {
    let driver;
    before(async () => { driver = await openEngine(engine); });
    after(async () => { await driver?.close(); });

    test("worked input B: the console text byte for byte, every quantity as its text", async () => {
      await driver.goto(origin + "/");
      await fill(driver, B);
      await press(driver);
      await waitFor(driver, resultShown);
      const state = await driver.evaluate(pageState);
      const expected = nativeReport(B);
      assert.equal(state.report, expected);
      assert.deepEqual(state.lines, shownLines(expected));
      // The sections of the whole exercise are there, with the balance.
      assert.ok(state.lines.some(([label, value]) =>
        label === "Zbroj djelatnih snaga P1 do P5" && value === "3052.6867675781"));
      assert.equal(state.message, "");
      // The address holds the calculation.
      assert.equal(await driver.evaluate(() => location.search), linkB.slice(1));
    });

    test("a decimal comma: the program's message beside the field, marked and focused", async () => {
      await driver.goto(origin + "/");
      await fill(driver, { ...B, Z3im: "6,5" });
      await press(driver);
      await waitFor(driver, messageShown);
      const state = await driver.evaluate(pageState);
      const text = "Greska: unos za Z3 - imaginarni dio nije broj (decimalni separator je tocka)";
      assert.equal(state.message, text);
      assert.deepEqual(state.invalid, ["Z3im"]);
      assert.equal(state.focused, "Z3im");
      assert.deepEqual(state.describedBy, [["Z3im", text]]);
      assert.equal(state.hidden, true);
    });

    test("an empty field is a missing entry", async () => {
      await driver.goto(origin + "/");
      await fill(driver, { ...B, Z4re: "" });
      await press(driver);
      await waitFor(driver, messageShown);
      const state = await driver.evaluate(pageState);
      assert.equal(state.message, "Greska: nedostaje unos za Z4 - realni dio");
      assert.deepEqual(state.invalid, ["Z4re"]);
      assert.equal(state.hidden, true);
    });

    test("a link reopens B with its result", async () => {
      await driver.goto(origin + linkB);
      await waitFor(driver, resultShown);
      const state = await driver.evaluate(pageState);
      assert.deepEqual(state.fields, B);
      assert.equal(state.report, nativeReport(B));
    });

    test("at 360 pixels nothing scrolls sideways and the diagram fits", async () => {
      await driver.goto(origin + "/frame360.html" + linkB.slice(1));
      await driver.enterFrame();
      try {
        await waitFor(driver, resultShown);
        const layout = await driver.evaluate(layout360);
        assert.equal(layout.innerWidth, 360);
        assert.ok(layout.scrollWidth <= 360, `page ${layout.scrollWidth} px wide`);
        assert.deepEqual(layout.wide, []);
        assert.ok(layout.svgRight <= 360);
        const [currents, voltages] = layout.arrows;
        assert.deepEqual(currents.map((a) => a.text), ["I1", "I4", "I5", "I2", "I3"]);
        assert.deepEqual(voltages.map((a) => a.text), ["U", "U1", "U4", "U5", "U2", "U3"]);
        for (const arrow of [...currents, ...voltages])
          assert.ok(arrow.inside, `${arrow.name} leaves its view box`);
      } finally {
        await driver.leaveFrame();
      }
      if (screenshots)
        await driver.screenshot(join(screenshots, `frame-360-${engine}.png`));
    });

    test("checking one's own work: a slip in I1 carried on, the first wrong step named", async () => {
      await driver.goto(origin + linkB);
      await waitFor(driver, resultShown);
      await driver.click("#provjera");
      await waitFor(driver, () => document.querySelector("input[name=Z23re]") !== null);
      const summary = "Prva pogreska: I1, izgleda kao: dijeljeno modulom";
      const state = await typeAndJudge(driver, slipInI1, summary, "U1");
      assert.equal(state.summary, summary);
      assert.equal(state.live, "polite");
      assert.deepEqual(state.first, ["I1"]);
      // Each verdict a mark and the program's word, as the native program
      // judges the same values.
      const results = [["Z23", ["Z23re", "Z23im"]], ["Z235", ["Z235re", "Z235im"]], ["Zekv", ["Zekvre", "Zekvim"]],
                       ["I1", ["I1re", "I1im"]], ["I4", ["I4re", "I4im"]], ["I5", ["I5re", "I5im"]],
                       ["I1_ef", ["I1_ef"]], ["U1", ["U1re", "U1im"]]];
      assertVerdictsAsNative(state, nativeVerdicts(slipInI1, results).slice(0, -1));
      assert.equal(state.verdicts.I1, "✗ netocno, izgleda kao: dijeljeno modulom");
      assert.equal(state.verdicts.I4, "↪ slijedi iz tvojih vrijednosti");
      assert.equal(state.verdicts.Z23, "✓ tocno");
      // The address holds the attempt: a link shows it to a teacher.
      const params = new URLSearchParams(state.search);
      assert.equal(params.get("provjera"), "1");
      assert.equal(params.get("I1re"), "15.81");
      await driver.goto(origin + "/" + state.search);
      await waitFor(driver, (text) => document.getElementById("sazetak").textContent === text, summary);
      assert.equal((await driver.evaluate(checkState)).verdicts.I1, "✗ netocno, izgleda kao: dijeljeno modulom");
    });

    test("the teacher's page: drawn variants, byte for byte the native program's", async () => {
      await driver.goto(origin + "/zadaci.html");
      for (const [name, value] of [["count", "5"], ["seed", "7"], ["step", "0.5"]]) {
        await driver.clear(`input[name=${name}]`);
        await driver.type(`input[name=${name}]`, value);
      }
      await driver.click("button[data-format=excel]");
      await waitFor(driver, downloadShown);
      const state = await driver.evaluate(teacherState);
      const expected = zadaci(["--format", "excel", "--decimals", "10", "--count", "5", "--seed", "7",
                               "--re", "1:20", "--im", "-20:20", "--step", "0.5"]);
      assert.equal(state.file, "acnet-kljuc-excel.csv");
      assert.deepEqual(state.bytes, [...expected.out]);
      assert.equal(state.message, "");
    });

    test("the teacher's page: a class's table, its bad row reported, the rest in the quiz", async () => {
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "razred.csv"), classTable);
      await driver.goto(origin + "/zadaci.html");
      await driver.click("input[value=tablica]");
      await driver.upload("input[name=file]", join(folder, "razred.csv"));
      await driver.click("button[data-format=moodle]");
      await waitFor(driver, downloadShown);
      const state = await driver.evaluate(teacherState);
      const asked = "Zekv,I1,I4,I5,I3,I2,Iab,I1_ef,I4_ef,I5_ef,I3_ef,I2_ef,Iab_ef,U1,U2,U3,U4,U5,P,Q,S,cos_fi";
      const expected = zadaci(["--format", "moodle", "--decimals", "2", "--ask", asked, "--category", "acnet", "-"],
                              classTable);
      assert.equal(state.file, "acnet-kviz.xml");
      assert.deepEqual(state.bytes, [...expected.out]);
      assert.equal(state.message, "Greska: redak 3, Z3im: \"1.5.2\" nije broj");
      assert.equal(expected.err, "Greska: redak 3, Z3im: \"1.5.2\" nije broj\n");
    });

    test("any network: each textbook network typed, drawn, solved as natively, reopened from its link", async () => {
      for (const network of textbook) {
        await driver.goto(origin + "/mreza.html");
        await driver.type("input[name=mreza]", network.line);
        await waitFor(driver, (n) => document.querySelectorAll("#vrijednosti input").length === n,
                      Object.keys(network.values).length + ("U" in network.values ? 0 : 2));
        // The fields come from one run, the drawing from the next.
        await waitFor(driver, (n) => document.querySelectorAll("#nacrt svg rect[data-element]").length === n,
                      network.elements.length);
        let state = await driver.evaluate(networkState);
        assert.deepEqual(state.drawn, network.elements, network.line);
        // The fields in the order of the line, named and labelled as the
        // dialogue asks; the source filled.
        assert.deepEqual(state.fields.map(([name]) => name).filter((n) => n !== "U" && n !== "U_kut" && n !== "f"),
                         Object.keys(network.values).filter((n) => n !== "U" && n !== "U_kut" && n !== "f"));
        assert.deepEqual(state.fields.slice(-2), [["U", "U (V)"], ["U_kut", "U - kut (stupnjevi)"]]);
        assert.equal(await driver.evaluate(() => document.querySelector("input[name=U]").value), "220");
        for (const [name, value] of Object.entries(network.values)) {
          await driver.clear(`input[name=${name}]`);
          await driver.type(`input[name=${name}]`, value);
        }
        await waitFor(driver, networkShown);
        const values = { U: "220", U_kut: "0", ...network.values };
        const expected = mreza(["--mreza", network.line], descriptionOf(values));
        assert.equal(expected.err, "");
        await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, expected.out);
        // The address follows the answer.
        await waitFor(driver, (given) => Object.entries(given).every(
          ([key, value]) => new URLSearchParams(location.search).get(key) === value), network.values);
        state = await driver.evaluate(networkState);
        // Each value typed was written into the drawing shown.
        assert.ok(await driver.evaluate(drawingIs, mreza(["--mreza", network.line, "--svg", "-"],
                                                         descriptionOf(values)).out), network.line);
        // Every element's box holds its name; the values given show.
        for (const name of network.elements)
          assert.ok(state.drawnText.includes(name), name);
        // The diagram: the source's current and every element's voltage.
        for (const name of network.elements)
          assert.ok(state.arrows.includes("U" + name.slice(1)), `${network.line}: U${name.slice(1)}`);
        // The link reopens the same network, values and answer.
        await driver.goto(origin + "/mreza.html" + state.search);
        await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, expected.out);
        const reopened = await driver.evaluate(networkState);
        assert.equal(new URLSearchParams(reopened.search).get("mreza"), network.line);
      }
    });

    test("the node form: each textbook network typed, drawn, solved as natively, reopened from its link", async () => {
      for (const network of nodeTextbook) {
        await driver.goto(origin + "/mreza.html");
        await driver.click("input[name=oblik][value=cvorovi]");
        await waitFor(driver, () => !document.getElementById("oblik-cvorovi").hidden);
        await driver.type("textarea[name=elementi]", network.description);
        const expected = mreza([], network.description + "\n");
        assert.equal(expected.err, "");
        await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, expected.out);
        let state = await driver.evaluate(nodeState);
        // The last keystroke widened a box ("5 ohm" to "50 ohm" in the
        // bridge) and moved what lies right of it.
        assert.ok(await driver.evaluate(drawingIs, mreza(["--svg", "-"], network.description + "\n").out));
        // Every element's name and every node's number in the drawing.
        for (const name of [...network.elements, ...network.nodes])
          assert.ok(state.drawnText.includes(name), `${name} drawn`);
        // One arrow a node voltage.
        assert.deepEqual(state.arrows, network.nodes.filter((n) => n !== "0").sort((a, b) => a - b).map((n) => "V" + n));
        assert.deepEqual(state.theveninChoices, ["", ...network.elements.filter((e) => !/^[EJ]/.test(e))]);
        if (network.thevenin) {
          // Thevenin and the shares together: both in the report.
          await driver.evaluate(chooseThevenin, network.thevenin);
          await driver.click("input[name=superpozicija]");
          const both = mreza([...nodeArgs(network), "--superpozicija"], network.description + "\n");
          assert.match(both.out, /\nTheveninov ekvivalent za R6, stezaljke 2 i 3\n[^]*\nSuperpozicija\n/);
          await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, both.out);
          await waitFor(driver, () => new URLSearchParams(location.search).get("superpozicija") === "da");
          state = await driver.evaluate(nodeState);
          assert.equal(new URLSearchParams(state.search).get("thevenin"), network.thevenin);
          await driver.goto(origin + "/mreza.html" + state.search);
          await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, both.out);
        } else {
          // The address follows the answer; the link reopens it.
          await waitFor(driver, (text) => new URLSearchParams(location.search).get("elementi") === text,
                        network.description);
          state = await driver.evaluate(nodeState);
          await driver.goto(origin + "/mreza.html" + state.search);
          await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, expected.out);
        }
        assert.equal(await driver.evaluate(() => document.querySelector("input[value=cvorovi]").checked), true);
      }
    });

    test("the node form: a line that does not read gets its message and place, a SPICE netlist as natively", async () => {
      const bridge = nodeTextbook[0];
      await driver.goto(origin + "/mreza.html?" + new URLSearchParams({ elementi: bridge.description }));
      await waitFor(driver, () => document.querySelector("#nacrt svg") !== null);
      await driver.type("textarea[name=elementi]", "\nR7: 3 3 5");
      const broken = bridge.description + "\nR7: 3 3 5\n";
      const expected = mreza([], broken);
      assert.equal(expected.err, "Greska: redak 7, stupac 7: R7 spaja cvor 3 sa samim sobom\n  R7: 3 3 5\n        ^\n");
      await waitFor(driver, () => document.getElementById("poruka-elemenata").textContent !== "");
      const state = await driver.evaluate(() => ({
        message: document.querySelector("#poruka-elemenata p").textContent,
        place: document.querySelector("#poruka-elemenata pre").textContent,
        live: document.getElementById("poruka-elemenata").getAttribute("aria-live"),
        invalid: document.querySelector("textarea[name=elementi]").getAttribute("aria-invalid"),
        drawn: document.querySelector("#nacrt svg") !== null,
        solved: !document.getElementById("rezultat").hidden,
      }));
      const [first, ...place] = expected.err.trimEnd().split("\n");
      assert.deepEqual(state, { message: first, place: place.join("\n"), live: "polite", invalid: "true",
                                drawn: false, solved: false });
      // Mended, the message goes and the network is drawn and solved again.
      const mended = bridge.description + "\nR7: 3 2 5\n";
      await driver.evaluate((text) => {
        const field = document.querySelector("textarea[name=elementi]");
        field.value = text;
        field.dispatchEvent(new Event("input", { bubbles: true }));
      }, mended);
      await waitFor(driver, (text) => document.getElementById("izvjestaj").textContent === text, mreza([], mended).out);
      assert.equal(await driver.evaluate(() => document.getElementById("poruka-elemenata").textContent), "");
      assert.equal(await driver.evaluate(
        () => document.querySelector("textarea[name=elementi]").hasAttribute("aria-invalid")), false);
      // The netlist downloads as --spice writes it.
      const netlist = await driver.evaluate(async () => {
        let href = null;
        HTMLAnchorElement.prototype.click = function () { href = this.download === "mreza.cir" ? this.href : href; };
        document.getElementById("spice").click();
        for (let k = 0; k < 100 && href === null; ++k)
          await new Promise((resolve) => setTimeout(resolve, 50));
        return href && (await fetch(href)).text();
      });
      assert.equal(netlist, mreza(["--spice", "-"], mended).out);
    });

    test("the node form: a mutual admittance's sign slipped, checked as natively, the step named", async () => {
      const bridge = nodeTextbook[0];
      await driver.goto(origin + "/mreza.html?" + new URLSearchParams({ elementi: bridge.description }));
      await waitFor(driver, networkShown);
      await driver.click("#provjera");
      await waitFor(driver, () => document.querySelector("input[name=Y1_2re]") !== null);
      assert.equal(await driver.evaluate(() => document.querySelector("input[name=Y1_2re]").labels[0].textContent),
                   "Tvoj Y1_2 - realni dio");
      // The answers stay hidden till given; the elements' nodes are no answer.
      assert.equal(await driver.evaluate(() => document.querySelectorAll(".vrijednost:not([hidden])").length), 0);
      const typed = [["Y2re", "0.1"], ["Y2im", "0"], ["Y1_1re", "0.15"], ["Y1_1im", "0"], ["Y1_2re", "0.1"],
                     ["Y1_2im", "0"]];
      const summary = "Prva pogreska: Y1_2, izgleda kao: medusobna admitancija s plusom";
      const state = await typeAndJudge(driver, typed, summary, "Y1_2");
      assert.deepEqual(state.first, ["Y1_2"]);
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "mreza.txt"), bridge.description + "\n");
      const native = execFileSync(nativeProvjera, ["--mreza", join(folder, "mreza.txt")],
                                  { input: "Y2 0.1 0\nY1_1 0.15 0\nY1_2 0.1 0\n" }).toString()
        .split("\n").slice(1).filter(Boolean);
      assert.equal(native.at(-1), "Prva pogreska: Y1_2");
      assertVerdictsAsNative(state, native.slice(0, -1));
      // The link keeps the check and the student's values.
      const search = await driver.evaluate(() => location.search);
      await driver.goto(origin + "/mreza.html" + search);
      await waitFor(driver, (text) => document.getElementById("sazetak").textContent === text, summary);
    });

    test("any network: a broken line shows the program's message, the field marked, the place shown", async () => {
      await driver.goto(origin + "/mreza.html?mreza=R1+%2B+L2+%7C%7C+C3");
      await waitFor(driver, () => document.querySelector("#nacrt svg") !== null);
      await driver.clear("input[name=mreza]");
      const broken = "R1 + (L2 || C3";
      await driver.type("input[name=mreza]", broken);
      const expected = mreza(["--mreza", broken, "--polja"]);
      // Counted in the field's own text: the bracket at 6, the end at 15.
      assert.equal(expected.err, "Greska: stupac 15: ocekujem ')' (zagrada iz stupca 6 nije zatvorena)\n"
                   + "  R1 + (L2 || C3\n                ^\n");
      await waitFor(driver, () => document.getElementById("poruka-mreze").textContent !== "");
      const state = await driver.evaluate(() => ({
        message: document.querySelector("#poruka-mreze p").textContent,
        place: document.querySelector("#poruka-mreze pre").textContent,
        live: document.getElementById("poruka-mreze").getAttribute("aria-live"),
        invalid: document.querySelector("input[name=mreza]").getAttribute("aria-invalid"),
        drawn: document.querySelector("#nacrt svg") !== null,
        fields: document.querySelectorAll("#vrijednosti input").length,
      }));
      const [first, ...place] = expected.err.trimEnd().split("\n");
      assert.deepEqual(state, { message: first, place: place.join("\n"), live: "polite", invalid: "true",
                                drawn: false, fields: 0 });
      // Mended, the message goes and the network is drawn again.
      await driver.type("input[name=mreza]", ")");
      await waitFor(driver, () => document.querySelector("#nacrt svg") !== null);
      assert.equal(await driver.evaluate(() => document.getElementById("poruka-mreze").textContent), "");
      assert.equal(await driver.evaluate(() => document.querySelector("input[name=mreza]").hasAttribute("aria-invalid")),
                   false);
      // A pair in resonance: the answer with its nan, and the program's
      // warning naming the step.
      const resonant = { Z1re: "1", Z1im: "0", Z2re: "1", Z2im: "1", Z3re: "-1", Z3im: "-1" };
      await driver.goto(origin + "/mreza.html?" + new URLSearchParams({ mreza: "Z1 + Z2 || Z3", ...resonant }));
      await waitFor(driver, networkShown);
      const warned = mreza(["--mreza", "Z1 + Z2 || Z3"], descriptionOf({ ...resonant, U: "220", U_kut: "0" }));
      assert.ok(warned.err.startsWith("Upozorenje: Z23 = Z2 || Z3 je u rezonanciji"));
      assert.equal(await driver.evaluate(() => document.getElementById("poruka").textContent), warned.err.trim());
      assert.equal(await driver.evaluate(() => document.getElementById("izvjestaj").textContent), warned.out);
    });

    test("any network: a slip in a capacitor's reactance checked as natively, the answers hidden till given", async () => {
      const values = { R1: "10", L2: "20m", C3: "100u", f: "50" };
      await driver.goto(origin + "/mreza.html?" + new URLSearchParams({ mreza: "R1 + L2 || C3", ...values }));
      await waitFor(driver, networkShown);
      await driver.click("#provjera");
      await waitFor(driver, () => document.querySelector("input[name=Z3im]") !== null);
      const hidden = () => [...document.querySelectorAll(".vrijednost[hidden]")].length;
      const lines = await driver.evaluate(() => document.querySelectorAll(".vrijednost").length);
      // Every answer hidden until given or asked for.
      assert.equal(await driver.evaluate(hidden), lines);
      assert.equal(await driver.evaluate(() => document.querySelector("input[name=Z3im]").labels[0].textContent),
                   "Tvoj Z3 - imaginarni dio");
      const typed = [["Z2re", "0"], ["Z2im", "6.28"], ["Z3re", "0"], ["Z3im", "31.83"], ["Z23re", "0"],
                     ["Z23im", "5.25"]];
      const summary = "Prva pogreska: Z3, izgleda kao: kapacitet s pozitivnim predznakom";
      const state = await typeAndJudge(driver, typed, summary, "Z23");
      assert.deepEqual(state.first, ["Z3"]);
      const input = "10\n20m\n100u\n50\nZ2 0 6.28\nZ3 0 31.83\nZ23 0 5.25\n";
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "mreza.txt"), "mreza: R1 + L2 || C3\nizvor: 220 < 0\n");
      const native = execFileSync(nativeProvjera, ["--mreza", join(folder, "mreza.txt")], { input }).toString()
        .split("\n").slice(1).filter(Boolean);
      assertVerdictsAsNative(state, native.slice(0, -1));
      assert.equal(state.verdicts.Z23, "↪ slijedi iz tvojih vrijednosti");
      // The three lines given show their answers; the rest stay hidden
      // until "Pokazi sve".
      assert.equal(await driver.evaluate(hidden), lines - 3);
      // The program's whole text holds every answer: hidden with them.
      const consoleShown = () => !document.getElementById("izvjestaj").closest("details").hidden
        && !document.getElementById("kopiraj").hidden;
      assert.equal(await driver.evaluate(consoleShown), false);
      await driver.click("#pokazi-sve");
      assert.equal(await driver.evaluate(hidden), 0);
      assert.equal(await driver.evaluate(consoleShown), true);
      // The exercise's check names each field too.
      await driver.goto(origin + linkB + "&provjera=1");
      await waitFor(driver, () => document.querySelector("input[name=I4_ef]") !== null);
      assert.deepEqual(await driver.evaluate(() => ["I4re", "I4_ef", "I4_mod"].map(
        (n) => document.querySelector(`input[name=${n}]`).labels[0].textContent)),
                       ["Tvoj I4 - realni dio", "Tvoj I4_ef", "Tvoj I4 - modul"]);
    });

    test("the check open with nothing typed gives nothing away, on both pages; a value typed is judged", async () => {
      // What the page shows of the result: its text as read, the verdicts,
      // the first wrong step, whether the phasor diagram is shown.
      const shown = () => ({
        text: document.getElementById("rezultat").innerText,
        verdicts: [...document.querySelectorAll(".presuda")].map((p) => p.textContent).filter(Boolean),
        summary: document.getElementById("sazetak").textContent,
        diagram: document.getElementById("dijagram").offsetParent !== null,
      });
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "rlc.txt"), "mreza: R1 + L2 || C3\nR1: 10\nL2: 20m\nC3: 100u\nf: 50\n");
      const pages = [
        { link: linkB, report: nativeReport(B), typed: [["Z23re", "9.62"], ["Z23im", "1.92"]],
          line: "Z3 par Z2 = ", verdict: "✓ tocno", summary: "Nema pogreske" },
        { link: networkLink, report: mreza([join(folder, "rlc.txt")]).out,
          typed: [["Z3re", "0"], ["Z3im", "31.83"]], line: "Z3 (C3) je ", verdict: "✗ netocno, izgleda kao: kapacitet s pozitivnim predznakom",
          summary: "Prva pogreska: Z3, izgleda kao: kapacitet s pozitivnim predznakom" },
      ];
      for (const { link, report, typed, line, verdict, summary } of pages) {
        await driver.goto(origin + link);
        await waitFor(driver, resultShown);
        await driver.click("#provjera");
        // The check's own fields, not the form's.
        await waitFor(driver, () => document.querySelector(".tvoje input") !== null);
        // No number the program computed is shown, the balance's sums, the
        // source's rectangular form and the typed values as stored among
        // them: each is written with ten decimals.
        const numbers = (text) => [...new Set(text.match(/-?\d+\.\d{10}/g) ?? [])];
        assert.ok(numbers(report).length > 20, link);
        const before = await driver.evaluate(shown);
        assert.deepEqual(numbers(before.text), [], link);
        assert.deepEqual(before.verdicts, [], link);
        assert.equal(before.summary, "", link);
        assert.equal(before.diagram, false, link);
        for (const [name, value] of typed)
          await driver.type(`input[name=${name}]`, value);
        await waitFor(driver, (text) => document.getElementById("sazetak").textContent === text, summary);
        const after = await driver.evaluate(shown);
        assert.deepEqual(after.verdicts, [verdict], link);
        // The value given is shown beside it; the rest stay hidden.
        assert.deepEqual(numbers(after.text), numbers(report.split("\n").find((l) => l.startsWith(line))), link);
      }
    });

    test("any network: a ladder of three sections drawn at 11 px or more at 360 pixels, scrolled in its own box; the node form's too", async () => {
      const ladder = textbook.find((t) => t.line.startsWith("R1 + C2 ||"));
      await driver.goto(origin + "/frame360-mreza.html?" + new URLSearchParams({ mreza: ladder.line, ...ladder.values }));
      await driver.enterFrame();
      try {
        await waitFor(driver, networkShown);
        const drawing = await driver.evaluate(() => {
          const box = document.getElementById("nacrt"), svg = box.querySelector("svg");
          const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
          const sizes = [...svg.querySelectorAll("text")].map((t) => parseFloat(getComputedStyle(t).fontSize) * scale);
          return { smallest: Math.min(...sizes), texts: sizes.length, page: document.documentElement.scrollWidth,
                   innerWidth, box: box.getBoundingClientRect().right, scrolls: box.scrollWidth > box.clientWidth,
                   focusable: box.tabIndex === 0 };
        });
        assert.equal(drawing.innerWidth, 360);
        assert.ok(drawing.texts >= 2 * ladder.elements.length, `${drawing.texts} texts`);
        assert.ok(drawing.smallest >= 11, `text ${drawing.smallest} px`);
        // The drawing scrolls, not the page.
        assert.ok(drawing.scrolls);
        assert.ok(drawing.page <= 360, `page ${drawing.page} px wide`);
        assert.ok(drawing.box <= 360);
        assert.ok(drawing.focusable);
        // It says so, a phone showing no scroll bar until it moves (once the
        // box's width is observed).
        await waitFor(driver, () => !document.getElementById("nacrt-siri").hidden);
      } finally {
        await driver.leaveFrame();
      }
      // The node form's ladder likewise: every name and node number at
      // 11 px or more, the page no wider than the phone.
      const nodeLadder = nodeTextbook.find((n) => n.elements.includes("J7"));
      await driver.goto(origin + "/frame360-mreza.html?" + new URLSearchParams({ elementi: nodeLadder.description }));
      await driver.enterFrame();
      try {
        await waitFor(driver, networkShown);
        const drawing = await driver.evaluate(() => {
          const svg = document.querySelector("#nacrt svg");
          const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
          const sizes = [...svg.querySelectorAll("text")].map((t) => parseFloat(getComputedStyle(t).fontSize) * scale);
          return { smallest: Math.min(...sizes), page: document.documentElement.scrollWidth };
        });
        assert.ok(drawing.smallest >= 11, `text ${drawing.smallest} px`);
        assert.ok(drawing.page <= 360, `page ${drawing.page} px wide`);
      } finally {
        await driver.leaveFrame();
      }
    });

    test("the teacher's page: variants of any network, byte for byte the native program's", async () => {
      await driver.goto(origin + "/zadaci.html");
      await driver.click("input[value=mreza]");
      await driver.clear("input[name=mreza]");
      await driver.type("input[name=mreza]", "R1 + (L2 || C3)");
      await driver.clear("input[name=mreza_count]");
      await driver.type("input[name=mreza_count]", "4");
      await driver.click("button[data-format=csv]");
      await waitFor(driver, downloadShown);
      const state = await driver.evaluate(teacherState);
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "mreza.txt"), "mreza: R1 + (L2 || C3)\nf: 50\n");
      const expected = zadaci(["--format", "csv", "--decimals", "10", "--mreza", join(folder, "mreza.txt"),
                               "--count", "4", "--seed", "1", "--r", "1:100", "--l", "10m:500m", "--c", "10u:1000u"]);
      assert.equal(expected.err, "");
      assert.deepEqual(state.bytes, [...expected.out]);
      assert.equal(state.message, "");
    });

    test("the teacher's page: a network with nodes as multiple choice, byte for byte the native program's", async () => {
      const twoSources = nodeTextbook.find((n) => n.description.includes("E5:"));
      await driver.goto(origin + "/zadaci.html");
      await driver.click("input[value=mreza]");
      await driver.type("textarea[name=elementi]", twoSources.description);
      await driver.clear("input[name=mreza_count]");
      await driver.type("input[name=mreza_count]", "3");
      await driver.evaluate(() => {
        const select = document.querySelector("select[name=izbor]");
        select.value = "5";
        select.dispatchEvent(new Event("change", { bubbles: true }));
      });
      await driver.click("button[data-format=moodle]");
      await waitFor(driver, downloadShown);
      const state = await driver.evaluate(teacherState);
      const folder = await mkdtemp(join(tmpdir(), "acnet-"));
      await writeFile(join(folder, "mreza.txt"), twoSources.description + "\n");
      const expected = zadaci(["--format", "moodle", "--decimals", "2", "--category", "acnet", "--izbor=5",
                               "--mreza", join(folder, "mreza.txt"), "--count", "3", "--seed", "1",
                               "--r", "1:100", "--l", "10m:500m", "--c", "10u:1000u"]);
      assert.equal(expected.err, "");
      assert.match(expected.out.toString(), /<question type="multichoice">/);
      assert.deepEqual(state.bytes, [...expected.out]);
      assert.equal(state.message, "");
    });

    if (engine !== "chromium")
      return;

    test("the teacher's sheets print one A4 page a variant, then the key", async () => {
      await driver.goto(origin + "/zadaci.html");
      await driver.clear("input[name=count]");
      await driver.type("input[name=count]", "4");
      // The page would print from its frame; here the same file prints to PDF.
      await driver.page.evaluate(() => { window.print = () => {}; });
      await driver.click("button[data-format=html]");
      await waitFor(driver, downloadShown);
      const href = await driver.evaluate(() => document.getElementById("preuzmi").href);
      const sheets = await driver.context.newPage();
      await sheets.goto(href);
      const pdf = (await sheets.pdf({ format: "A4" })).toString("latin1");
      await sheets.close();
      assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 4 + 1);
    });

    test("the calculator's first load fetches nothing of the teacher's page", async () => {
      const context = await driver.page.context().browser().newContext();
      const page = await context.newPage();
      const fetched = [];
      page.on("request", (request) => fetched.push(new URL(request.url()).pathname));
      await page.goto(origin + linkB);
      await page.waitForFunction(() => !document.getElementById("rezultat").hidden);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForTimeout(500);
      await context.close();
      assert.ok(fetched.includes("/acnet-fazori.wasm"));
      assert.deepEqual(fetched.filter((path) => path.includes("zadaci") || path.includes("mreza")), []);
    });

    test("the page of any network is kept when first opened, never before, and then works offline", async () => {
      const context = await driver.page.context().browser().newContext();
      const page = await context.newPage();
      const cached = (name) => page.evaluate((file) => caches.keys().then((names) => Promise.all(
        names.map((n) => caches.open(n).then((c) => c.match(file))))).then((hits) => hits.some(Boolean)), name);
      try {
        await page.goto(origin + linkB);
        await page.waitForFunction(() => !document.getElementById("rezultat").hidden);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n)
          .then((c) => c.match("acnet-provjera.wasm"))))).then((hits) => hits.some(Boolean)));
        assert.equal(await cached("acnet-mreza-redak.wasm"), false);
        assert.equal(await cached("acnet-mreza-cvorovi.wasm"), false);
        assert.equal(await cached("mreza.js"), false);
        const link = "/mreza.html?" + new URLSearchParams({ mreza: "R1 + L2 || C3", R1: "10", L2: "20m", C3: "100u",
                                                            f: "50" });
        await page.goto(origin + link);
        await page.waitForFunction(() => document.getElementById("izvjestaj").textContent !== "");
        for (const file of ["mreza.html", "mreza.js", "mreza-cvorovi.js", "acnet-mreza-redak.wasm",
                            "acnet-mreza-cvorovi.wasm"])
          await page.waitForFunction((name) => caches.keys().then((names) => Promise.all(names.map((n) =>
            caches.open(n).then((c) => c.match(name))))).then((hits) => hits.some(Boolean)), file);
        const report = await page.evaluate(() => document.getElementById("izvjestaj").textContent);
        await context.setOffline(true);
        await page.goto(origin + link + "&provjera=1&Z3re=0&Z3im=31.83");
        await page.waitForFunction(() => document.getElementById("sazetak").textContent !== "");
        assert.equal(await page.evaluate(() => document.getElementById("izvjestaj").textContent), report);
        assert.equal(await page.evaluate(() => document.getElementById("sazetak").textContent),
                     "Prva pogreska: Z3, izgleda kao: kapacitet s pozitivnim predznakom");
        // The node form too, never opened before, with its check.
        const bridge = nodeTextbook[0];
        await page.goto(origin + "/mreza.html?" + new URLSearchParams({ elementi: bridge.description, provjera: "1",
                                                                         Y1_2re: "0.1", Y1_2im: "0" }));
        await page.waitForFunction(() => document.getElementById("sazetak").textContent !== "");
        assert.equal(await page.evaluate(() => document.getElementById("izvjestaj").textContent),
                     mreza([], bridge.description + "\n").out);
        assert.equal(await page.evaluate(() => document.getElementById("sazetak").textContent),
                     "Prva pogreska: Y1_2, izgleda kao: medusobna admitancija s plusom");
      } finally {
        await context.close();
      }
    });

    test("the result follows the fields; no message while a number is being typed", async () => {
      await driver.goto(origin + "/");
      await fill(driver, B);
      await waitFor(driver, resultShown);  // no press
      assert.equal((await driver.evaluate(pageState)).report, nativeReport(B));
      // A sign alone, on the way to a negative number: no answer, no message.
      await driver.clear("input[name=Z4im]");
      await driver.type("input[name=Z4im]", "-");
      await waitFor(driver, () => document.getElementById("rezultat").hidden);
      assert.equal(await driver.evaluate(messageShown), "");
      await driver.type("input[name=Z4im]", "7.5");
      await waitFor(driver, resultShown);
      const changed = { ...B, Z4im: "-7.5" };
      assert.equal((await driver.evaluate(pageState)).report, nativeReport(changed));
      assert.equal(await driver.evaluate(() => location.search),
                   "?" + new URLSearchParams(changed).toString());
      // Leaving a field that is not a number shows its message.
      await driver.clear("input[name=Z1re]");
      await driver.type("input[name=Z1re]", "5,5");
      await driver.click("input[name=Z1im]");
      await waitFor(driver, messageShown);
      assert.equal(await driver.evaluate(messageShown),
                   "Greska: unos za Z1 - realni dio nije broj (decimalni separator je tocka)");
    });

    test("after one visit the page loads and computes offline, the check of one's own work too", async () => {
      await driver.goto(origin + "/");
      await driver.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      // The worker fetches the check's files once it is active.
      await waitFor(driver, () => caches.keys().then((names) => Promise.all(names.map((n) => caches.open(n)
        .then((c) => c.match("acnet-provjera.wasm"))))).then((hits) => hits.some(Boolean)));
      await driver.context.setOffline(true);
      try {
        await driver.goto(origin + linkB);
        await waitFor(driver, resultShown);
        assert.equal((await driver.evaluate(pageState)).report, nativeReport(B));
        await driver.goto(origin + linkB + "&provjera=1&" + new URLSearchParams(slipInI1));
        await waitFor(driver, () => document.getElementById("sazetak").textContent !== "");
        assert.equal((await driver.evaluate(checkState)).summary, "Prva pogreska: I1, izgleda kao: dijeljeno modulom");
      } finally {
        await driver.context.setOffline(false);
      }
    });

    test("printed, the entries and the whole result fill one A4 page", async () => {
      await driver.goto(origin + linkB);
      await waitFor(driver, resultShown);
      const pdf = (await driver.page.pdf({ format: "A4" })).toString("latin1");
      assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1);
    });

    test("axe-core finds no violation, empty, with a result, with a message, at 360 and 1280", async () => {
      const axe = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
      const states = [
        ["empty", "/", null],
        ["with a result", linkB, resultShown],
        ["with a message", "/?" + new URLSearchParams({ ...B, Z2re: "1,5" }), messageShown],
        ["the teacher's page", "/zadaci.html", null],
        ["checking one's own work", linkB + "&provjera=1&" + new URLSearchParams(slipInI1),
         () => document.getElementById("sazetak").textContent !== ""],
        ["any network, empty", "/mreza.html", null],
        ["any network, a broken line", "/mreza.html?mreza=R1+%2B+%28L2",
         () => document.getElementById("poruka-mreze").textContent !== ""],
        ["any network, with a result", networkLink, () => document.getElementById("izvjestaj").textContent !== ""],
        ["any network, checked", networkLink + "&provjera=1&Z3re=0&Z3im=31.83",
         () => document.getElementById("sazetak").textContent !== ""],
        ["the node form, with a result", "/mreza.html?" + new URLSearchParams({
          elementi: nodeTextbook[0].description, thevenin: "R6", superpozicija: "da" }), networkShown],
        ["the node form, a broken line", "/mreza.html?" + new URLSearchParams({ elementi: "E1: 1 0 10\nR2: 1 1 5" }),
         () => document.getElementById("poruka-elemenata").textContent !== ""],
        ["the node form, checked", "/mreza.html?" + new URLSearchParams({
          elementi: nodeTextbook[0].description, provjera: "1", Y1_2re: "0.1", Y1_2im: "0" }),
         () => document.getElementById("sazetak").textContent !== ""],
      ];
      for (const width of [360, 1280]) {
        await driver.page.setViewportSize({ width, height: width === 360 ? 740 : 900 });
        for (const [name, url, ready] of states) {
          await driver.goto(origin + url);
          if (ready)
            await waitFor(driver, ready);
          await driver.page.addScriptTag({ content: axe });
          const violations = await driver.page.evaluate(async () =>
            (await axe.run()).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(", ")}`));
          assert.deepEqual(violations, [], `${name} at ${width} px`);
          assert.ok(await driver.page.evaluate(() => document.documentElement.scrollWidth <= innerWidth),
                    `${name} scrolls sideways at ${width} px`);
          if (screenshots && name === "empty")
            await driver.page.screenshot({ path: join(screenshots, `page-${width}.png`) });
          if (screenshots && name === "with a result" && width === 360) {
            await driver.page.screenshot({ path: join(screenshots, "page-360-result.png") });
            await driver.page.locator("#dijagram").screenshot({ path: join(screenshots, "page-360-diagram.png") });
          }
          if (screenshots && name.startsWith("the node form, "))
            await driver.page.screenshot({ path: join(screenshots, `cvorovi-${width}-${name.slice(15).replace(/ /g, "-")}.png`),
                                           fullPage: width === 1280 });
          if (screenshots && name.startsWith("any network, "))
            await driver.page.screenshot({ path: join(screenshots, `mreza-${width}-${name.slice(13).replace(/ /g, "-")}.png`),
                                           fullPage: width === 1280 });
          if (screenshots && name === "with a result" && width === 1280)
            await driver.page.screenshot({ path: join(screenshots, "page-1280-result.png"), fullPage: true });
        }
      }
      await driver.page.setViewportSize({ width: 1280, height: 900 });
    });
  });
}
