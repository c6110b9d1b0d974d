// The node form of the page of any network: elements with their two
// nodes, one a line, as acnet-mreza reads a description. On every
// keystroke the program reads the lines, draws the network, solves it by
// node voltages (with Thevenin's equivalent and the shares of
// superposition where asked) and places the node voltages' arrows; a line
// it cannot read gets its message, with its line and column. Loaded only
// when the form is chosen; the layout of the solution is the page's.
import { element } from "./diagram.js";
import { loadModule, runCommand } from "./wasi.js";

// acnet-mreza built for the node form alone: fetched by the page's head
// where the address opens this form, else when it is first chosen.
let program = null;
const run = async (args, input, files = null) => runCommand(
  await (program ??= self.acnetMrezaCvorovi ?? loadModule("acnet-mreza-cvorovi.wasm")),
  new TextEncoder().encode(input), args, files);

const form = document.getElementById("unos");
const field = form.elements.elementi;
const thevenin = form.elements.thevenin;
const shares = form.elements.superpozicija;
const message = document.getElementById("poruka-elemenata");
const theveninMessage = document.getElementById("poruka-thevenina");
const spice = document.getElementById("spice");

let page = null, latest = 0;
const open = () => page !== null && page.nodeMode();
const decoded = (bytes) => new TextDecoder().decode(bytes);

// The description as the program reads it: the field's text, its last
// line ended.
const description = () => field.value === "" || field.value.endsWith("\n") ? field.value : field.value + "\n";

const options = (withThevenin) => [...(withThevenin && thevenin.value ? ["--thevenin", thevenin.value] : []),
                                   ...(shares.checked ? ["--superpozicija"] : [])];

// The passive elements of the report's first block ("R2: 1 2"), the
// choices of Thevenin's element; the one chosen kept where it still is.
function offerElements(report) {
  const names = report.slice(0, report.indexOf("\n\n")).split("\n")
    .map((line) => line.match(/^([RLCZ]\d+): /)?.[1]).filter(Boolean);
  const offered = [...thevenin.options].slice(1).map((o) => o.value);
  if (names.join() === offered.join())
    return;
  const chosen = thevenin.value;
  thevenin.replaceChildren(element("option", "bez"), ...names.map((name) => element("option", name)));
  thevenin.options[0].value = "";
  thevenin.value = names.includes(chosen) ? chosen : "";
}

// A block of the report: the first has no title line (its first line says
// which nodes there are); "X je value" a value, "E1: 1 0" an element's
// nodes, any other line (an equation, "Samo izvor E1:") a row of text.
function nodeBlock(block, k) {
  const lines = block.split("\n").filter((line) => line !== "");
  const title = k === 0 ? "Elementi i cvorovi" : lines.shift();
  return { title, rows: lines.map((line) => {
    const value = line.match(/^(.*?) je +(\S.*)$/) ?? line.match(/^([EJRLCZ]\d+): (.*)$/);
    return value ? value.slice(1) : { text: line };
  }) };
}

const panels = [["naponi", "Naponi cvorova: svaki od cvora 0 (referentnog)"]];

// The lines changed, or a choice: the drawing and the solution, or the
// message. When: "typing", or "press" (the answer brought into view).
export async function changed(when = "typing") {
  if (!open())
    return;
  page.keepAddressSoon();
  const ticket = ++latest;
  const input = description();
  // Nothing typed yet, or all of it deleted: nothing to say.
  if (input.trim() === "") {
    message.replaceChildren();
    field.removeAttribute("aria-invalid");
    page.clearDrawing();
    page.hideSolution();
    return;
  }
  const solve = (withThevenin) => run([...options(withThevenin), "--svg", "/nacrt.svg",
                                            "--fazori", "/fazori.txt"], input, {});
  let answer = await solve(true);
  if (ticket !== latest || !open())
    return;
  // Thevenin's element refused (the network cannot do without it): the
  // message beside the choice, the rest solved without it.
  const refused = answer.status === 2 && answer.err.startsWith("Greska: --thevenin");
  if (refused) {
    theveninMessage.textContent = answer.err.trim();
    thevenin.setAttribute("aria-invalid", "true");
    answer = await solve(false);
    if (ticket !== latest || !open())
      return;
  } else if (theveninMessage.textContent !== "") {
    theveninMessage.textContent = "";
    thevenin.removeAttribute("aria-invalid");
  }
  if (answer.status !== 0) {
    page.placedMessage(message, answer.err);
    field.setAttribute("aria-invalid", "true");
    page.clearDrawing();
    page.hideSolution();
    return;
  }
  if (message.firstChild)
    message.replaceChildren();
  field.removeAttribute("aria-invalid");
  page.draw(decoded(answer.files.get("nacrt.svg")));
  offerElements(answer.out);
  page.showSolution(answer.out, answer.err, decoded(answer.files.get("fazori.txt")), when, nodeBlock, panels);
}

// The address: the whole description and the two choices.
export function addressPairs() {
  return [["elementi", field.value], ...(thevenin.value ? [["thevenin", thevenin.value]] : []),
          ...(shares.checked ? [["superpozicija", "da"]] : [])];
}

// What acnet-provjera --mreza reads: the description, with Thevenin's
// element as chosen (a line of the description that names another stays
// as a comment, so its line numbers hold).
function checkedDescription() {
  if (!thevenin.value)
    return description();
  return description().replace(/^[ \t]*thevenin[ \t]*:/gm, "#$&") + `thevenin: ${thevenin.value}\n`;
}
export const checkedNetwork = (check) => ({
  args: ["--mreza", "/mreza.txt"],
  files: () => ({ "/mreza.txt": checkedDescription() }),
  resultsOf: (title, label) => check.nodeResults(title, label),
  given: (title) => title === "Elementi i cvorovi" || title === "Izvori",
  entry: (key) => ["elementi", "thevenin", "superpozicija", "provjera"].includes(key),
});

// The netlist --spice writes, as a file to keep.
async function downloadSpice() {
  const answer = await run(["--spice", "-"], description());
  if (answer.status !== 0) {
    page.placedMessage(message, answer.err);
    return;
  }
  const link = element("a");
  link.href = URL.createObjectURL(new Blob([answer.out], { type: "text/plain" }));
  link.download = "mreza.cir";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

let wired = false;
function wire() {
  wired = true;
  field.addEventListener("input", () => changed());
  thevenin.addEventListener("change", () => changed());
  shares.addEventListener("change", () => changed());
  spice.addEventListener("click", downloadSpice);
  // A textbook network fills the field, without leaving the page.
  for (const link of document.querySelectorAll("#oblik-cvorovi .primjeri a"))
    link.addEventListener("click", (event) => {
      event.preventDefault();
      fill(new URL(link.href).searchParams);
      changed().then(() => field.focus());
    });
}

function fill(address) {
  field.value = address.get("elementi") ?? "";
  const chosen = address.get("thevenin") ?? "";
  if (chosen && ![...thevenin.options].some((o) => o.value === chosen))
    thevenin.append(element("option", chosen));
  thevenin.value = chosen;
  shares.checked = address.get("superpozicija") === "da";
}

// The form chosen, with what the address holds when the page is opened.
export function start(pageHooks, address = null) {
  page = pageHooks;
  if (!wired)
    wire();
  if (address)
    fill(address);
  page.keepAddress();
  return changed();
}

// The other form chosen: what is on its way is dropped.
export function stop() {
  ++latest;
}
