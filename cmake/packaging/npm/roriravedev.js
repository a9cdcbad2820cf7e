// roriravedev for JavaScript: the library's engine as a WebAssembly module,
// whose bytes this file holds, so that it needs no file beside it, no fetch
// and no bundler setting. The package's build (make_package.mjs) writes it
// twice, as the ESM file and as the CommonJS one, each with the module's
// bytes and the version put in and its own last lines that export
//   words(amount, places = 2)                  the sentence
//   chequeLines(amount, places = 2, style)     the lines of a cheque's legal amount
//   version                                    the package's version, the library's
//   ready                                      a promise, settled once the engine runs
// The module starts at once, as the file is loaded, where the engine
// compiles a module of its size on the calling thread (Node.js, and the
// browsers' engines as they stand); where it refuses, it compiles in the
// background, and a call before `ready` settles throws.

const VERSION = "@VERSION@";
const MODULE_BASE64 = "@MODULE_BASE64@";

// The places of the double exports: a 32-bit unsigned count (above 10 acts
// as 10). The decimal path hands the same count to the engine, which
// refuses one above its limit with its own explanation.
const MOST_PLACES = 4294967295;
// The kind of each refusal of the cheque-line call, by its code (-1, -2, -3).
const REFUSAL_KINDS = ["amount", "style", "fit"];

