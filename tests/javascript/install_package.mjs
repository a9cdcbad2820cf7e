// Installs the packed package as a user gets it: into a fresh folder, from
// the tarball, by npm with no network (--offline, and an empty cache of its
// own, so that nothing can come from anywhere but the tarball), and copies
// the package's tests (package/) beside it, where they import it by its
// name.
//   node install_package.mjs NPM TARBALL FOLDER
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [npm, tarball, folder] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node install_package.mjs NPM TARBALL FOLDER");
  process.exit(2);
}
rmSync(folder, { recursive: true, force: true });
mkdirSync(folder, { recursive: true });
writeFileSync(join(folder, "package.json"),
              JSON.stringify({ name: "roriravedev-user", private: true }, null, 2) + "\n");
const cache = join(folder, ".npm-cache");
execFileSync(npm, ["install", "--offline", "--no-audit", "--no-fund", "--ignore-scripts",
                   "--no-save", tarball], {
  cwd: folder,
  stdio: "inherit",
  // No configuration of the caller's: files that are not there.
  env: { ...process.env, npm_config_cache: cache,
         npm_config_userconfig: join(folder, "no-user-npmrc"),
         npm_config_globalconfig: join(folder, "no-global-npmrc"),
         npm_config_update_notifier: "false" },
});
rmSync(cache, { recursive: true, force: true });
const tests = new URL("package/", import.meta.url).pathname;
for (const name of readdirSync(tests)) cpSync(join(tests, name), join(folder, name));
console.log(`installed ${tarball} into ${folder}, offline`);
