// The page for any network: runs acnet-mreza, compiled to WebAssembly, on
// the line and the values as they are typed. The program reads the line,
// draws it, lists the values it needs, solves it and places the phasor
// diagram's arrows; this script only lays out what it writes. Every digit
// on the page is the program's text. The node form (elements with their
// nodes) has a module of its own, loaded when that form is chosen; the
// solution's layout, the drawing, the diagram and the check are this
// module's, for both forms.
import { loadModule, runCommand } from "./wasi.js";
import { arrowPlaces, element, offerCopy, panel, pieces, valueElement } from "./diagram.js";

// The line form's program: acnet-mreza built without the node form, as the
// node form's module has it without the line; fetched by the page's head
// where the address opens the line form, else once that form is chosen.
let program = self.acnetMrezaRedak ?? null;
const lineProgram = () => program ??= loadModule("acnet-mreza-redak.wasm");

const form = document.getElementById("unos");
const lineField = form.elements.mreza;
const lineMessage = document.getElementById("poruka-mreze");
const drawing = document.getElementById("nacrt");
const valuesBox = document.getElementById("vrijednosti");
const message = document.getElementById("poruka");
const result = document.getElementById("rezultat");
const parts = document.getElementById("dijelovi");
const diagram = document.getElementById("dijagram");
const report = document.getElementById("izvjestaj");
const copy = document.getElementById("kopiraj");
const lineForm = document.getElementById("oblik-redak");
const nodeForm = document.getElementById("oblik-cvorovi");
const spice = document.getElementById("spice");

// The node form's module, once chosen.
let nodes = null;
// The form chosen, kept as it changes: a keystroke asks several times.
let chosen = "redak";
const nodeMode = () => chosen === "cvorovi";

const run = async (args, input = "", files = null) =>
  runCommand(await lineProgram(), new TextEncoder().encode(input), args, files);

// The value fields of the line last read: [{ key, label, field }], in the
// order the program asks for them.
let fields = [];
let lineRead = null;  // the line those fields belong to
const typed = new Map();  // what was typed in each field, kept across lines
const defaults = { U: "220", U_kut: "0" };
const field = (key) => fields.find((f) => f.key === key)?.field;
const text = (key) => (field(key)?.value ?? "").trim().replace(/\s+/g, "_");

// The values as a description the program reads with --mreza: one "key:
// value" a line, a Z's two parts on one, the source as "izvor: U < kut".
// Returns the text and, by line number, the field each line came from.
function description() {
  const lines = [], from = [null];
  const add = (line, key) => { lines.push(line); from.push(key); };
  for (const f of fields) {
    if (f.key === "U" || f.key === "U_kut" || f.key.endsWith("im") && field(f.key.slice(0, -2) + "re"))
      continue;
    if (f.key.endsWith("re") && field(f.key.slice(0, -2) + "im")) {
      const name = f.key.slice(0, -2);
      if (text(f.key) !== "" && text(name + "im") !== "")
        add(`${name}: ${text(f.key)} ${text(name + "im")}`, f.key);
    } else if (text(f.key) !== "") {
      add(`${f.key}: ${text(f.key)}`, f.key);
    }
  }
  if (text("U") !== "")
    add(`izvor: ${text("U")}${text("U_kut") !== "" ? " < " + text("U_kut") : ""}`, "U");
  return { input: lines.map((l) => l + "\n").join(""), from };
}

const decoded = (bytes) => new TextDecoder().decode(bytes);
const allGiven = () => fields.every((f) => f.field.value.trim() !== "");

// The address holds the line and the values, so a link reopens them; in
// the check mode, the student's values too.
function keepAddress() {
  const node = nodeMode();
  const pairs = node ? nodes?.addressPairs() ?? [["elementi", ""]]
                     : [["mreza", lineField.value], ...fields.map((f) => [f.key, f.field.value])];
  if (checking() && check)
    pairs.push(["provjera", "1"], ...check.entriesOfStudent());
  history.replaceState(null, "", node || lineField.value || checking() ? "?" + new URLSearchParams(pairs)
                                                                       : location.pathname);
}

