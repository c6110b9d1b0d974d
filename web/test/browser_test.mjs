// The page in headless Chromium: worked input B gives, byte for byte, the
// report the native console program prints; bad entries give the program's
// own message and no report.
//
// node --test web/test/browser_test.mjs, with ACNET_SITE (the built site,
// default build-wasm/site), ACNET_NATIVE (the native acnet, default
// build/acnet), ACNET_CHROMIUM (default /usr/bin/chromium) and optionally
// ACNET_SCREENSHOT (a PNG to write of the page with its report).
import { test, before, beforeEach, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { chromium } from "playwright-core";

const site = process.env.ACNET_SITE ?? "build-wasm/site";
const native = process.env.ACNET_NATIVE ?? "build/acnet";
const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
                ".wasm": "application/wasm" };

// Worked input B in prompt order: Z2, Z3, Z5, Z4, Z1, real part first.
const inputB = ["10", "-20", "8", "6", "3", "4", "15", "0", "5", "5"];
const names = ["Z2", "Z3", "Z5", "Z4", "Z1"].flatMap(
  (z) => [`${z} - realni dio`, `${z} - imaginarni dio`]);

// What the console program writes after its tenth prompt.
function nativeReport(answers) {
  const out = execFileSync(native, { input: answers.join(" ") + "\n" }).toString();
  const last = "Unesi Z1 - imaginarni dio ";
  return out.slice(out.lastIndexOf(last) + last.length);
}

let server, browser, page;

before(async () => {
  server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    try {
      const body = await readFile(join(site, path.endsWith("/") ? path + "index.html" : path));
      response.writeHead(200, { "content-type": types[extname(path) || ".html"] ?? "text/plain" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  browser = await chromium.launch({
    executablePath: process.env.ACNET_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  page = await browser.newPage({ viewport: { width: 360, height: 800 } });
  // Nothing may come from anywhere but the page's own server.
  const origin = `http://127.0.0.1:${server.address().port}`;
  await page.route("**/*", (route) =>
    route.request().url().startsWith(origin) ? route.continue() : route.abort());
  page.origin = origin;
});

// Every case starts from a freshly loaded page.
beforeEach(async () => {
  await page.goto(page.origin + "/");
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function fill(answers) {
  for (let i = 0; i < names.length; ++i)
    await page.getByLabel(names[i], { exact: true }).fill(answers[i]);
  await page.getByRole("button", { name: "Izracunaj" }).click();
}

const reportText = () => page.locator("#izvjestaj").textContent();
const alertText = () => page.getByRole("alert").textContent();

test("worked input B shows the console program's report byte for byte", async () => {
  await fill(inputB);
  await page.locator("#izvjestaj:not([hidden])").waitFor();
  assert.equal(await reportText(), nativeReport(inputB));
  assert.equal(await alertText(), "");
  if (process.env.ACNET_SCREENSHOT)
    await page.screenshot({ path: process.env.ACNET_SCREENSHOT, fullPage: true });
});

test("a decimal comma gets the program's message, the field marked, no report", async () => {
  const answers = [...inputB];
  answers[3] = "6,5";
  await fill(answers);
  await page.getByRole("alert").filter({ hasText: "Greska" }).waitFor();
  assert.equal(await alertText(),
               "Greska: unos za Z3 - imaginarni dio nije broj (decimalni separator je tocka)");
  const field = page.getByLabel("Z3 - imaginarni dio", { exact: true });
  assert.equal(await field.getAttribute("aria-invalid"), "true");
  assert.ok(await field.evaluate((element) => element === document.activeElement));
  assert.equal(await page.locator("#izvjestaj").isHidden(), true);
  assert.equal(await reportText(), "");
});

test("an empty field is a missing entry; two numbers in one field are not a number", async () => {
  const empty = [...inputB];
  empty[6] = "";
  await fill(empty);
  await page.getByRole("alert").filter({ hasText: "nedostaje" }).waitFor();
  assert.equal(await alertText(), "Greska: nedostaje unos za Z4 - realni dio");
  assert.equal(await page.locator("#izvjestaj").isHidden(), true);

  const two = [...inputB];
  two[0] = "10 -20";
  two[1] = "";
  await fill(two);
  await page.getByRole("alert").filter({ hasText: "nije broj" }).waitFor();
  assert.equal(await alertText(),
               "Greska: unos za Z2 - realni dio nije broj (decimalni separator je tocka)");
});

test("after correcting the field the report comes back", async () => {
  await fill(["1,5", ...inputB.slice(1)]);
  await page.getByRole("alert").filter({ hasText: "Greska" }).waitFor();
  await fill(inputB);
  await page.locator("#izvjestaj:not([hidden])").waitFor();
  assert.equal(await reportText(), nativeReport(inputB));
  assert.equal(await alertText(), "");
  assert.equal(await page.getByLabel("Z2 - realni dio", { exact: true }).getAttribute("aria-invalid"),
               null);
});
