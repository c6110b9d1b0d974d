// "Provjeri svoje rješenje": beside each value of the result, fields for
// the student's own; acnet-provjera, compiled to WebAssembly, judges them
// as they are typed. The program's value of a line stays hidden until the
// student has given it or asks to see it, so that a check is no copying.
// Loaded only when the mode is opened, on the exercise's page and on the
// page of any network. Every verdict and message is the program's text.
import { loadModule, runCommand } from "./wasi.js";

const program = loadModule("acnet-provjera.wasm");

// A result as the program names it, the keys of its fields (in the address
// too: the name with re and im, or _mod and _kut, for a value of two
// parts) and the parts' names for the labels.
const complex = (name) => [{ name, keys: [name + "re", name + "im"], labels: ["realni dio", "imaginarni dio"] }];
const scalar = (name) => [{ name, keys: [name], labels: [""] }];
const polar = (name) => [{ name: name + "_pol", keys: [name + "_mod", name + "_kut"], labels: ["modul", "kut"] }];

// The exercise's results, line by line of its report, section by section.
const exercise = [
  ["Z23", "Z235", "Z2345", "Zekv"].map(complex),
  ["I1", "I2", "I4", "I5", "I3", "Iab"].map(complex),
  ["Iab_ef", "I4_ef", "I5_ef", "I1_ef", "I3_ef", "I2_ef"].map(scalar),
  ["U1", "U2", "U3", "U4", "U5"].map(complex),
  ["Z1", "Z2", "Z3", "Z4", "Z5", "Z23", "Z235", "Z2345", "Zekv", "I1", "I2", "I3", "I4", "I5", "Iab",
   "U1", "U2", "U3", "U4", "U5"].map(polar),
  [..."12345".split("").map((k) => [...scalar("P" + k), ...scalar("Q" + k)]), [...scalar("P"), ...scalar("Q")],
   scalar("S"), scalar("cos_fi")],
];

// Any network's results, by its report's sections and labels: what
// acnet-mreza computes. A Z element's impedance is given, not computed;
// the balance's sums are not asked.
const both = (k) => [...scalar("P" + k), ...scalar("Q" + k)];
const networkLines = {
  "Impedancije elemenata": (label) => /^Z\d+ \([RLC]\d+\)$/.test(label) ? complex(label.split(" ")[0]) : null,
  "Koraci": (label) => complex(label.split(" ")[0]),
  "Struje": (label) => complex(label.slice("Struja ".length)),
  "Efektivne vrijednosti struja": (label) => scalar(label.split(" ")[1] + "_ef"),
  "Naponi na elementima": (label) => complex(label.slice("Napon ".length)),
  "Snage (P + Qi)": (label) => {
    const power = label.match(/^Snaga na Z(\d+)$/);
    if (power)
      return both(power[1]);
    return { "Snaga izvora": both(""), "Prividna snaga izvora S": scalar("S"),
             "Faktor snage cos fi": scalar("cos_fi") }[label] ?? null;
  },
  "Polarni oblik": (label) => polar(label.replace(/^(Struja|Napon) /, "")),
};
export const networkResults = (title, label) => networkLines[title]?.(label) ?? null;

// A network with nodes: its report's sections and labels, read as above
// where they are the same. An element's nodes and the sources are given;
// so is a Z element's impedance.
const nodeLines = {
  "Impedancije i admitancije elemenata": (label) =>
    networkLines["Impedancije elemenata"](label) ?? (/^Y\d+$/.test(label) ? complex(label) : null),
  "Jednadzbe cvorova": (label) => complex(label),
  "Naponi cvorova": networkLines["Naponi na elementima"],
  "Struje elemenata": networkLines.Struje,
  "Efektivne vrijednosti struja": networkLines["Efektivne vrijednosti struja"],
  "Naponi na elementima": networkLines["Naponi na elementima"],
  "Snage (P + Qi)": (label) => {
    const power = label.match(/^Snaga (?:izvora|na) [EJRLCZ](\d+)$/);
    return power ? both(power[1]) : label === "Snaga svih izvora" ? both("") : null;
  },
  "Superpozicija": (label) => complex(label.replace(/^(Struja|Napon) /, "")),
  "Polarni oblik": networkLines["Polarni oblik"],
};
const theveninLines = (label) => label === "Najveca snaga P_max" ? scalar("P_max")
  : complex(label.replace(/^Struja /, ""));