// A value written into the one shown before: only its texts change, no
// element is made (a keystroke may change two hundred values).
function updateValue(shown, value) {
  const texts = pieces(value), spans = shown.children;
  if (spans.length !== texts.length) {
    shown.replaceWith(valueElement(value));
    return;
  }
  texts.forEach((text, k) => {
    if (spans[k].firstChild.data !== text)
      spans[k].firstChild.data = text;
  });
}

// The program's SVG, as a node of this page; the same drawing again (a
// value that only its solution shows changed) is left as it stands.
let drawn = "";
function clearDrawing() {
  drawing.replaceChildren();
  drawn = "";
  markWide();
}
function draw(svgText) {
  if (svgText === drawn && drawing.firstChild)
    return;
  if (drawing.firstChild && sameShape(drawn, svgText))
    return;
  drawn = svgText;
  // The HTML parser takes the program's own markup (its texts escaped where
  // they are written) several times faster than an XML parser and a copy.
  drawing.innerHTML = svgText;
  const svg = drawing.firstElementChild;
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", svg.querySelector("title")?.textContent ?? "Mreza");
  markWide();
}

// A drawing wider than its box says so: a phone shows the scroll bar only
// while the drawing moves. The box's width comes from an observer, so that
// no keystroke waits for a layout.
const wider = document.getElementById("nacrt-siri");
let boxWidth = Infinity;
function markWide() {
  const svg = drawing.querySelector("svg");
  wider.hidden = !svg || svg.width.baseVal.value <= boxWidth;
}
if ("ResizeObserver" in self)
  new ResizeObserver((entries) => {
    boxWidth = entries[entries.length - 1].contentRect.width;
    markWide();
  }).observe(drawing);

// The same elements in the same order: a value changed, and with it its
// label, the title and perhaps a box's width and every place to its right.
// There each changed element's attributes and text are written into the
// drawing shown, which a keystroke does several times faster than parsing
// the whole drawing again. The program writes one element a line.
const unescaped = (text) => text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"')
  .replace(/&amp;/g, "&");
