// A worker of the proof of the npm package:
//   node prove_worker.mjs PACKAGE_FILE CHECKER ARGUMENTS...
// imports the package's ESM file PACKAGE_FILE (as its tarball holds it)
// and runs CHECKER, the proof's checker built as a WebAssembly program
// (share_main.cpp), under Node.js's WASI with ARGUMENTS ("--share INDEX
// COUNT" and the options that make the plan): the checker's calls of the
// library (module_under_test.cpp) are answered here by the package's own
// words() and chequeLines(), and its report goes to standard output for the
// native parent (../worker_processes_node.cpp). Exits with the checker's
// status.
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { WASI } from "node:wasi";

const [packageFile, checkerFile, ...args] = process.argv.slice(2);
const { words, chequeLines } = await import(pathToFileURL(packageFile).href);

// The checker's memory, as UTF-16 units; made again when the memory grows.
let memory = null;
let units = null;
function view() {
  if (units === null || units.buffer !== memory.buffer) units = new Uint16Array(memory.buffer);
  return units;
}

function textAt(at, length) {
  return String.fromCharCode.apply(null, view().subarray(at / 2, at / 2 + length));
}

// Writes the text at `out` (as far as `room` reaches) and gives its length.
function write(text, out, room) {
  const to = view();
  const length = Math.min(text.length, room);
  for (let i = 0, at = out / 2; i < length; i++) to[at + i] = text.charCodeAt(i);
  return length;
}

// What the package threw, where a result was due, as a text that no
// sentence or line is.
const thrown = (error) => `<${error?.name ?? "thrown"}: ${error?.message ?? String(error)}>`;

const KINDS = { amount: -1, style: -2, fit: -3 };

const calls = {
  words_of_number(value, places, out, room) {
    try {
      return write(words(value, places), out, room);
    } catch (error) {
      return write(thrown(error), out, room);
    }
  },
  words_of_text(at, length, places, out, room) {
    try {
      return write(words(textAt(at, length), places), out, room);
    } catch (error) {
      if (error instanceof RangeError && error.kind === "amount") return -1;
      return write(thrown(error), out, room);
    }
  },
  cheque_lines(at, length, places, styleAt, styleLength, explain, out, room) {
    try {
      const lines = chequeLines(textAt(at, length), places, textAt(styleAt, styleLength));
      return explain ? 0 : write(lines.join("\r\n"), out, room);
    } catch (error) {
      if (error instanceof RangeError && error.kind in KINDS)
        return explain ? write(error.message, out, room) : KINDS[error.kind];
      return write(thrown(error), out, room);
    }
  },
};

const wasi = new WASI({ version: "preview1", args: ["prove", ...args], returnOnExit: true });
const { instance } = await WebAssembly.instantiate(readFileSync(checkerFile), {
  wasi_snapshot_preview1: wasi.wasiImport,
  package: calls,
});
memory = instance.exports.memory;
process.exitCode = wasi.start(instance);
