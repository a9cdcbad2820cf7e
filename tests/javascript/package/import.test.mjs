// The package as an ESM user imports it, from the folder that npm installed
// it into: its entry points, its version, its files, and its start with no
// file beside it.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";

import { chequeLines, ready, version, words } from "roriravedev";

const require = createRequire(import.meta.url);
const installed = join(process.cwd(), "node_modules", "roriravedev");

test("words() of the figures under import", async () => {
  await ready;
  assert.equal(words("1234.56"), "one thousand two hundred thirty-four and 56 / 100");
});

test("version is the header's", () => {
  assert.equal(version, process.env.RORIRAVEDEV_VERSION);
  assert.equal(JSON.parse(readFileSync(join(installed, "package.json"), "utf8")).version,
               process.env.RORIRAVEDEV_VERSION);
});

test("import and require reach their own files, which give the same", () => {
  assert.match(import.meta.resolve("roriravedev"), /\/node_modules\/roriravedev\/roriravedev\.mjs$/);
  assert.match(require.resolve("roriravedev"), /\/node_modules\/roriravedev\/roriravedev\.cjs$/);
  const required = require("roriravedev");
  assert.deepEqual(Object.keys(required).sort(), ["chequeLines", "ready", "version", "words"]);
  for (const [amount, places] of [["1234.56", 2], [2.675, 2], [12345678901234567890n, 0]])
    assert.equal(required.words(amount, places), words(amount, places));
  const style = { unit: ["dollar", "dollars"], fraction: "slash", case: "first", width: [50, 60],
                  fill: "*" };
  assert.deepEqual(required.chequeLines("1234.56", 2, style), chequeLines("1234.56", 2, style));
});

test("the package holds its module inlined, and no other file", () => {
  assert.deepEqual(readdirSync(installed, { recursive: true }).sort(),
                   ["LICENSE", "README.md", "examples", "examples/web", "examples/web/index.html",
                    "package.json", "roriravedev.cjs", "roriravedev.d.cts", "roriravedev.d.mts",
                    "roriravedev.mjs"]);
});

test("each file alone, with nothing beside it, starts the engine at once", () => {
  const alone = mkdtempSync(join(tmpdir(), "roriravedev-alone-"));
  try {
    for (const [file, run] of [["roriravedev.mjs", "import('./roriravedev.mjs').then((r) => "],
                               ["roriravedev.cjs", "Promise.resolve(require('./roriravedev.cjs')).then((r) => "]]) {
      copyFileSync(join(installed, file), join(alone, file));
      // Called before any await: the synchronous start.
      const output = execFileSync(process.execPath, ["-e", `${run}console.log(r.words('5')))`],
                                  { cwd: alone, encoding: "utf8" });
      assert.equal(output, "five and xx / 100\n");
      rmSync(join(alone, file));
    }
  } finally {
    rmSync(alone, { recursive: true, force: true });
  }
});
