// What the package's tests share to speak with the native library's
// programs: texts escaped as they write them, and a seeded draw.

// A text as the native programs write it: printable ASCII but for "\" as
// itself, every other UTF-16 unit as \uXXXX.
export function escaped(text) {
  let out = "";
  for (let i = 0; i < text.length; i++) {
    const unit = text.charCodeAt(i);
    out += unit >= 0x20 && unit < 0x7f && unit !== 0x5c
      ? text[i] : `\\u${unit.toString(16).toUpperCase().padStart(4, "0")}`;
  }
  return out;
}

// A seeded draw (xorshift128+ on BigInts would be slow: this is mulberry32),
// the same numbers on every run of a seed.
export function draw(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    below: (n) => Math.floor(next() * n),
    chance: (p) => next() < p,
    pick: (items) => items[Math.floor(next() * items.length)],
    digits: (count) => {
      let text = "";
      for (let i = 0; i < count; i++) text += String(Math.floor(next() * 10));
      return text;
    },
  };
}

// The double of 64 bits given in hexadecimal, and the bits of a double.
export function fromBits(hex) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, BigInt(`0x${hex}`));
  return view.getFloat64(0);
}

export function bitsOf(value) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, value);
  return view.getBigUint64(0).toString(16).toUpperCase().padStart(16, "0");
}