export const nodeResults = (title, label) =>
  (title.startsWith("Theveninov ekvivalent") ? theveninLines(label) : nodeLines[title]?.(label)) ?? null;

const marks = { "tocno": "✓", "slijedi iz tvojih vrijednosti": "↪", "netocno": "✗" };
const values = new Map();
const revealed = new Set();  // the lines whose value the student asked to see
let parts, summary, entries, onChange, network, showAll, latest = 0;
let rendered = [];           // the results beside the result shown now

// The student's results as the program reads them, one a line; a value of
// two parts only when both are there. White space inside a field is
// joined, so that it stays one value.
function resultLines() {
  return rendered.filter((r) => r.keys.every((k) => (values.get(k) ?? "").trim() !== ""))
    .map((r) => [r.name, ...r.keys.map((k) => values.get(k).trim().replace(/\s+/g, "_"))].join(" "));
}

function verdictOf(name) {
  return document.getElementById("presuda-" + name);
}

// Runs the program; a line it cannot read gets its message and is left
// out, so that the others are still judged.
async function judge() {
  const ticket = ++latest;
  const module = await program;
  const refused = new Map();
  let results = resultLines(), answer;
  for (;;) {
    const input = new TextEncoder().encode(entries() + results.join("\n") + "\n");
    answer = await runCommand(module, input, network?.args ?? [], network?.files() ?? null);
    if (ticket !== latest)
      return;
    if (answer.status === 0 || results.length === 0)
      break;
    const line = results.find((l) => answer.err.includes(`"${l.slice(0, 60)}`));
    if (line === undefined)
      break;
    refused.set(line.split(" ")[0], answer.err.trim());
    results = results.filter((l) => l !== line);
  }
  // The prompts stand on the first line; a verdict line begins with its
  // result's name.
  const said = answer.status === 0 ? answer.out.split("\n").slice(1) : [];
  // Before any value is given there is nothing to judge: no verdict line,
  // not even "Nema pogreske".
  const first = results.length === 0 ? undefined
    : said.find((l) => l.startsWith("Prva pogreska: ") || l === "Nema pogreske");
  for (const r of rendered) {
    const verdict = verdictOf(r.name);
    const line = said.find((l) => l.startsWith(r.name + ": "));
    const word = line ? line.slice(r.name.length + 2, line.indexOf(" (decimale")) : "";
    const slip = line && line.includes(", izgleda kao: ") ? line.slice(line.indexOf(", izgleda kao: ") + 2) : "";
    // Only what changed is written: a keystroke must not lay out every
    // verdict again.
    const kind = refused.has(r.name) ? "poruka" : word ? word.split(" ")[0] : "";
    const text = refused.get(r.name) ?? (word ? `${marks[word]} ${word}${slip ? ", " + slip : ""}` : "");
    if (verdict.dataset.presuda !== kind)
      verdict.dataset.presuda = kind;
    if (verdict.textContent !== text)
      verdict.textContent = text;
    const row = verdict.closest(".tvoje");
    if (row.classList.contains("prva") !== (first === "Prva pogreska: " + r.name))
      row.classList.toggle("prva");
  }
  // The first wrong step, with its slip, for screen readers too.
  let text = first ?? "";
  if (first && first !== "Nema pogreske") {
    const line = said.find((l) => l.startsWith(first.slice(15) + ": "));
    if (line && line.includes(", izgleda kao: "))
      text += line.slice(line.indexOf(", izgleda kao: "));
  }
  if (summary.textContent !== text)
    summary.textContent = text;
}

function element(tag, attributes, text) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(attributes))
    e.setAttribute(k, v);
  if (text !== undefined)
    e.textContent = text;
  return e;
}

// A line's value is shown once the student has given every part of it, or
// asked to see it. A line with nothing to give (a balance's sum, the
// source's rectangular form, a typed value as stored) only when asked.
function showValue(dd) {
  const given = dd.results.length > 0
    && dd.results.every((r) => r.keys.every((k) => (values.get(k) ?? "").trim() !== ""));
  const shown = given || revealed.has(dd.line);
  dd.querySelector(".vrijednost").hidden = !shown;
  dd.querySelector(".pokazi").hidden = shown;
}

