// The npm package's proof must find a spoiled module:
//   node check_finds_spoiled_module.mjs PROVE FOLDER
// copies the wasm tree's prove program, its checker and the package's
// files beside it (bin/npm-package) into FOLDER, with one word of the
// module inlined in the package's ESM file spoiled ("thousand" spelled
// "thousend", the module's only copy of it), and runs the quick slice
// there: it must fail with exit status 1, name the spoiled word in its first
// difference, find it in every call that reaches it, each re-call
// included, and in no amount below a thousand.
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { spawnSync } from "node:child_process";
import { dirname, join } from "node:path";
import assert from "node:assert/strict";

const [prove, folder] = process.argv.slice(2);
const bin = dirname(prove);
rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
for (const name of ["prove", "prove_checker.wasm", "npm-package"])
  cpSync(join(bin, name), join(folder, name), { recursive: true });

const utf16 = (text) => Buffer.from(text, "utf16le");
const file = join(folder, "npm-package", "package", "roriravedev.mjs");
const source = readFileSync(file, "utf8");
const inlined = /const MODULE_BASE64 = "([^"]+)"/.exec(source);
const module = Buffer.from(inlined[1], "base64");
const at = module.indexOf(utf16("thousand"));
assert.ok(at >= 0 && module.indexOf(utf16("thousand"), at + 1) < 0,
          "the module holds the word once");
utf16("thousend").copy(module, at);
writeFileSync(file, source.replace(inlined[1], () => module.toString("base64")));

const json = join(folder, "summary.json");
const run = spawnSync(join(folder, "prove"), ["--quick", "--jobs", "2", "--no-progress",
                                             "--json", json], { encoding: "utf8" });
process.stdout.write(run.stdout);
process.stderr.write(run.stderr);
assert.equal(run.status, 1, "prove fails on the spoiled module");
assert.match(run.stdout, /got: {6}one thousend and xx \/ 100\n/);
const summary = JSON.parse(readFileSync(json, "utf8"));
// Every call that differs differs again on each re-call, and the bands
// hold what the spoiled word reaches: all cents from 1000.00 on, and no
// amount of 3 places below 100.
assert.ok(summary.calls_differing > 0);
assert.equal(summary.calls_repeating, summary.calls_differing);
const band = (name) => summary.bands.find((b) => b.name === name);
const cents = band("cents, k from 0 to 999999");
assert.ok(cents.amounts_differing > 0.89 * cents.amounts, "the cents from 1000.00 on");
assert.equal(band("places 3, k from 0 to 99999").amounts_differing, 0);
console.log(`the spoiled module was found: ${summary.amounts_differing} amounts differ`);
