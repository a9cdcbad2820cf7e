// The package as a CommonJS user requires it.
const assert = require("node:assert/strict");
const { test } = require("node:test");

const roriravedev = require("roriravedev");

test("words() of the figures under require, with no await", () => {
  assert.equal(roriravedev.words("1234.56"), "one thousand two hundred thirty-four and 56 / 100");
  assert.ok(roriravedev.ready instanceof Promise);
  assert.equal(roriravedev.version, process.env.RORIRAVEDEV_VERSION);
});

test("refusals under require are the same errors", () => {
  assert.throws(() => roriravedev.chequeLines("-5"),
                { name: "RangeError", kind: "amount",
                  message: "amount: a cheque carries no negative amount" });
  assert.throws(() => roriravedev.words(true), TypeError);
});
