// The package against the native library (RORIRAVEDEV_NATIVE_CALLS, the
// program native_calls beside the library) over seeded random calls: the
// decimal path given strings and bigints, the double path given numbers of
// every kind, and the cheque lines in drawn styles; every answer the same,
// sentence, lines, or refusal with its kind and the library's explanation.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { test } from "node:test";

import { chequeLines, words } from "roriravedev";
import { bitsOf, draw, escaped } from "./native_text.mjs";

// What the native library answers to each call ([kind, places, amount,
// style?], texts escaped), in order.
function nativeAnswers(calls) {
  const input = calls.map((call) => call.join("\t")).join("\n") + "\n";
  const output = execFileSync(process.env.RORIRAVEDEV_NATIVE_CALLS,
                              { input, encoding: "latin1", maxBuffer: 1 << 28 });
  const answers = output.split("\n");
  assert.equal(answers.pop(), "");
  assert.equal(answers.length, calls.length);
  return answers;
}

// The package's answer to a call, as the native program writes one.
function packageAnswer(call) {
  try {
    return `OK\t${escaped(call())}`;
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    return `REFUSED\t${error.kind}\t${escaped(error.message)}`;
  }
}

// A decimal text of every kind that the grammar takes or refuses: signs,
// leading zeros, whole parts of 0 to 41 digits, decimals beyond the places
// (zeros or not), and now and then a unit that does not belong.
function decimalText(random) {
  let text = random.pick(["", "", "", "+", "-"]);
  if (random.chance(0.1)) text += "0".repeat(1 + random.below(5));
  const whole = random.chance(0.5) ? 1 + random.below(12) : random.below(42);
  text += random.digits(whole);
  const decimals = random.below(13);
  if (decimals > 0 || random.chance(0.1)) text += ".";
  text += random.digits(decimals);
  if (random.chance(0.2)) text += "0".repeat(1 + random.below(6));
  if (random.chance(0.05)) {
    const at = random.below(text.length + 1);
    text = text.slice(0, at) + random.pick([" ", ",", "e", "x", ".", "-", "\u00e9", "\ud800", "\u0661"]) +
           text.slice(at);
  }
  return text;
}

function doubleValue(random) {
  switch (random.below(5)) {
    case 0: return Number(random.digits(1 + random.below(10))) / 100;
    case 1: return Number(random.digits(1 + random.below(16)));
    case 2: return (random.chance(0.5) ? -1 : 1) * random.below(1e9) / 10 ** random.below(11);
    case 3: {
      // Any finite double, by its bits.
      for (;;) {
        const hex = [0, 1, 2, 3].map(() => random.below(65536).toString(16).padStart(4, "0")).join("");
        const view = new DataView(new ArrayBuffer(8));
        view.setBigUint64(0, BigInt(`0x${hex}`));
        const value = view.getFloat64(0);
        if (Number.isFinite(value)) return value;
      }
    }
    default: return 2 ** (53 + random.below(80)) * (1 + random.below(1e6) / 1e6);
  }
}

// A style text of keys drawn in a drawn order, now and then with a value or
// a key that the library refuses.
const STYLE_VALUES = {
  case: ["lower", "upper", "first", "title"],
  unit: ["dollar/dollars", "rand", "euro/euros", "Pfund Sterling", "\u20acuro/\u20acuros"],
  minor: ["cent/cents", "fils", "penny/pence"],
  prefix: ["Rupees", "***", "Pay"],
  fraction: ["spaced", "slash", "words"],
  zero: ["xx", "00", "no", "omit"],
  width: ["50,60", "30,40,40", "12", "20,20,20,20,20,20,20,20", "1000", "1"],
  fill: ["*", "-", "\u20ac", "\ud83d\ude00"],
};

function styleText(random) {
  const items = [];
  for (const key of Object.keys(STYLE_VALUES))
    if (random.chance(0.4)) items.push(`${key}=${random.pick(STYLE_VALUES[key])}`);
  if (random.chance(0.2)) items.push("only");
  if (random.chance(0.03)) items.push(random.pick(["colour=red", "case=shouting", "width=0", "fill=",
                                                   "", "unit=a/b/c", "only=yes"]));
  for (let i = items.length - 1; i > 0; i--) {
    const j = random.below(i + 1);
    [items[i], items[j]] = [items[j], items[i]];
  }
  return items.join(";");
}

test("decimal, double and cheque-line calls against the native library", () => {
  const random = draw(20270103);
  const calls = [];
  const packageCalls = [];
  for (let i = 0; i < 20000; i++) {
    const text = decimalText(random);
    const places = random.chance(0.95) ? random.below(11) : random.pick([11, 12, 100, 4294967295]);
    calls.push(["D", places, escaped(text)]);
    packageCalls.push(() => words(text, places));
    if (/^-?\d+$/.test(text)) {
      // The same whole amount as a bigint.
      calls.push(["D", places, escaped(BigInt(text).toString())]);
      packageCalls.push(() => words(BigInt(text), places));
    }
  }
  for (let i = 0; i < 20000; i++) {
    const value = doubleValue(random);
    const places = random.chance(0.9) ? random.below(13) : random.pick([4294967295, random.below(2 ** 32)]);
    calls.push(["N", places, bitsOf(value)]);
    packageCalls.push(() => words(value, places));
  }
  for (let i = 0; i < 10000; i++) {
    const text = decimalText(random).replace(/^-/, random.chance(0.95) ? "" : "-");
    const places = random.below(11);
    const style = styleText(random);
    calls.push(["C", places, escaped(text), escaped(style)]);
    packageCalls.push(() => chequeLines(text, places, style).join("\r\n"));
  }
  const answers = nativeAnswers(calls);
  const differ = [];
  const kinds = new Set();
  for (let i = 0; i < calls.length && differ.length < 10; i++) {
    const got = packageAnswer(packageCalls[i]);
    if (got !== answers[i]) differ.push(`${calls[i].join(" | ")}: ${got} against ${answers[i]}`);
    kinds.add(answers[i].split("\t").slice(0, answers[i].startsWith("OK") ? 1 : 2).join(" "));
  }
  assert.deepEqual(differ, []);
  // The draw reaches every answer.
  assert.deepEqual([...kinds].sort(), ["OK", "REFUSED amount", "REFUSED fit", "REFUSED style"]);
});
