import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join } from "node:path";
const site = "/work/main/build-wasm/site";
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm", ".svg": "image/svg+xml" };
const server = createServer(async (q, r) => { let p = new URL(q.url, "http://x").pathname; if (p.endsWith("/")) p += "index.html";
  try { const b = await readFile(join(site, p)); r.writeHead(200, { "content-type": types[extname(p)] ?? "text/plain" }); r.end(b); } catch { r.writeHead(404).end(); } });
await new Promise((res) => server.listen(8769, "127.0.0.1", res));
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: ["--no-sandbox"] });
const page = await browser.newPage({ viewport: { width: 360, height: 740 } });
const desc = (await readFile("/tmp/n20.txt", "utf8")).trim();
await page.goto("http://127.0.0.1:8769/mreza.html?" + new URLSearchParams({ elementi: desc }));
await page.waitForFunction(() => document.getElementById("izvjestaj").textContent !== "");
const cdp = await page.context().newCDPSession(page);
await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
await cdp.send("Profiler.enable");
await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
await cdp.send("Profiler.start");
const t = await page.evaluate(async ([a, b]) => {
  const field = document.querySelector("[name=elementi]"), target = document.getElementById("izvjestaj");
  const times = [];
  for (let k = 0; k < 60; ++k) {
    const changed = new Promise((resolve) => { const o = new MutationObserver(() => { o.disconnect(); resolve(); }); o.observe(target, { childList: true, characterData: true, subtree: true }); });
    const s = performance.now(); field.value = k % 2 ? a : b; field.dispatchEvent(new Event("input", { bubbles: true })); await changed; times.push(performance.now() - s);
    await new Promise((r) => setTimeout(r, 100));
  }
  return times.sort((x, y) => x - y)[30];
}, [desc, desc.replace("R6: 3 4 10", "R6: 3 4 101")]);
const { profile } = await cdp.send("Profiler.stop");
console.log("median", t);
const self = new Map();
const byId = new Map(profile.nodes.map((n) => [n.id, n]));
const dt = profile.timeDeltas; 
profile.samples.forEach((id, k) => { const n = byId.get(id); const key = `${n.callFrame.functionName || "(anon)"} ${n.callFrame.url.split("/").pop()}:${n.callFrame.lineNumber}`; self.set(key, (self.get(key) ?? 0) + (dt[k] ?? 0)); });
console.log([...self].sort((a, b) => b[1] - a[1]).slice(0, 25).map(([k, v]) => `${(v / 1000).toFixed(0)} ms ${k}`).join("\n"));
await browser.close(); server.close();