const attributesOf = (line) => [...line.slice(0, line.indexOf(">")).matchAll(/ ([\w:-]+)="([^"]*)"/g)];
function sameShape(before, after) {
  const old = before.split("\n"), now = after.split("\n");
  if (old.length !== now.length)
    return false;
  const changed = [];
  let elements = 0;
  for (let k = 0; k < now.length; ++k) {
    // A line may hold several elements (the source's circle and its wave)
    // as long as it stays the same.
    const opens = (now[k].match(/<[^/]/g) ?? []).length;
    if ((old[k].match(/<[^/]/g) ?? []).length !== opens)
      return false;
    if (old[k] !== now[k]) {
      const was = attributesOf(old[k]).map(([, name]) => name), is = attributesOf(now[k]);
      if (opens !== 1 || old[k].slice(0, old[k].search(/[ >]/)) !== now[k].slice(0, now[k].search(/[ >]/))
          || was.join() !== is.map(([, name]) => name).join())
        return false;
      changed.push([elements, is, now[k].match(/^<[^>]*>([^<]*)<\//)?.[1]]);
    }
    elements += opens;
  }
  const svg = drawing.firstElementChild;
  const shown = [svg, ...svg.querySelectorAll("*")];
  if (shown.length !== elements)
    return false;
  for (const [k, attributes, text] of changed) {
    for (const [, name, value] of attributes)
      if (shown[k].getAttribute(name) !== unescaped(value))
        shown[k].setAttribute(name, unescaped(value));
    if (text !== undefined && shown[k].textContent !== unescaped(text))
      shown[k].textContent = unescaped(text);
  }
  svg.setAttribute("aria-label", svg.querySelector("title")?.textContent ?? "Mreza");
  drawn = after;
  markWide();
  return true;
}

// The address after the answer is shown, not before: the browser takes a
// few milliseconds to change it, and a keystroke's frame is the answer's.
let addressDue = false;
function keepAddressSoon() {
  if (addressDue)
    return;
  addressDue = true;
  setTimeout(() => {
    addressDue = false;
    keepAddress();
  }, 50);
}

// A field for each value, kept (with what was typed) where the new line
// still has it.
function makeFields(list) {
  const old = new Map(fields.map((f) => [f.key, f.field]));
  for (const f of fields)
    typed.set(f.key, f.field.value);
  fields = list.split("\n").filter(Boolean).map((row) => {
    const [key, label] = row.split("\t");
    let input = old.get(key);
    if (!input) {
      input = element("input");
      input.name = key;
      input.autocomplete = "off";
      input.spellcheck = false;
      input.setAttribute("autocapitalize", "off");
      input.setAttribute("enterkeyhint", "next");
      input.value = typed.get(key) ?? defaults[key] ?? "";
      input.addEventListener("input", () => valuesChanged("typing"));
      input.addEventListener("change", () => valuesChanged("left", input));
    }
    return { key, label, field: input };
  });
  // Two to a row: a Z's two parts side by side, the source's two too.
  valuesBox.replaceChildren(...fields.map((f) => {
    const label = element("label", f.label + " ", /re$|^U$/.test(f.key) ? "prvi" : undefined);
    label.append(f.field);
    return label;
  }));
}

let latest = 0;

// The program's message, then the line with a caret under the place, in
// the field's own characters (a message with no place has no such line).
function placedMessage(box, err) {
  const [first, ...place] = err.trimEnd().split("\n");
  const shown = [element("p", first)];
  if (place.length > 0) {
    const pre = element("pre", place.join("\n"));
    pre.tabIndex = 0;
    pre.setAttribute("aria-label", "Mjesto pogreske");
    shown.push(pre);
  }
  box.replaceChildren(...shown);
}

// The line changed: its fields and its drawing, or its message.
async function lineChanged(when = "typing") {
  const ticket = ++latest;
  const line = lineField.value;
  const answer = await run(["--mreza", line, "--polja"]);
  if (ticket !== latest)
    return;
  if (answer.status !== 0) {
    placedMessage(lineMessage, answer.err);
    lineField.setAttribute("aria-invalid", "true");
    lineRead = null;
    clearDrawing();
    valuesBox.replaceChildren();
    fields = [];
    result.hidden = true;
    return;
  }
  lineMessage.replaceChildren();
  lineField.removeAttribute("aria-invalid");
  if (line !== lineRead) {
    makeFields(answer.out);
    lineRead = line;
  }
  await valuesChanged(when, undefined, true);
}

function clearMessage() {
  message.textContent = "";
  for (const f of fields) {
    f.field.removeAttribute("aria-invalid");
    f.field.removeAttribute("aria-describedby");
  }
}

// The message beside the field it names.
function showMessage(text, culprit) {
  clearMessage();
  message.textContent = text;
  if (culprit) {
    culprit.closest("label").after(message);
    culprit.setAttribute("aria-describedby", "poruka");
  }
}

// The field a message is about: by the description's line it names, or
// the value it misses.
function culpritOf(err, from) {
  const line = err.match(/^Greska: redak (\d+)/);
  if (line)
    return field(from[Number(line[1])]);
  const missing = err.match(/^Greska: nedostaje (?:vrijednost za )?(\S+)/);
  if (!missing)
    return undefined;
  // A Z: the part not given.
  const name = missing[1];
  return field(name) ?? [field(name + "re"), field(name + "im")].find((f) => f && f.value.trim() === "");
}

// The values changed: the drawing with those given; once all are there,
// the whole solution; a new line drawn first. When: "typing" (a message
// would interrupt), "left" (a field was left: its own message only),
// "press" (the message, the field marked and focused, the answer brought
// into view).
async function valuesChanged(when, left, lineNew = false) {
  if (lineRead === null)
    return;
  keepAddressSoon();
  const ticket = ++latest;
  const line = lineRead;
  const { input, from } = description();
  // Every value there: the report, its drawing and its arrows in one run;
  // else the drawing alone, the values given shown.
  const whole = allGiven() || when === "press";
  if (whole && lineNew) {
    // A new line is drawn at once, before it is solved.
    const sketch = await run(["--mreza", line, "--nacrt"], input);
    if (ticket !== latest)
      return;
    if (sketch.status === 0)
      draw(sketch.out);
  }
  const answer = whole ? await run(["--mreza", line, "--svg", "/nacrt.svg", "--fazori", "/fazori.txt"], input, {})
                       : await run(["--mreza", line, "--nacrt"], input);
  if (ticket !== latest)
    return;
  if (answer.status === 0)
    draw(whole ? decoded(answer.files.get("nacrt.svg")) : answer.out);
  if (!whole && answer.status === 0) {
    result.hidden = true;
    clearMessage();
    return;
  }
  if (answer.status === 0) {
    showSolution(answer.out, answer.err, decoded(answer.files.get("fazori.txt")), when);
    return;
  }
  // Nothing shown may belong to other values than the fields hold.
  result.hidden = true;
  const culprit = culpritOf(answer.err, from);
  if (when === "press" || (when === "left" && culprit === left)) {
    showMessage(answer.err.trim(), culprit);
    if (culprit && when === "press") {
      culprit.setAttribute("aria-invalid", "true");
      culprit.focus();
    }
  } else if (culprit === undefined || culprit.getAttribute("aria-describedby") === null) {
    clearMessage();
  }
}

// A solution: the report laid out, the program's warning (a pair in
// resonance, a pivot of zero: nan and inf follow), the check's fields, the
// phasor diagram. readBlock reads a block of the report as its title and
// rows; panels are the diagram's, by the arrows' kind.
function showSolution(out, warning, arrowsText, when, readBlock = seriesBlock, panels = seriesPanels) {
  clearMessage();
  if (warning !== "") {
    valuesBox.after(message);
    message.textContent = warning.trim();
  }
  report.textContent = out;
  copy.textContent = "Kopiraj ispis";
  showParts(out, readBlock);
  if (checking() && check)
    check.render();
  diagramLater(arrowsText, panels);
  result.hidden = false;
  if (when === "press")
    result.focus();
}

// The report's rows as they are shown, and each line's value as the
// program wrote it.
const shown = { labels: "", values: [] };

// A block of a series-parallel network's report: the first has no title
// line; each line a label and its value, a step's label saying what it
// combines ("Z23 = Z2 || Z3").
function seriesBlock(block, k) {
  const lines = block.split("\n").filter((line) => line !== "");
  const title = k === 0 ? "Mreza i izvor" : lines.shift();
  return { title, rows: lines.map((line) => line.startsWith("Mreza: ") ? ["Mreza", line.slice("Mreza: ".length)]
    : (line.match(/^(.*?) je +(\S.*)$/) ?? line.match(/^(.*) = +(\S.*)$/)).slice(1)) };
}

// Each line of the report as its label above its value; a row that is no
// value ({ text }) as a line of its own, one that ends in a colon as a
// heading.
function showParts(text, readBlock) {
  const blocks = text.split("\n\n").map(readBlock);
  // The same network with other values: only the values' texts change, so
  // only the changed ones are written (a keystroke must not lay out, or
  // even build, the whole page).
  const rows = blocks.flatMap((b) => [b.title, ...b.rows]);
  const lines = rows.filter(Array.isArray);
  const labels = rows.map((row) => Array.isArray(row) ? row[0] : "\0" + (row.text ?? row)).join("\n");
  const same = !checking() && labels === shown.labels;
  const before = shown.values;
  shown.labels = labels;
  shown.values = lines.map(([, value]) => value);
  if (same) {
    const terms = parts.querySelectorAll("dt");
    lines.forEach(([, value], k) => {
      if (before[k] !== value)
        updateValue(terms[k].nextElementSibling, value);
    });
    return;
  }
  parts.replaceChildren(...blocks.map(({ title, rows }) => {
    const section = element("section");
    section.append(element("h2", title));
    let list = null;
    for (const row of rows) {
      if (Array.isArray(row)) {
        if (!list)
          section.append(list = element("dl"));
        list.append(element("dt", row[0]), valueElement(row[1]));
      } else {
        section.append(row.text.endsWith(":") ? element("h3", row.text.slice(0, -1))
                                              : element("p", row.text, "jednadzba"));
        list = null;
      }
    }
    return section;
  }));
}

// The same arrows with other values, while the diagram is out of view (a
// value typed at the top of a phone's screen, the diagram some screens
// below): drawn once it comes into view, or the page is printed, not on
// every keystroke. Other arrows are drawn at once.
const diagramView = { text: null, panels: null, seen: false, arrows: "" };
const seriesPanels = [["struje", "Struje: u svakoj paraleli struja je zbroj struja grana"],
                      ["naponi", "Naponi: uzduz serije jedan za drugim, druga grana paralele isprekidano"]];
const arrowNames = (text) => text.split("\n").map((row) => row.split(" ", 3).join(" ")).join("\n");
function showPendingDiagram() {
  if (diagramView.text !== null)
    showDiagram(diagramView.text, diagramView.panels);
}
if ("IntersectionObserver" in self)
  new IntersectionObserver((entries) => {
    diagramView.seen = entries[entries.length - 1].isIntersecting;
    if (diagramView.seen)
      showPendingDiagram();
  }).observe(diagram);
addEventListener("beforeprint", showPendingDiagram);
function diagramLater(text, panels) {
  if (!diagramView.seen && "IntersectionObserver" in self && arrowNames(text) === diagramView.arrows
      && panels === diagramView.panels) {
    diagramView.text = text;
    return;
  }
  showDiagram(text, panels);
}

// The program's arrows, each panel ([kind, title]) to its own scale.
function showDiagram(text, panels) {
  const names = arrowNames(text), same = names === diagramView.arrows;
  diagramView.text = null;
  diagramView.arrows = names;
  diagramView.panels = panels;
  const rows = text.split("\n").filter(Boolean).map((row) => row.split(" "));
  const numbers = rows.flatMap((r) => r.slice(3).map(Number));
  if (!numbers.every(Number.isFinite)) {
    diagramView.arrows = "";
    diagram.replaceChildren(element("p",
      "Dijagram se ne crta: neka struja ili neki napon nije konačan broj (nan ili inf)."));
    return;
  }
  const arrows = (kind) => rows.filter((r) => r[0] === kind).map(([, name, line, x1, y1, x2, y2]) =>
    ({ name, from: [Number(x1), Number(y1)], to: [Number(x2), Number(y2)], dashed: line === "isprekidana" }));
  const figures = diagram.querySelectorAll("figure");
  if (same && figures.length === panels.length) {
    // The same arrows with other values: moved, each attribute written
    // only where it changed; a keystroke makes no element.
    const set = (e, attributes) => {
      for (const [k, v] of Object.entries(attributes))
        if (e.getAttribute(k) !== String(v))
          e.setAttribute(k, v);
    };
    panels.forEach(([kind], n) => {
      const { axis, placed } = arrowPlaces(arrows(kind));
      set(figures[n].querySelector("line.os"), { y1: axis, y2: axis });
      figures[n].querySelectorAll("g.fazor").forEach((group, k) => {
        set(group.querySelector("line"), placed[k].line);
        set(group.querySelector("text"), placed[k].label);
      });
    });
    return;
  }
  diagram.replaceChildren(...panels.map(([kind, title]) => panel(title, kind, arrows(kind))));
}

// Checking one's own work: the module, loaded when the mode is opened.
const checkButton = document.getElementById("provjera");
const checkSummary = document.getElementById("sazetak");
let check = null;
const checking = () => checkButton.getAttribute("aria-pressed") === "true";

// What acnet-provjera --mreza reads: the network and the source from a
// file, the elements' values (and f) as its dialogue asks for them; in the
// node form, the description alone.
function checkedNetwork() {
  if (nodeMode())
    return nodes.checkedNetwork(check);
  const source = `izvor: ${text("U")}${text("U_kut") !== "" ? " < " + text("U_kut") : ""}\n`;
  return {
    args: ["--mreza", "/mreza.txt"],
    files: () => ({ "/mreza.txt": `mreza: ${lineRead}\n${source}` }),
    resultsOf: (title, label) => check.networkResults(title, label),
    entry: (key) => key === "mreza" || key === "provjera" || fields.some((f) => f.key === key),
  };
}
const dialogueInput = () => nodeMode() ? "" : fields.filter((f) => f.key !== "U" && f.key !== "U_kut")
  .map((f) => text(f.key) + "\n").join("");

// The student's values come from the address the page was opened with.
async function openCheck(addressValues = new URLSearchParams()) {
  checkButton.setAttribute("aria-pressed", "true");
  check ??= await import("./provjera.js");
  check.start(parts, checkSummary, dialogueInput, addressValues, keepAddress, checkedNetwork());
  keepAddress();
}

checkButton.addEventListener("click", () => {
  if (checking()) {
    checkButton.setAttribute("aria-pressed", "false");
    check.stop();
    keepAddress();
  } else {
    openCheck();
  }
});

form.addEventListener("submit", (event) => {
  event.preventDefault();
  if (nodeMode())
    nodes?.changed("press");
  else
    valuesChanged("press");
});

// What the node form's module is given of this page.
const page = { draw, clearDrawing, placedMessage, showSolution, keepAddress, keepAddressSoon, nodeMode,
               hideSolution: () => { result.hidden = true; } };

// The form chosen: its fields shown, the other's drawing and solution
// gone, the check closed (its fields belong to the other network).
async function chooseForm(address = null) {
  chosen = form.elements.oblik.value;
  const node = nodeMode();
  ++latest;
  if (checking()) {
    checkButton.setAttribute("aria-pressed", "false");
    check.stop();
  }
  lineForm.hidden = node;
  nodeForm.hidden = !node;
  valuesBox.hidden = node;
  spice.hidden = !node;
  result.hidden = true;
  clearDrawing();
  clearMessage();
  if (!node) {
    nodes?.stop();
    keepAddress();
    if (lineField.value)
      await lineChanged();
    return;
  }
  nodes ??= await import("./mreza-cvorovi.js");
  if (nodeMode())
    await nodes.start(page, address);
}
for (const radio of form.elements.oblik)
  radio.addEventListener("change", () => chooseForm());

lineField.addEventListener("input", () => {
  keepAddress();
  lineChanged();
});

// A textbook network fills the line, without leaving the page.
for (const link of lineForm.querySelectorAll(".primjeri a"))
  link.addEventListener("click", (event) => {
    event.preventDefault();
    lineField.value = new URL(link.href).searchParams.get("mreza");
    keepAddress();
    lineChanged().then(() => lineField.focus());
  });

offerCopy(copy, report);

// Opened with a line in the address (a link, a bookmark, or the form sent
// before this script ran): its fields, its values, its answer.
// Opened with elements in the address: the node form, its answer.
const address = new URLSearchParams(location.search);
const checkAsked = () => address.get("provjera") === "1" && !result.hidden && openCheck(address);
let opened;
// The form as the address says, not as a browser may have kept it.
form.elements.oblik.value = address.has("elementi") ? "cvorovi" : "redak";
if (address.has("elementi")) {
  opened = chooseForm(address).then(checkAsked);
} else {
  for (const [key, value] of address)
    if (key !== "mreza" && key !== "provjera")
      typed.set(key, value);
  lineField.value = address.get("mreza") ?? "";
  opened = lineField.value ? lineChanged(typed.size > 0 ? "press" : "typing").then(checkAsked) : Promise.resolve();
}

// The worker keeps this page's files too, once it is active: offline
// after one visit.
if ("serviceWorker" in navigator)
  opened.then(() => navigator.serviceWorker.register("sw.js"))
    .then(() => navigator.serviceWorker.ready)
    .then((registration) => registration.active?.postMessage("vlastita-mreza"));
