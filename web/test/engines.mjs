// The three browser engines behind one small driver, so that one set of
// tests runs in each: Chromium through playwright-core, Firefox ESR through
// puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser through
// selenium-webdriver and WebKitWebDriver (under Xvfb, started by the caller).
//
// A driver: goto(url), evaluate(fn, ...args) (fn runs in the page, args and
// result as JSON; a promise is awaited), type(selector, text) with real key
// events, clear(selector), click(selector), upload(selector, path) for a
// file input, enterFrame() / leaveFrame() for the page in the 360-pixel
// frame, screenshot(path), close(). Chromium's also has `page`, for the tests
// only it runs.
import { spawn } from "node:child_process";
import { writeFile } from "node:fs/promises";
import { createServer } from "node:net";

export const engineNames = ["chromium", "firefox", "webkit"];

const width = 1280, height = 900;

async function chromium() {
  const { chromium } = await import("playwright-core");
  const browser = await chromium.launch({
    executablePath: process.env.ACNET_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  const context = await browser.newContext({ viewport: { width, height } });
  const page = await context.newPage();
  let frame = page;
  return {
    name: "chromium", page, context,
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => frame.evaluate(`(${fn})(...${JSON.stringify(args)})`),
    type: (selector, text) => frame.locator(selector).pressSequentially(text),
    clear: (selector) => frame.locator(selector).clear(),
    click: (selector) => frame.locator(selector).click(),
    upload: (selector, path) => frame.locator(selector).setInputFiles(path),
    enterFrame: async () => { frame = page.frames()[1]; },
    leaveFrame: async () => { frame = page; },
    screenshot: (path) => page.screenshot({ path }),
    close: () => browser.close(),
  };
}

async function firefox() {
  const puppeteer = (await import("puppeteer-core")).default;
  const browser = await puppeteer.launch({
    browser: "firefox", protocol: "webDriverBiDi", headless: true,
    executablePath: process.env.ACNET_FIREFOX ?? "/usr/bin/firefox-esr",
    defaultViewport: { width, height },
  });
  const page = await browser.newPage();
  let frame = page;
  // A field the page has just put back in its place (the page of any
  // network rebuilds its fields' row as a line is read) can be lost to
  // BiDi between finding it and focusing it: "no such node", before any
  // key is sent or any click made; a page just loaded does it too. Found
  // again, it is the same element.
  const again = async (act) => {
    try {
      return await act();
    } catch (error) {
      if (!/no such node|detached/i.test(String(error)))
        throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
      return act();
    }
  };
  return {
    name: "firefox",
    goto: (url) => page.goto(url),
    evaluate: (fn, ...args) => frame.evaluate(`(${fn})(...${JSON.stringify(args)})`),
    type: (selector, text) => again(() => frame.type(selector, text)),
    // Select all, then delete: a triple click may select less than the
    // whole field.
    clear: async (selector) => {
      await again(() => frame.click(selector));
      await page.keyboard.down("Control");
      await page.keyboard.press("a");
      await page.keyboard.up("Control");
      await page.keyboard.press("Backspace");
    },
    click: (selector) => again(() => frame.click(selector)),
    upload: async (selector, path) => (await frame.$(selector)).uploadFile(path),
    enterFrame: async () => { frame = page.frames()[1]; },
    leaveFrame: async () => { frame = page; },
    screenshot: (path) => page.screenshot({ path }),
    close: () => browser.close(),
  };
}

function freePort() {
  return new Promise((resolve) => {
    const server = createServer().listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function webkit() {
  const { Builder, By, Key } = await import("selenium-webdriver");
  const port = await freePort();
  const service = spawn(process.env.ACNET_WEBKIT_DRIVER ?? "WebKitWebDriver", [`--port=${port}`],
                        { stdio: "ignore" });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": {
        binary: process.env.ACNET_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
        // Without it MiniBrowser does not accept the driver's session.
        args: ["--automation"],
      },
    })
    .build();
  await driver.manage().window().setRect({ width, height });
  const find = (selector) => driver.findElement(By.css(selector));
  return {
    name: "webkit",
    goto: (url) => driver.get(url),
    evaluate: (fn, ...args) => driver.executeScript(`return (${fn})(...arguments)`, ...args),
    // WebKitWebDriver sends no key for "\n": a line ends with Enter.
    type: (selector, text) => find(selector).sendKeys(text.replace(/\n/g, Key.ENTER)),
    clear: (selector) => find(selector).clear(),
    click: (selector) => find(selector).click(),
    upload: (selector, path) => find(selector).sendKeys(path),
    enterFrame: () => driver.switchTo().frame(0),
    leaveFrame: () => driver.switchTo().defaultContent(),
    screenshot: async (path) => writeFile(path, await driver.takeScreenshot(), "base64"),
    close: async () => {
      await driver.quit();
      service.kill();
    },
  };
}

export function openEngine(name) {
  return { chromium, firefox, webkit }[name]();
}
