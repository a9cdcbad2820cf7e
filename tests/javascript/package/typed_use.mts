// The package's declarations as an ESM user in TypeScript meets them
// (tsc --noEmit): what it takes and gives, and what it does not take.
import { chequeLines, ready, version, words } from "roriravedev";
import type { ChequeStyle, Figures, Refusal, RefusalKind } from "roriravedev";

await ready;
const sentence: string = words("1234.56");
const fromDouble: string = words(2.675, 2);
const fromBigint: string = words(1234n, 0);
const style: ChequeStyle = { unit: ["dollar", "dollars"], fraction: "slash", case: "first",
                             width: [50, 60], fill: "*", only: true };
const lines: string[] = chequeLines("1234.56", 2, style);
const fromText: string[] = chequeLines("1234.56" as Figures, 2, "unit=rand;width=40");
// A key of a later version of the library, and a value that the
// declarations do not list, are taken as they are.
const later: string[] = chequeLines(5n, 2, { groups: "indian", case: "sentence" });
const release: string = version;

try {
  chequeLines("-5");
} catch (error) {
  const kind: RefusalKind = (error as Refusal).kind;
  if (kind !== "amount") throw error;
}

// @ts-expect-error: a cheque's line is spelled from its figures, not from a number
chequeLines(1234.56);
// @ts-expect-error: the amount is a string, a bigint or a number
words(true);
// @ts-expect-error: places is a number
words("1", "2");
// @ts-expect-error: a style's value is no object
chequeLines("1", 2, { unit: { singular: "dollar" } });
// @ts-expect-error: words() gives a string
const notLines: string[] = words("1");

export const used = [sentence, fromDouble, fromBigint, lines, fromText, later, release, notLines];
