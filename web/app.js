// Runs acnet-fazori, compiled to WebAssembly, on the fields' texts and lays
// out what it writes. Every digit on the page is the program's text; numbers
// are read only to place the arrows of the phasor diagram.
import { loadModule, runCommand } from "./wasi.js";
import { element, offerCopy, panel, plus, valueElement } from "./diagram.js";

const program = self.acnetFazori ?? loadModule("acnet-fazori.wasm");

const form = document.getElementById("unos");
const fields = [...form.querySelectorAll("input")];  // Z1re to Z5im, as drawn
const field = (name) => fields.find((f) => f.name === name);
const message = document.getElementById("poruka");
const result = document.getElementById("rezultat");
const parts = document.getElementById("dijelovi");
const diagram = document.getElementById("dijagram");
const report = document.getElementById("izvjestaj");
const copy = document.getElementById("kopiraj");

// The program asks in its own order: Z2, Z3, Z5, Z4, Z1, real part first.
const promptOrder = ["Z2", "Z3", "Z5", "Z4", "Z1"].flatMap((z) => [z + "re", z + "im"]);
const lastPrompt = "Unesi Z1 - imaginarni dio ";

// The entry's name as the program writes it: the label without the field.
const entryName = (f) => f.labels[0].firstChild.textContent.trim();

const space = /[ \t\n\v\f\r]+/g;
const trimmed = (f) => f.value.replace(/^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g, "");

// The program's standard input. An empty field ends it, so the program
// reports that entry as missing; white space inside a field is joined, so
// one field never spills into the next entry and "1 2" is not a number.
function programInput() {
  let input = "";
  for (const name of promptOrder) {
    const text = trimmed(field(name));
    if (text === "")
      break;
    input += text.replace(space, "_") + "\n";
  }
  return input;
}

// One run of the program: a fresh instance, as a process is.
const run = async (input) => runCommand(await program, new TextEncoder().encode(input));

// The report's blocks, as the program separates them by empty lines; the
// first three have no title line of their own.
const titles = ["Redukcija mreže", "Struje", "Efektivne vrijednosti struja"];

// Each line as its label above its value: "Zekv je  12.2107038498 +
// 6.6706843376i" becomes "Zekv" and "12.2107038498 + 6.6706843376i", the
// program's number texts as they stand, only the padding dropped.
function showParts(text) {
  parts.replaceChildren();
  text.split("\n\n").forEach((block, k) => {
    const lines = block.split("\n").filter((line) => line !== "");
    const title = k < titles.length ? titles[k] : lines.shift();
    const list = element("dl");
    for (const line of lines) {
      const [, label, value] = line.match(/^(.*?)(?: =| je) +(\S.*)$/);
      // A polar form may wrap before "pod kutem", a number never.
      list.append(element("dt", label), valueElement(value));
    }
    const section = element("section");
    section.append(element("h2", title), list);
    parts.append(section);
  });
}

// The rectangular value on the line that begins with prefix, for drawing.
function phasor(text, prefix) {
  const line = text.split("\n").find((l) => l.startsWith(prefix));
  const [re, im] = line.slice(prefix.length).split(" + ");
  return [Number(re), Number(im.slice(0, -1))];
}

// Currents tip to tail: I1 = I4 + I5, I5 = I2 + I3. Voltages: U = U1 + U4,
// U4 = U5 + U2, and U3 beside U2, which it equals.
function showDiagram(text) {
  const I1 = phasor(text, "Ukupna struja (tj struja I1) je "), I2 = phasor(text, "Struja I2 je ");
  const I3 = phasor(text, "Struja I3 je "), I4 = phasor(text, "struja I4 je ");
  const I5 = phasor(text, "Struja I5 je ");
  const U = [1, 2, 3, 4, 5].map((k) => phasor(text, `Napon U${k} je `));
  const values = [I1, I2, I3, I4, I5, ...U].flat();
  if (!values.every(Number.isFinite)) {
    diagram.replaceChildren(element("p",
      "Dijagram se ne crta: neka struja ili neki napon nije konačan broj (nan ili inf)."));
    return;
  }
  const origin = [0, 0], [U1, U2, U3, U4, U5] = U;
  diagram.replaceChildren(
    panel("Struje: I1 = I4 + I5, I5 = I2 + I3", "struje", [
      { name: "I1", from: origin, to: I1 },
      { name: "I4", from: origin, to: I4 },
      { name: "I5", from: I4, to: plus(I4, I5) },
      { name: "I2", from: I4, to: plus(I4, I2) },
      { name: "I3", from: plus(I4, I2), to: plus(plus(I4, I2), I3) },
    ]),
    panel("Naponi: U = U1 + U4, U4 = U5 + U2, U2 = U3", "naponi", [
      { name: "U", from: origin, to: [220, 0] },
      { name: "U1", from: origin, to: U1 },
      { name: "U4", from: U1, to: plus(U1, U4) },
      { name: "U5", from: U1, to: plus(U1, U5) },
      { name: "U2", from: plus(U1, U5), to: plus(plus(U1, U5), U2) },
      { name: "U3", from: origin, to: U3, dashed: true },
    ]));
}

