// README-hosts.md's JavaScript quick start, run as written, from a fresh
// folder that holds the tarball: the commands of the block after
// <!-- javascript commands --> (npm from the PATH, offline, with an empty
// cache of its own), then each block after <!-- javascript doctest --> as
// an ES module, or after <!-- javascript doctest: commonjs --> as a CommonJS
// one, in that folder. Each line "EXPRESSION;  // VALUE", or an expression
// with "// VALUE" on the next line, checks that the expression gives VALUE
// (JSON); every block checks one at least. The README is the one that the
// package installed holds.
//   node readme_quick_start.mjs TARBALL FOLDER
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";

const [tarball, folder] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node readme_quick_start.mjs TARBALL FOLDER");
  process.exit(2);
}

// The code block after each <!-- javascript KIND --> marker: [KIND, text].
function blocks(readme) {
  const found = [];
  const marker = /<!-- javascript ([a-z: ]+) -->\n(`{3,})[a-z]*\n([\s\S]*?\n)\2\n/g;
  for (const match of readme.matchAll(marker)) found.push([match[1], match[3]]);
  return found;
}

function jsonValue(text) {
  try {
    return { value: JSON.parse(text) };
  } catch {
    return null;
  }
}

// The block as a program that checks each value that it gives.
function checked(block, commonjs) {
  const lines = [];
  let checks = 0;
  let open = null;  // the last expression line, not yet checked: its index and text
  const check = (expression, value, line) => {
    checks++;
    return `check(${expression}, ${JSON.stringify(value)}, ${JSON.stringify(line)});`;
  };
  for (const line of block.split("\n")) {
    const inline = /^(.+?);\s*\/\/ (.+)$/.exec(line);
    const alone = /^\/\/ (.+)$/.exec(line);
    let value;
    if (inline && (value = jsonValue(inline[2]))) {
      lines.push(check(inline[1], value.value, line));
      open = null;
    } else if (alone && open && (value = jsonValue(alone[1]))) {
      lines[open.at] = check(open.expression, value.value, open.line);
      open = null;
    } else {
      const statement = /^([^\s/].*);$/.exec(line);
      open = statement && !/^(import|const|let|var) /.test(line)
        ? { at: lines.length, expression: statement[1], line } : null;
      lines.push(line);
    }
  }
  assert.ok(checks > 0, `a block that checks nothing:\n${block}`);
  const prelude = commonjs ? 'const assert = require("node:assert/strict");'
                           : 'import assert from "node:assert/strict";';
  return `${prelude}\nconst check = (got, expected, line) => assert.deepEqual(got, expected, line);\n` +
         `${lines.join("\n")}\nconsole.log("${checks} checked");\n`;
}

rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
copyFileSync(tarball, join(folder, basename(tarball)));
const npmEnvironment = {
  ...process.env, npm_config_offline: "true", npm_config_audit: "false",
  npm_config_fund: "false", npm_config_update_notifier: "false",
  npm_config_cache: join(folder, ".npm-cache"),
  npm_config_userconfig: join(folder, "no-user-npmrc"),
  npm_config_globalconfig: join(folder, "no-global-npmrc"),
};
const readme = () => readFileSync(join(folder, "node_modules", "roriravedev", "README.md"), "utf8");
const source = readFileSync(new URL("../../README-hosts.md", import.meta.url), "utf8");
let number = 0;
for (const [kind, block] of blocks(source)) {
  if (kind !== "commands") continue;
  for (const command of block.split("\n").filter((line) => line.trim() !== "")) {
    console.log(`$ ${command}`);
    execFileSync("sh", ["-c", command], { cwd: folder, stdio: "inherit", env: npmEnvironment });
  }
}
const ran = blocks(readme()).filter(([kind]) => kind.startsWith("doctest"));
assert.ok(ran.length > 0, "the package's README has no JavaScript doctest");
for (const [kind, block] of ran) {
  const commonjs = kind === "doctest: commonjs";
  const file = join(folder, `readme-${++number}.${commonjs ? "cjs" : "mjs"}`);
  writeFileSync(file, checked(block, commonjs));
  process.stdout.write(`${file}: `);
  execFileSync(process.execPath, [file], { cwd: folder, stdio: "inherit" });
}
