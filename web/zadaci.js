// The teacher's page: runs acnet-zadaci, compiled to WebAssembly, on the
// form's choices and hands over what it writes, byte for byte: the CSV
// keys, the Moodle quiz, the sheets to print. The class's table never
// leaves the browser.
import { loadModule, runCommand } from "./wasi.js";

const program = loadModule("acnet-zadaci.wasm");

const form = document.getElementById("zadaci");
const message = document.getElementById("poruka");
const done = document.getElementById("gotovo");
const sheet = document.getElementById("listici");
const value = (name) => form.elements[name].value.trim();

const outputs = {
  csv: { file: "acnet-kljuc.csv", type: "text/csv" },
  excel: { file: "acnet-kljuc-excel.csv", type: "text/csv" },
  moodle: { file: "acnet-kviz.xml", type: "application/xml" },
  html: { file: "acnet-listici.html", type: "text/html" },
};

// The command line and standard input the choices give; null without a
// table to read.
async function job(format) {
  const table = format === "csv" || format === "excel";
  const args = ["--format", format, "--decimals", value(table ? "table_decimals" : "decimals")];
  const source = form.elements.izvor.value;
  // The exercise's names; any network is asked for all of its own.
  if (!table && source !== "mreza")
    args.push("--ask", [...form.querySelectorAll("input[name=ask]:checked")].map((c) => c.value).join(","));
  if (format === "moodle")
    args.push("--category", value("category"));
  // Multiple choice: the quiz and the sheets.
  if (!table && form.elements.izbor.value)
    args.push("--izbor=" + form.elements.izbor.value);
  if (source === "mreza") {
    // The program reads the network from a file: the one chosen, the
    // elements with their nodes, or the line with f.
    const file = form.elements.opis.files[0];
    const elements = form.elements.elementi.value;
    const description = file ? new Uint8Array(await file.arrayBuffer())
      : elements.trim() !== "" ? elements + (elements.endsWith("\n") ? "" : "\n")
      : `mreza: ${value("mreza")}\nf: ${value("f")}\n`;
    return {
      args: [...args, "--mreza", "/mreza.txt", "--count", value("mreza_count"), "--seed", value("mreza_seed"),
             "--r", value("r"), "--l", value("l"), "--c", value("c")],
      input: new Uint8Array(),
      files: { "/mreza.txt": description },
    };
  }
  if (source === "tablica") {
    const file = form.elements.file.files[0];
    return file ? { args: [...args, "-"], input: new Uint8Array(await file.arrayBuffer()) } : null;
  }
  return {
    args: [...args, "--count", value("count"), "--seed", value("seed"), "--re",
           `${value("re_low")}:${value("re_high")}`, "--im", `${value("im_low")}:${value("im_high")}`,
           "--step", value("step")],
    input: new Uint8Array(),
  };
}

// The program's messages, without its hint to read --help; the first
// twenty of a long list.
function showMessages(err) {
  const lines = err.split("\n").filter((line) => line !== "" && !line.startsWith("Pokusajte"));
  message.textContent = lines.slice(0, 20).join("\n") +
    (lines.length > 20 ? `\n… i još ${lines.length - 20}` : "");
}

async function produce(format) {
  done.textContent = "";
  const choices = await job(format);
  if (!choices) {
    message.textContent = "Odaberite datoteku CSV.";
    form.elements.file.focus();
    return;
  }
  const answer = await runCommand(await program, choices.input, choices.args, choices.files);
  showMessages(answer.err);
  // Status 2: the choices are not understood, nothing was written. Status
  // 1 with output: some rows were left out, the rest is there.
  if (answer.status === 2 || answer.bytes.length === 0)
    return;
  const url = URL.createObjectURL(new Blob([answer.bytes], { type: outputs[format].type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = outputs[format].file;
  link.textContent = outputs[format].file;
  link.id = "preuzmi";
  done.replaceChildren("Gotovo: ", link);
  if (format === "html") {
    // The sheets print from a frame of their own, with their own style.
    sheet.onload = () => sheet.contentWindow.print();
    sheet.src = url;
  } else {
    link.click();
  }
}

for (const button of form.querySelectorAll("button[data-format]"))
  button.addEventListener("click", () => produce(button.dataset.format));

// Only the chosen source's fields are in use.
function showSource() {
  const source = form.elements.izvor.value;
  document.getElementById("varijante").hidden = source !== "varijante";
  document.getElementById("vlastita").hidden = source !== "mreza";
  document.getElementById("tablica").hidden = source !== "tablica";
  document.getElementById("pitaj").hidden = source === "mreza";
}
for (const radio of form.elements.izvor)
  radio.addEventListener("change", showSource);
showSource();
