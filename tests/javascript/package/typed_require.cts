// The package's declarations as a CommonJS user in TypeScript meets them.
import roriravedev = require("roriravedev");

const sentence: string = roriravedev.words("1234.56");
const lines: string[] = roriravedev.chequeLines("1234.56", 2, { width: 40 });
const started: Promise<void> = roriravedev.ready;
// @ts-expect-error: no number
roriravedev.chequeLines(5);
export const used = [sentence, lines, started, roriravedev.version];