function clearMessage() {
  message.textContent = "";
  for (const f of fields) {
    f.removeAttribute("aria-invalid");
    f.removeAttribute("aria-describedby");
  }
}

// The message beside the field it names.
function showMessage(text, culprit) {
  clearMessage();
  message.textContent = text;
  if (culprit) {
    culprit.closest(".par").after(message);
    culprit.setAttribute("aria-describedby", "poruka");
  }
}

const allFilled = () => fields.every((f) => trimmed(f) !== "");

// Checking one's own work: its module, loaded when the mode is opened.
const checkButton = document.getElementById("provjera");
const checkSummary = document.getElementById("sazetak");
let check = null;
const checking = () => checkButton.getAttribute("aria-pressed") === "true";

// The address holds the entries, so a link or a bookmark reopens them; in
// the check mode, the student's values too.
function keepAddress() {
  const pairs = fields.map((f) => [f.name, f.value]);
  if (checking() && check)
    pairs.push(["provjera", "1"], ...check.entriesOfStudent());
  const query = new URLSearchParams(pairs).toString();
  history.replaceState(null, "", fields.some((f) => f.value) || checking() ? "?" + query : location.pathname);
}

async function openCheck() {
  checkButton.setAttribute("aria-pressed", "true");
  check ??= await import("./provjera.js");
  check.start(parts, checkSummary, programInput, new URLSearchParams(location.search), keepAddress);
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

let latest = 0;

// Computes from the fields. When: "typing" (a message would interrupt),
// "left" (a field was left: its own message only), "press" (the message,
// the field marked and focused, the answer brought into view).
async function compute(when, left) {
  const ticket = ++latest;
  const answer = await run(programInput());
  if (ticket !== latest)
    return;  // a later change has its own run
  if (answer.status === 0) {
    clearMessage();
    const text = answer.out.slice(answer.out.lastIndexOf(lastPrompt) + lastPrompt.length);
    report.textContent = text;
    copy.textContent = "Kopiraj ispis";
    showParts(text);
    if (checking() && check)
      check.render();
    showDiagram(text);
    result.hidden = false;
    if (when === "press")
      result.focus();
    return;
  }
  // Nothing shown may belong to other entries than the fields hold.
  result.hidden = true;
  const culprit = fields.find((f) => answer.err.includes(` ${entryName(f)} `) ||
                                     answer.err.endsWith(` ${entryName(f)}\n`));
  if (when === "press" || (when === "left" && culprit === left && trimmed(left) !== "")) {
    showMessage(answer.err.trim(), culprit);
    if (culprit && when === "press") {
      culprit.setAttribute("aria-invalid", "true");
      culprit.focus();
    }
  } else if (culprit === undefined || culprit.getAttribute("aria-describedby") === null) {
    clearMessage();
  }
}

form.addEventListener("submit", (event) => {
  event.preventDefault();
  keepAddress();
  compute("press");
});

for (const f of fields) {
  f.autocomplete = "off";
  f.spellcheck = false;
  f.setAttribute("autocapitalize", "off");
  f.setAttribute("enterkeyhint", "next");
  f.addEventListener("input", () => {
    keepAddress();
    if (allFilled())
      compute("typing");
    else
      result.hidden = true;
  });
  f.addEventListener("change", () => compute("left", f));
}

offerCopy(copy, report);

// Opened with entries in the address (a link, a bookmark, or the form sent
// before this script ran): the same calculation, its answer shown.
const entries = new URLSearchParams(location.search);
for (const f of fields)
  if (entries.has(f.name))
    f.value = entries.get(f.name);
const opened = fields.some((f) => entries.has(f.name))
  ? compute("press").then(() => entries.get("provjera") === "1" && openCheck())
  : Promise.resolve();

// The worker fetches every file of the calculator: only once the first
// result is shown, not competing with it for the network and the processor.
if ("serviceWorker" in navigator)
  opened.then(() => navigator.serviceWorker.register("sw.js"));
