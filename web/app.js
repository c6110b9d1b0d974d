// Runs the acnet console program, compiled to WebAssembly, on the fields'
// texts. Every digit on the page is the program's: this script neither
// parses nor formats a number.
import { WASI, File, OpenFile, ConsoleStdout } from "./browser_wasi_shim/index.js";

// Compiled from the bytes, not the stream: a plain static server may not
// send .wasm as application/wasm.
const program = fetch("acnet.wasm")
  .then((response) => response.arrayBuffer())
  .then((bytes) => WebAssembly.compile(bytes));
const fields = [...document.querySelectorAll("#unos input")];  // in prompt order
const message = document.getElementById("poruka");
const report = document.getElementById("izvjestaj");
const lastPrompt = "Unesi Z1 - imaginarni dio ";

// The entry's name as the program writes it: the label without the field.
const entryName = (field) => field.labels[0].firstChild.textContent.trim();

// The C library's white space, the only characters that separate entries.
const space = /[ \t\n\v\f\r]+/g;

// The program's standard input. An empty field ends it, so the program
// reports that entry as missing; white space inside a field is joined, so
// one field never spills into the next entry and "1 2" is not a number.
function programInput() {
  let input = "";
  for (const field of fields) {
    const text = field.value.replace(/^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g, "");
    if (text === "")
      break;
    input += text.replace(space, "_") + "\n";
  }
  return input;
}

// One run of the program: a fresh instance, as a process is.
async function run(input) {
  const out = [], err = [];
  const wasi = new WASI(["acnet"], [], [
    new OpenFile(new File(new TextEncoder().encode(input))),
    new ConsoleStdout((bytes) => out.push(bytes)),
    new ConsoleStdout((bytes) => err.push(bytes)),
  ]);
  const instance = await WebAssembly.instantiate(await program,
                                                 { wasi_snapshot_preview1: wasi.wasiImport });
  const status = wasi.start(instance);
  const text = (chunks) => new TextDecoder().decode(new Uint8Array(
    chunks.flatMap((chunk) => [...chunk])));
  return { status, out: text(out), err: text(err) };
}

document.getElementById("unos").addEventListener("submit", async (event) => {
  event.preventDefault();
  for (const field of fields)
    field.removeAttribute("aria-invalid");
  const result = await run(programInput());
  if (result.status === 0) {
    message.textContent = "";
    report.textContent = result.out.slice(result.out.lastIndexOf(lastPrompt) + lastPrompt.length);
    report.hidden = false;
    return;
  }
  report.textContent = "";
  report.hidden = true;
  message.textContent = result.err.trim();
  const culprit = fields.find((field) => result.err.includes(` ${entryName(field)}`));
  if (culprit) {
    culprit.setAttribute("aria-invalid", "true");
    culprit.focus();
  }
});

for (const field of fields) {
  field.autocomplete = "off";
  field.spellcheck = false;
  field.setAttribute("autocapitalize", "off");
  // The full keyboard: it has the minus sign and the decimal point on every
  // phone; a decimal keypad shows a comma where the language is Croatian.
  field.setAttribute("inputmode", "text");
}
