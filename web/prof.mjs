import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join } from "node:path";
const site = "/work/main/build-wasm/site";
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const server = createServer(async (q, r) => { let p = new URL(q.url, "http://x").pathname; if (p.endsWith("/")) p += "index.html";
  try { const b = await readFile(join(site, p)); r.writeHead(200, { "content-type": types[extname(p)] ?? "text/plain" }); r.end(b); } catch { r.writeHead(404).end(); } });
await new Promise((res) => server.listen(8768, "127.0.0.1", res));
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const page = await browser.newPage({ viewport: { width: 360, height: 740 } });
const desc = (await readFile("/tmp/n20.txt", "utf8")).trim();
await page.goto("http://127.0.0.1:8768/mreza.html?" + new URLSearchParams({ elementi: desc }));
await page.waitForFunction(() => document.getElementById("izvjestaj").textContent !== "");
const cdp = await page.context().newCDPSession(page);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
const r = await page.evaluate(async (desc) => {
  const w = await import("./wasi.js");
  const m = await self.acnetMreza;
  const med = (a) => a.sort((x, y) => x - y)[a.length >> 1];
  const enc = new TextEncoder();
  const out = {};
  for (const [name, args] of [["full", ["--svg", "/nacrt.svg", "--fazori", "/fazori.txt"]], ["plain", []], ["nacrt", ["--nacrt"]], ["csv", ["--format", "csv"]], ["help", ["--help"]]]) {
    const t = [];
    for (let k = 0; k < 30; ++k) { const s = performance.now(); await w.runCommand(m, enc.encode(desc + "\n"), args, {}); t.push(performance.now() - s); }
    out[name] = med(t).toFixed(2);
  }
  return out;
}, desc);
console.log(r);
await browser.close(); server.close();