// The fields beside each value of the result just shown, with what the
// student typed before; then the verdicts.
export function render() {
  rendered = [];
  [...parts.querySelectorAll("section")].forEach((section, s) => {
    const title = section.querySelector("h2").textContent;
    [...section.querySelectorAll("dd")].forEach((dd, k) => {
      const label = dd.previousElementSibling.textContent;
      // The network's line, as typed, is data, not an answer; so are a
      // network's elements with their nodes, and its sources.
      if (network && (label === "Mreza" || network.given?.(title)))
        return;
      const results = (network ? network.resultsOf(title, label) : exercise[s]?.[k]) ?? [];
      rendered.push(...results);
      dd.results = results;
      dd.line = results.length > 0 ? results.map((r) => r.name).join(" ") : `${title}: ${label}`;
      const value = element("div", { class: "vrijednost" });
      value.append(...dd.childNodes);
      const show = element("button", { type: "button", class: "pokazi", "aria-label": `Pokazi ${label}` }, "Pokazi");
      show.addEventListener("click", () => {
        revealed.add(dd.line);
        showValue(dd);
      });
      dd.append(value, show);
      showValue(dd);
      if (results.length === 0)
        return;
      const row = element("div", { class: "tvoje" });
      for (const r of results) {
        const group = element("div", { class: "polja" });
        const base = r.name.replace(/_pol$/, "");
        r.keys.forEach((key, n) => {
          const text = `Tvoj ${base}${r.labels[n] ? " - " + r.labels[n] : ""}`;
          const field = element("input", { name: key, autocomplete: "off", spellcheck: "false",
                                            autocapitalize: "off", inputmode: "decimal",
                                            "aria-describedby": "presuda-" + r.name });
          field.value = values.get(key) ?? "";
          const fieldLabel = element("label", {}, text);
          fieldLabel.append(field);
          field.addEventListener("input", () => {
            values.set(key, field.value);
            showValue(dd);
            onChange();
            judge();
          });
          group.append(fieldLabel);
        });
        row.append(group, element("p", { class: "presuda", id: "presuda-" + r.name }));
      }
      dd.append(row);
    });
  });
  judge();
}

// The mode opened: fields beside the result, from the values the address
// holds. entriesInput gives the entries as the program reads them from
// standard input; changed is told of every keystroke, so the address can
// follow. For any network, networkChecked gives the program's arguments,
// its files, and the results of a report line by its section's title and
// its label (null for none).
export function start(partsElement, summaryElement, entriesInput, addressValues, changed, networkChecked = null) {
  parts = partsElement;
  summary = summaryElement;
  entries = entriesInput;
  onChange = changed;
  network = networkChecked;
  for (const [key, value] of addressValues)
    if (!network?.entry(key))
      values.set(key, value);
  showAll ??= element("button", { type: "button", id: "pokazi-sve" }, "Pokazi sve");
  showAll.onclick = () => {
    for (const dd of parts.querySelectorAll("dd"))
      if (dd.line) {
        revealed.add(dd.line);
        showValue(dd);
      }
    showConsoleText(true);
  };
  showConsoleText(false);
  summary.after(showAll);
  render();
}

// The program's whole text, which holds every answer, its copy button and
// the phasor diagram, whose arrows show the answers' directions: hidden
// with the answers.
function showConsoleText(shown) {
  for (const id of ["izvjestaj", "kopiraj", "dijagram"]) {
    const e = document.getElementById(id);
    (e.closest("details") ?? e).hidden = !shown;
  }
  document.getElementById("dijagram").previousElementSibling.hidden = !shown;
}

// The mode closed: the fields gone, every value shown again.
export function stop() {
  ++latest;
  summary.textContent = "";
  showAll.remove();
  showConsoleText(true);
  for (const dd of parts.querySelectorAll("dd")) {
    if (!dd.line)
      continue;
    const value = dd.querySelector(".vrijednost");
    dd.replaceChildren(...value.childNodes);
    dd.results = dd.line = undefined;
  }
  rendered = [];
}

// The student's values, for the address.
export function entriesOfStudent() {
  return rendered.flatMap((r) => r.keys).filter((k) => (values.get(k) ?? "") !== "").map((k) => [k, values.get(k)]);
}
