// The sentence corpus of scripts/sentence-corpus, written by the native
// library beside these tests (RORIRAVEDEV_CORPUS), through the package:
// every call of a finite double gives the wide export's text byte for byte;
// a NaN or an infinity, which the package refuses, throws its RangeError.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";

import { words } from "roriravedev";
import { escaped, fromBits } from "./native_text.mjs";

test("the sentence corpus, byte for byte", () => {
  const lines = readFileSync(process.env.RORIRAVEDEV_CORPUS, "latin1").split("\n");
  assert.equal(lines.pop(), "");
  let spelled = 0, refused = 0;
  const differ = [];
  for (const line of lines) {
    // "<bits> <places>\tW <size> <text>|<zeros>\tN ..."
    const [call, wide] = line.split("\t");
    const [bits, places] = call.split(" ");
    const value = fromBits(bits);
    const expected = wide.slice(wide.indexOf(" ", 2) + 1, wide.lastIndexOf("|"));
    // The corpus's places -1 is the 32-bit count 4294967295.
    const count = Number(places) >>> 0;
    if (!Number.isFinite(value)) {
      assert.throws(() => words(value, count), { name: "RangeError", kind: "amount" });
      refused++;
      continue;
    }
    // The corpus writes a unit outside printable ASCII as \xHHHH.
    const got = escaped(words(value, count)).replaceAll("\\u", "\\x");
    if (got !== expected && differ.push(`${call}: ${got} against ${expected}`) >= 10) break;
    spelled++;
  }
  assert.deepEqual(differ, []);
  assert.equal(spelled + refused, 264024);
  assert.ok(refused > 0 && spelled > 250000);
});
