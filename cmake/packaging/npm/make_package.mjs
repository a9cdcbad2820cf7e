// Writes the npm package's folder from the WebAssembly module and the
// sources beside this file:
//   node make_package.mjs MODULE VERSION SOURCE_DIR FOLDER
// FOLDER (made afresh) gets package.json (package.json.in with the version),
// roriravedev.mjs and roriravedev.cjs (roriravedev.js with the module's
// bytes in base64 and the version, and each its own exports), the
// declarations as roriravedev.d.mts and roriravedev.d.cts, README.md
// (README-hosts.md, the packages' README), LICENSE and the page of
// examples/web. The same inputs give the same bytes.
import { readFileSync, writeFileSync, rmSync, mkdirSync, copyFileSync } from "node:fs";
import { join } from "node:path";

const [module, version, source, folder] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node make_package.mjs MODULE VERSION SOURCE_DIR FOLDER");
  process.exit(2);
}
const here = new URL(".", import.meta.url).pathname;
const read = (name) => readFileSync(join(here, name), "utf8");
const filled = (text) =>
  text.replaceAll("@VERSION@", version)
      .replace("@MODULE_BASE64@", () => readFileSync(module).toString("base64"));

rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
const core = filled(read("roriravedev.js"));
const names = "words, chequeLines, version, ready";
writeFileSync(join(folder, "roriravedev.mjs"), `${core}\nexport { ${names} };\n`);
writeFileSync(join(folder, "roriravedev.cjs"),
              `"use strict";\n${core}\nmodule.exports = { ${names} };\n`);
writeFileSync(join(folder, "package.json"), filled(read("package.json.in")));
for (const declarations of ["roriravedev.d.mts", "roriravedev.d.cts"])
  copyFileSync(join(here, "roriravedev.d.ts"), join(folder, declarations));
copyFileSync(join(source, "README-hosts.md"), join(folder, "README.md"));
copyFileSync(join(source, "LICENSE"), join(folder, "LICENSE"));
mkdirSync(join(folder, "examples", "web"), { recursive: true });
copyFileSync(join(source, "examples", "web", "index.html"),
             join(folder, "examples", "web", "index.html"));