function moduleBytes() {
  const text = atob(MODULE_BASE64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// The running engine: the module's entry points and views of its memory.
let engine = null;
let startFailure = null;

function startEngine(instance) {
  const calls = instance.exports;
  engine = {
    calls,
    memory: calls.memory,
    units: new Uint16Array(calls.memory.buffer),
    bytes: new Uint8Array(calls.memory.buffer),
    scratch: calls.scratch(),
    sentenceAt: calls.sentence_output(),
    linesAt: calls.lines_output() / 2,
  };
}

let ready;
{
  const bytes = moduleBytes();
  try {
    startEngine(new WebAssembly.Instance(new WebAssembly.Module(bytes), {}));
    ready = Promise.resolve();
  } catch (refused) {
    // A main thread whose engine takes no synchronous compile of this size.
    ready = WebAssembly.instantiate(bytes, {}).then(
      (result) => startEngine(result.instance),
      (failure) => {
        startFailure = failure;
        throw failure;
      });
    // A page that never awaits `ready` gets no unhandled rejection of it:
    // the first call says why the engine did not start.
    ready.catch(() => {});
  }
}

function running() {
  if (engine !== null) return engine;
  if (startFailure !== null)
    throw new Error(`roriravedev: the engine could not start: ${startFailure.message}`);
  throw new Error("roriravedev: the engine is still starting here (its module compiles in " +
                  "the background): await ready first");
}

// Writes the texts into the module's memory from its scratch area on, each
// as UTF-16 with a terminator, and gives their addresses; the memory grows
// when they need more than it has.
function writeTexts(run, texts) {
  let units = 0;
  for (const text of texts) units += text.length + 1;
  const needed = run.scratch + 2 * units;
  const have = run.memory.buffer.byteLength;
  if (needed > have) {
    run.memory.grow(Math.ceil((needed - have) / 65536));
    run.units = new Uint16Array(run.memory.buffer);
    run.bytes = new Uint8Array(run.memory.buffer);
  }
  const view = run.units;
  const addresses = [];
  let at = run.scratch / 2;
  for (const text of texts) {
    addresses.push(2 * at);
    for (let i = 0; i < text.length; i++) view[at + i] = text.charCodeAt(i);
    view[at + text.length] = 0;
    at += text.length + 1;
  }
  return addresses;
}

const asciiDecoder = new TextDecoder("utf-8");
const utf16Decoder = new TextDecoder("utf-16le");

function sentenceText(run, length) {
  return asciiDecoder.decode(run.bytes.subarray(run.sentenceAt, run.sentenceAt + length));
}

function linesText(run, length) {
  return utf16Decoder.decode(run.units.subarray(run.linesAt, run.linesAt + length));
}

// What a refusal names of the value that it refuses.
function described(value) {
  if (value === null || value === undefined) return String(value);
  const type = Array.isArray(value) ? "array" : typeof value;
  return `${/^[aeiou]/.test(type) ? "an" : "a"} ${type}`;
}

// A refusal of a value that the library could read: a RangeError whose
// message is the library's explanation, which starts with its kind.
function refusal(kind, explanation) {
  const error = new RangeError(explanation);
  error.kind = kind;
  return error;
}

function placesCount(places, most) {
  if (typeof places !== "number" || !Number.isInteger(places))
    throw new TypeError(`roriravedev: places must be a whole number, not ${described(places)}` +
                        (typeof places === "number" ? ` (${places})` : ""));
  if (places < 0 || places > most)
    throw refusal("amount", `amount: places must be from 0 to ${most}, not ${places}`);
  return places;
}

// The decimal text of a string or a bigint amount.
function amountText(amount, takes) {
  if (typeof amount === "bigint") return amount.toString();
  if (typeof amount !== "string")
    throw new TypeError(`roriravedev: ${described(amount)} is not an amount: pass ${takes}`);
  if (amount.includes("\0")) throw refusal("amount", "amount: not an amount (it holds a NUL)");
  return amount;
}

// The engine's explanation of the cheque-line call of the texts at these
// addresses (a style address 0 for the null style, whose explanation of an
// amount is the decimal exports').
function explanation(run, amountAt, places, styleAt) {
  return linesText(run, run.calls.explain_cheque_lines(amountAt, places, styleAt));
}

function words(amount, places = 2) {
  if (typeof amount === "number") {
    const count = placesCount(places, MOST_PLACES);
    if (!Number.isFinite(amount))
      throw refusal("amount", `amount: ${amount} is not a finite number`);
    const run = running();
    return sentenceText(run, run.calls.double_words(amount, count));
  }
  const text = amountText(amount, "a string or a bigint of its figures, or a number");
  const count = placesCount(places, MOST_PLACES);
  const run = running();
  const [amountAt] = writeTexts(run, [text]);
  const length = run.calls.decimal_words(amountAt, count);
  if (length < 0) throw refusal("amount", explanation(run, amountAt, count, 0));
  return sentenceText(run, length);
}

// A style's item of one key of a style object, as the style's text writes
// it: a string after "key="; a number, or a bigint, by its digits; an array
// of strings (a unit's singular and plural) joined by "/", of numbers (the
// field's widths) by ","; true the bare key. No item for false, null or
// undefined. The keys are the engine's to know: a new one needs nothing
// here, and one that it does not know is refused with its explanation.
function styleItem(key, value) {
  if (value === undefined || value === null || value === false) return null;
  // An item ends at ";", and its key at "=": the text would say something
  // other than the object.
  if (key.includes(";") || key.includes("="))
    throw refusal("style", `style: the key ${JSON.stringify(key)} holds ` +
                           (key.includes(";") ? "\";\"" : "\"=\""));
  if (value === true) return key;
  let text = null;
  if (typeof value === "string") {
    text = value;
  } else if (typeof value === "number" || typeof value === "bigint") {
    text = String(value);
  } else if (Array.isArray(value) && value.length > 0) {
    if (value.every((item) => typeof item === "string")) text = value.join("/");
    else if (value.every((item) => typeof item === "number" || typeof item === "bigint"))
      text = value.join(",");
  }
  if (text === null)
    throw new TypeError(`roriravedev: the style's ${JSON.stringify(key)} takes a string, a ` +
                        "number, true, or an array of strings or of numbers, not " +
                        described(value));
  if (text.includes(";"))
    throw refusal("style", `style: the value of ${JSON.stringify(key)} holds ";"`);
  return `${key}=${text}`;
}

function styleText(style) {
  if (style === undefined || style === null) return "";
  if (typeof style === "string") return style;
  if (typeof style !== "object" || Array.isArray(style))
    throw new TypeError("roriravedev: the style is an object of its keys or the style's text, " +
                        `not ${described(style)}`);
  const items = [];
  for (const key of Object.keys(style)) {
    const item = styleItem(key, style[key]);
    if (item !== null) items.push(item);
  }
  return items.join(";");
}

function chequeLines(amount, places = 2, style = {}) {
  if (typeof amount === "number")
    throw new TypeError("roriravedev: a cheque's line is spelled from its figures, not from a " +
                        "binary number: pass the string of the figures that you print, or a bigint");
  const text = amountText(amount, "a string or a bigint of its figures");
  const count = placesCount(places, MOST_PLACES);
  const styleValue = styleText(style);
  const run = running();
  // The engine would read the style up to a NUL: the call goes with the
  // null style then, so that the amount's faults still come first.
  const nul = styleValue.includes("\0");
  const [amountAt, givenAt] = writeTexts(run, nul ? [text] : [text, styleValue]);
  const styleAt = nul ? 0 : givenAt;
  const length = run.calls.cheque_lines(amountAt, count, styleAt);
  if (length < 0)
    throw refusal(REFUSAL_KINDS[-length - 1], explanation(run, amountAt, count, styleAt));
  if (nul) throw refusal("style", "style: it holds a NUL");
  return linesText(run, length).split("\r\n");
}

const version = VERSION;
