// The page examples/web/index.html, as the package holds it, in headless
// Chromium, driven by chromedriver
// (WebDriver, over HTTP from Node.js): the page and the package installed
// for the tests (their folder's node_modules/) served from 127.0.0.1, an
// amount and a style typed into its fields, and the cheque's lines read
// back from the page, which must be the package's own for the same
// arguments under Node.js; then a refusal shown as the library explains
// it; and the package's engine started as its ESM file loads on the page's
// main thread, before any await.
//   node page_test.mjs CHROMIUM CHROMEDRIVER PAGE INSTALLED_FOLDER
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";

const [chromium, chromedriver, page, installed] = process.argv.slice(2);
if (!installed) {
  console.error("usage: node page_test.mjs CHROMIUM CHROMEDRIVER PAGE INSTALLED_FOLDER");
  process.exit(2);
}
const { chequeLines } = createRequire(join(installed, "package.json"))("roriravedev");

// The page at /, the installed packages at /node_modules/.
const TYPES = { ".html": "text/html", ".mjs": "text/javascript", ".cjs": "text/javascript",
                ".json": "application/json" };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
  const file = path === "/" || path === "/index.html" ? page
    : path.startsWith("/node_modules/") ? join(installed, path) : null;
  try {
    const body = readFileSync(file);
    response.writeHead(200, { "content-type": TYPES[extname(file)] ?? "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((started) => server.listen(0, "127.0.0.1", started));
const site = `http://127.0.0.1:${server.address().port}`;

// A port for chromedriver: one that the system gave and has let go.
const free = createServer();
await new Promise((started) => free.listen(0, "127.0.0.1", started));
const driverPort = free.address().port;
await new Promise((closed) => free.close(closed));
const driver = spawn(chromedriver, [`--port=${driverPort}`, "--allowed-ips=127.0.0.1"],
                     { stdio: ["ignore", "ignore", "inherit"] });
const profile = mkdtempSync(join(tmpdir(), "roriravedev-chromium-"));

async function webdriver(method, path, body) {
  const response = await fetch(`http://127.0.0.1:${driverPort}${path}`, {
    method, headers: { "content-type": "application/json" },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

let session = null;
try {
  for (let tries = 0; ; tries++) {
    try {
      await webdriver("GET", "/status");
      break;
    } catch (notYet) {
      if (tries > 100) throw notYet;
      await new Promise((wait) => setTimeout(wait, 100));
    }
  }
  // Chromium's sandbox cannot start as root.
  const args = ["--headless=new", "--disable-gpu", "--no-first-run", `--user-data-dir=${profile}`];
  if (process.getuid() === 0) args.push("--no-sandbox");
  session = (await webdriver("POST", "/session", {
    capabilities: { alwaysMatch: { browserName: "chrome",
                                   "goog:chromeOptions": { binary: chromium, args } } },
  })).sessionId;
  const at = `/session/${session}`;
  await webdriver("POST", `${at}/url`, { url: `${site}/` });
  const element = async (id) =>
    Object.values(await webdriver("POST", `${at}/element`, { using: "css selector", value: `#${id}` }))[0];
  const text = async (id) => webdriver("GET", `${at}/element/${await element(id)}/text`);
  const type = async (id, keys) => {
    const name = await element(id);
    await webdriver("POST", `${at}/element/${name}/clear`, {});
    await webdriver("POST", `${at}/element/${name}/value`, { text: keys });
  };
  // A field's text once it is what `done` waits for, or as it is after 5 s.
  const until = async (what, done) => {
    for (let tries = 0; tries < 100; tries++) {
      const value = await what();
      if (done(value)) return value;
      await new Promise((wait) => setTimeout(wait, 50));
    }
    return what();
  };

  // The page's start: its own lines for its default fields.
  assert.equal(await until(() => text("about"), (about) => about !== ""),
               `roriravedev ${process.env.RORIRAVEDEV_VERSION}`);
  assert.equal(await text("lines"),
               chequeLines("1234.56", 2, { unit: "dollar/dollars", minor: "cent/cents",
                                           fraction: "slash", case: "first", width: "50,60",
                                           fill: "*" }).join("\n"));

  // An amount and a style typed in, the lines read back.
  await type("amount", "7000000.05");
  await type("width", "40,40,40");
  await type("fill", "-");
  const expected = chequeLines("7000000.05", 2, { unit: "dollar/dollars", minor: "cent/cents",
                                                  fraction: "slash", case: "first",
                                                  width: "40,40,40", fill: "-" }).join("\n");
  assert.equal(await until(() => text("lines"), (lines) => lines === expected), expected);
  assert.equal(expected.split("\n").length, 3);
  assert.equal(await text("problem"), "");

  // A refusal, as the library explains it.
  await type("amount", "12.345");
  assert.equal(await until(() => text("problem"), (problem) => problem !== ""),
               "amount: 3 decimals for 2 places");
  assert.equal(await text("lines"), "");

  // The engine runs as the file loads, on the page's main thread: a fresh
  // copy of the module, called before any await.
  const started = await webdriver("POST", `${at}/execute/async`, {
    script: "const done = arguments[0];" +
            "import('/node_modules/roriravedev/roriravedev.mjs?fresh').then((r) => {" +
            "  try { done(r.words('1234.56')); } catch (e) { done('refused: ' + e.message); } });",
    args: [],
  });
  assert.equal(started, "one thousand two hundred thirty-four and 56 / 100");
  console.log("the page's lines in headless Chromium are the package's");
} finally {
  if (session !== null) await webdriver("DELETE", `/session/${session}`).catch(() => {});
  driver.kill();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
