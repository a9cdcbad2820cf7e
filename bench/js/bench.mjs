// The npm package's benchmark (scripts/bench --js): words() and
// chequeLines() over the native benchmark's amounts, against the most used
// number-to-words packages of npm on the same work (the whole parts, which
// is all that they spell), and the ways of making the module's result a
// string, each timed under Node.js.
//   node bench.mjs AMOUNTS MODULE OUT
// AMOUNTS: what roriravedev_bench --amounts prints; MODULE: the package's
// WebAssembly module (roriravedev.wasm) for the decoders' timing; OUT: the
// figures as JSON. Run from the bench's folder, where the package and its
// rivals are installed. Each contender walks the set PASSES times a round,
// the contenders taking turns; its figure is the median of ROUNDS rounds,
// in ns per call. Before timing, every contender's words are checked
// against ours.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";

import { chequeLines, words } from "roriravedev";
import { toCardinal as n2wordsCardinal } from "n2words/en-US";
import { ToWords } from "to-words";

const require = createRequire(import.meta.url);
const numberToWords = require("number-to-words");
const writtenNumber = require("written-number");

const [amountsFile, modulePath, out] = process.argv.slice(2);
const ROUNDS = 9;
const PASSES = 8;
const TYPICAL_STYLE = "unit=dollar/dollars;fraction=slash;case=first;width=50,60;fill=*";

function fromHex(text) {
  // "%a" of C: [-]0xH.HHHpE, or 0x0p+0.
  const match = /^(-?)0x([0-9a-f])\.?([0-9a-f]*)p([+-]\d+)$/.exec(text);
  const mantissa = parseInt(match[2] + match[3], 16) / 16 ** match[3].length;
  return (match[1] ? -1 : 1) * mantissa * 2 ** Number(match[4]);
}

const amounts = readFileSync(amountsFile, "utf8").trim().split("\n").map((line) => {
  const [figures, places, value, whole, fits] = line.split("\t");
  return { figures, places: Number(places), value: fromHex(value), whole: Number(whole),
           fits: fits === "1" };
});
const fitting = amounts.filter((amount) => amount.fits);

// The rivals, each given the whole part as a number, as they take it.
const toWords = new ToWords({ localeCode: "en-US" });
const rivals = {
  "number-to-words": (whole) => numberToWords.toWords(whole),
  "written-number": (whole) => writtenNumber(whole, { noAnd: true }),
  "to-words": (whole) => toWords.convert(whole),
  "n2words": (whole) => n2wordsCardinal(whole),
};

// Their words against ours, the same words once case, commas, hyphens and
// "and" are set aside: they spell the same whole parts.
const plain = (text) => text.toLowerCase().replace(/[,-]/g, " ").replace(/\band\b/g, " ")
  .split(/\s+/).filter(Boolean).join(" ");
for (const [name, rival] of Object.entries(rivals)) {
  for (const amount of amounts.slice(0, 256)) {
    const ours = words(String(amount.whole), 0);
    assert.equal(plain(rival(amount.whole)), plain(ours), `${name} of ${amount.whole}`);
  }
}

// The module itself, for the cost of its call alone, and the ways of
// making a string of its sentence: each amount's sentence held as ASCII
// bytes (what the module writes, and the package decodes) and as UTF-16
// units, each decoded in turn.
const engine = new WebAssembly.Instance(new WebAssembly.Module(readFileSync(modulePath)), {})
  .exports;
const held = amounts.map((amount) => {
  const sentence = words(amount.value, amount.places);
  return { bytes: Uint8Array.from(sentence, (c) => c.charCodeAt(0)),
           units: Uint16Array.from(sentence, (c) => c.charCodeAt(0)) };
});
amounts.forEach((amount, i) => { amount.held = held[i]; });
const utf8 = new TextDecoder("utf-8");
const latin1 = new TextDecoder("latin1");
const utf16 = new TextDecoder("utf-16le");
const decoders = {
  "TextDecoder utf-8 of bytes": (h) => utf8.decode(h.bytes),
  "TextDecoder latin1 of bytes": (h) => latin1.decode(h.bytes),
  "Buffer latin1Slice of bytes": (h) => Buffer.prototype.latin1Slice.call(h.bytes, 0, h.bytes.length),
  "String.fromCharCode of bytes": (h) => String.fromCharCode.apply(null, h.bytes),
  "TextDecoder utf-16le of units": (h) => utf16.decode(h.units),
  "String.fromCharCode of units": (h) => String.fromCharCode.apply(null, h.units),
};

// [name, the amounts walked, the call]
const contenders = [
  ["words(figures)", amounts, (amount) => words(amount.figures, amount.places)],
  ["words(number)", amounts, (amount) => words(amount.value, amount.places)],
  ["chequeLines(figures, typical style)", fitting,
   (amount) => chequeLines(amount.figures, amount.places, TYPICAL_STYLE)],
  ["words(figures), the same amounts", fitting, (amount) => words(amount.figures, amount.places)],
  ["words(String(whole), 0)", amounts, (amount) => words(String(amount.whole), 0)],
  ...Object.entries(rivals).map(([name, rival]) => [name, amounts, (amount) => rival(amount.whole)]),
  ["the module's double_words() alone", amounts,
   (amount) => "x".repeat(engine.double_words(amount.value, amount.places) > 0)],
  ...Object.entries(decoders).map(([name, decode]) => [`decoding: ${name}`, amounts,
                                                       (amount) => decode(amount.held)]),
];

let sink = 0;
const rounds = contenders.map(() => []);
for (let round = 0; round < ROUNDS; round++) {
  for (let k = 0; k < contenders.length; k++) {
    // The order moves by one each round.
    const index = (k + round) % contenders.length;
    const [, set, call] = contenders[index];
    const start = process.hrtime.bigint();
    for (let pass = 0; pass < PASSES; pass++)
      for (const amount of set) sink += call(amount).length;
    rounds[index].push(Number(process.hrtime.bigint() - start) / (PASSES * set.length));
  }
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figures = Object.fromEntries(contenders.map(([name, set], i) => [name, {
  ns: median(rounds[i]), amounts: set.length, rounds: rounds[i] }]));
writeFileSync(out, JSON.stringify({ node: process.version, sink, figures }, null, 2) + "\n");
