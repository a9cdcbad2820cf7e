// The declarations of roriravedev for JavaScript, for its ESM file and its
// CommonJS one alike (the package's build writes them as roriravedev.d.mts
// and roriravedev.d.cts).

/** An amount's figures: the text that you print ("1234.56"), or a bigint. */
export type Figures = string | bigint;

/**
 * A cheque line's style: its keys, each an item of the style's text
 * (README-hosts.md, "The cheque-line exports"). A string goes after the key
 * and "=", a number by its digits, an array of strings (a unit's singular
 * and plural) joined by "/", of numbers (the field's widths) by ","; `true`
 * is the bare key ("only"); `false`, `null` and `undefined` leave the key
 * out. A key that the library does not know is refused with its
 * explanation (a RangeError of the kind "style").
 */
export interface ChequeStyle {
  case?: "lower" | "upper" | "first" | "title" | (string & {});
  unit?: string | readonly [string, string] | readonly string[];
  minor?: string | readonly [string, string] | readonly string[];
  prefix?: string;
  fraction?: "spaced" | "slash" | "words" | (string & {});
  zero?: "xx" | "00" | "no" | "omit" | (string & {});
  only?: boolean;
  width?: number | readonly number[];
  fill?: string;
  [key: string]: string | number | bigint | boolean | readonly string[] | readonly number[]
    | null | undefined;
}

/** What a refusal's `kind` says is at fault. */
export type RefusalKind = "amount" | "style" | "fit";

/**
 * The RangeError of a refusal: its message is the library's explanation
 * ("amount: 3 decimals for 2 places"), which starts with its kind.
 */
export interface Refusal extends RangeError {
  kind: RefusalKind;
}

/**
 * The sentence of an amount, cheque style: words("1234.56") is
 * "one thousand two hundred thirty-four and 56 / 100".
 * A string or a bigint is read from its own digits (the decimal exports),
 * with places from 0 to 10; a number is spelled by its binary value and the
 * double exports' rounding, with places from 0 to 4294967295 (above 10 acts
 * as 10): words(2.675) is "two and 68 / 100", while (2.675).toFixed(2) is
 * "2.67", so pass the text that you print.
 * Throws a TypeError for another type, a Refusal for an amount or places
 * that the library refuses, NaN and the infinities.
 */
export function words(amount: Figures | number, places?: number): string;

/**
 * The lines of a cheque's legal amount, one for each of the field's widths
 * (one without "width"): chequeLines("1234.56", 2, { unit: ["dollar",
 * "dollars"], fraction: "slash", case: "first" }) is
 * ["One thousand two hundred thirty-four and 56/100 dollars"].
 * No number: a cheque's line is spelled from its figures (a TypeError).
 * Throws a Refusal of the kind "amount", "style" or "fit".
 */
export function chequeLines(amount: Figures, places?: number, style?: ChequeStyle | string)
  : string[];

/** The package's version, the library's ("1.2.0"). */
export const version: string;

/**
 * Settled once the engine runs: at once where the module compiles on the
 * calling thread (Node.js), else when its compile in the background ends.
 */
export const ready: Promise<void>;
