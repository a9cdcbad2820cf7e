// Every kind of refusal: a TypeError for a value of the wrong type, a
// RangeError with the library's explanation and its kind ("amount",
// "style", "fit") for a value that it refuses; nothing spelled from a value
// that it could not read exactly. And the style object: each key as an item
// of the style's text, whatever the key, so that the library's own keys,
// and those of a later version, need nothing of the package.
import assert from "node:assert/strict";
import { test } from "node:test";

import { chequeLines, words } from "roriravedev";

// [what, the call, the error's name, its kind (none for a TypeError), its
// message (a RegExp for the package's own TypeErrors)]
const REFUSALS = [
  ["a boolean amount", () => words(true), "TypeError", undefined, /a boolean is not an amount/],
  ["no amount", () => words(), "TypeError", undefined, /undefined is not an amount/],
  ["an object amount", () => words({}), "TypeError", undefined, /an object is not an amount/],
  ["places as text", () => words("1", "2"), "TypeError", undefined, /places must be a whole number/],
  ["places not whole", () => words(1.5, 1.5), "TypeError", undefined, /places must be a whole number/],
  ["places as a bigint", () => words("1", 2n), "TypeError", undefined, /places must be a whole number/],
  ["a number's cheque line", () => chequeLines(1234.56), "TypeError", undefined,
   /spelled from its figures/],
  ["a style of a number", () => chequeLines("1", 2, 5), "TypeError", undefined, /the style is an object/],
  ["a style's value of an object", () => chequeLines("1", 2, { unit: {} }), "TypeError", undefined,
   /"unit" takes a string/],
  ["a style's empty array", () => chequeLines("1", 2, { width: [] }), "TypeError", undefined,
   /"width" takes a string/],
  ["a style's mixed array", () => chequeLines("1", 2, { width: [1, "2"] }), "TypeError", undefined,
   /"width" takes a string/],
  ["decimals past the places", () => words("1.234"), "RangeError", "amount",
   "amount: 3 decimals for 2 places"],
  ["a text that is no amount", () => words("1,234.56"), "RangeError", "amount", "amount: not an amount"],
  ["an exponent", () => words("1e3"), "RangeError", "amount", "amount: not an amount"],
  ["40 digits", () => words(10n ** 39n), "RangeError", "amount", "amount: more than 39 digits"],
  ["a NUL in the amount", () => words("1\u00002"), "RangeError", "amount",
   "amount: not an amount (it holds a NUL)"],
  ["places above 10 for text", () => words("1", 11), "RangeError", "amount", "amount: places above 10"],
  ["negative places", () => words("1", -1), "RangeError", "amount",
   "amount: places must be from 0 to 4294967295, not -1"],
  ["places past 32 bits", () => words(1, 2 ** 32), "RangeError", "amount",
   "amount: places must be from 0 to 4294967295, not 4294967296"],
  ["NaN", () => words(NaN), "RangeError", "amount", "amount: NaN is not a finite number"],
  ["Infinity", () => words(Infinity), "RangeError", "amount", "amount: Infinity is not a finite number"],
  ["-Infinity", () => words(-Infinity, 0), "RangeError", "amount",
   "amount: -Infinity is not a finite number"],
  ["a negative cheque", () => chequeLines("-5"), "RangeError", "amount",
   "amount: a cheque carries no negative amount"],
  ["a negative bigint cheque", () => chequeLines(-5n), "RangeError", "amount",
   "amount: a cheque carries no negative amount"],
  ["the amount's fault before the style's", () => chequeLines("1.234", 2, { colour: "red" }),
   "RangeError", "amount", "amount: 3 decimals for 2 places"],
  ["an unknown key", () => chequeLines("5", 2, { colour: "red" }), "RangeError", "style",
   "style: unknown key \"colour\""],
  ["an unknown key's text", () => chequeLines("5", 2, "colour=red"), "RangeError", "style",
   "style: unknown key \"colour\""],
  ["a bad value", () => chequeLines("5", 2, { case: "shouting" }), "RangeError", "style",
   "style: \"case\" takes lower, upper, first or title"],
  ["fill without width", () => chequeLines("5", 2, { fill: "*" }), "RangeError", "style",
   "style: \"fill\" needs \"width\""],
  ["a value with \";\"", () => chequeLines("5", 2, { unit: "rand;only" }), "RangeError", "style",
   "style: the value of \"unit\" holds \";\""],
  ["a key with \"=\"", () => chequeLines("5", 2, { "unit=rand": true }), "RangeError", "style",
   "style: the key \"unit=rand\" holds \"=\""],
  ["a NUL in the style", () => chequeLines("5", 2, { unit: "rand\u0000" }), "RangeError", "style",
   "style: it holds a NUL"],
  ["a NUL in the style after a refused amount", () => chequeLines("x", 2, "unit=rand\u0000"),
   "RangeError", "amount", "amount: not an amount"],
  ["more lines than the field's", () => chequeLines("777777", 2, { width: 12 }), "RangeError", "fit",
   "fit: the words need more than the field's 1 line"],
  ["a word longer than its line", () => chequeLines("77", 2, { width: [5, 50] }), "RangeError", "fit",
   "fit: \"seventy-seven\" is longer than line 1 (5 characters)"],
];

for (const [what, call, name, kind, message] of REFUSALS) {
  test(`refused: ${what}`, () => {
    assert.throws(call, (error) => {
      assert.equal(error.constructor.name, name);
      assert.equal(error.kind, kind);
      if (message instanceof RegExp) assert.match(error.message, message);
      else assert.equal(error.message, message);
      return true;
    });
  });
}

// [the style object, the style's text that it makes]
const STYLES = [
  [{}, ""],
  [{ unit: ["dollar", "dollars"], fraction: "slash", case: "first", width: [50, 60], fill: "*" },
   "unit=dollar/dollars;fraction=slash;case=first;width=50,60;fill=*"],
  [{ prefix: "Rupees", unit: "rupee", only: true, zero: "omit" }, "prefix=Rupees;unit=rupee;only;zero=omit"],
  [{ fraction: "words", minor: ["cent", "cents"], unit: ["dollar", "dollars"], only: false,
     fill: undefined, case: null }, "fraction=words;minor=cent/cents;unit=dollar/dollars"],
  [{ width: 40, fill: "\u20ac" }, "width=40;fill=\u20ac"],
  [{ width: [30n, 40n] }, "width=30,40"],
];

test("a style object gives the lines of its text, key by key in its order", () => {
  for (const amount of ["0", "1234.56", "1000000.05", "77"]) {
    for (const [style, text] of STYLES) {
      let fromText;
      try {
        fromText = chequeLines(amount, 2, text);
      } catch (error) {
        assert.throws(() => chequeLines(amount, 2, style), { message: error.message });
        continue;
      }
      assert.deepEqual(chequeLines(amount, 2, style), fromText);
    }
  }
  // A key that the library does not know reaches it as it is: a key of a
  // later version needs no change here.
  assert.throws(() => chequeLines("5", 2, { ink: "blue", case: "first" }),
                { kind: "style", message: "style: unknown key \"ink\"" });
});

test("the default style is the sentence", () => {
  for (const style of [undefined, null, {}, ""])
    assert.deepEqual(chequeLines("1234.56", 2, style), [words("1234.56")]);
});
