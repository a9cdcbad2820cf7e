/* SPDX-License-Identifier: MIT
 * Copyright (c) 2026 the roriravedev developers
 *
 * roriravedev: spells an amount in English words, cheque style.
 *
 *   TranslateNumberToWordsUnicode(1234.56, 2, 0)
 *     -> "one thousand two hundred thirty-four and 56 / 100"
 *   TranslateNumberToWords: the same sentence as 8-bit ANSI text.
 *   TranslateDecimalToWordsUnicode(u"1234.56", 2, 0), TranslateDecimalToWords:
 *     the same sentence from the amount's decimal text, exactly.
 *   TranslateDecimalToChequeLinesUnicode(u"1234.56", 2,
 *       u"unit=dollar/dollars;fraction=slash;case=first;width=30,40;fill=*")
 *     -> "One thousand two hundred******\r\nthirty-four and 56/100 dollars**********"
 *     the legal-amount line of a cheque (see "The cheque line" below).
 *
 * Contract for hosts, in full (README-hosts.md, the package's README.md,
 * explains it and shows a host in each language). What follows holds for
 * the double exports (TranslateNumberToWords, TranslateNumberToWordsUnicode);
 * the decimal exports share the sentence's form, the block, the threads and
 * the names, and differ where "Words that match the figures" below says.
 * - value: any double, NaN and the infinities included; every value gives a
 *   sentence. places: the count of decimal places; 0 to 10 are used as
 *   given, anything above 10 acts as 10 (and so does any negative count
 *   passed as a signed 32-bit integer, since it is read as unsigned).
 *   reserved: never read; pass 0.
 * - The sentence: the magnitude rounded to places digits, its whole part
 *   in words, in groups of three digits with their scale words from
 *   " thousand" to " zillion" (1000 to the power 12); for places above 0,
 *   " and ", the places digits of the fraction (places times "x" when they
 *   are all 0), " / 1" and places zeros; "negative " in front when the
 *   value is below zero (-0.0 is not), unless the sentence is the bare
 *   "zero" of places 0.
 * - The rounding is the double's, not decimal half up: a magnitude that is
 *   not a whole number is multiplied by 10^places (rounded to a double),
 *   0.5 is added (rounded to a double) and the sum floored; a whole one is
 *   not rounded. So 0.49999999999999994 with 0 places gives "one", and the
 *   double 0x1.47ae147ae147ap-8 (just below 0.005) with 2 places gives
 *   "zero and 01 / 100".
 * - The words are exactly the amount's for an amount of p decimals (p at
 *   most places) whose magnitude times 10^places, not 10^p, is below 2^51,
 *   and for a whole amount of magnitude below 2^53 with any places, each
 *   passed as the double nearest to it. Past that bound the double
 *   arithmetic shows: 264267.78 with 10 places gives "two hundred
 *   sixty-four thousand two hundred sixty-seven and 7800000001 /
 *   10000000000", and -264267.78 the same after "negative ", where 2
 *   places give "... and 78 / 100"; an amount may come back as a
 *   neighbour. A whole double spells its exact digits while its magnitude
 *   is below 2^62, from there the digits of
 *   that arithmetic; from 10^39 on the groups above the thirteenth are
 *   dropped, and the double nearest 10^39, though below 10^39, leaves a 1
 *   above its thirteenth group to that arithmetic, which is dropped too.
 *   NaN, whatever its sign bit, spells as a tiny negative amount does
 *   ("negative zero and xx / 100" with 2 places, "zero" with 0). An
 *   infinity has an empty whole part: Infinity with 2 places gives
 *   " and xx / 100", with 0 places ""; -Infinity "negative  and xx / 100"
 *   (two spaces) and "negative ".
 * - The text is ASCII. TranslateNumberToWordsUnicode gives it as
 *   null-terminated UTF-16; TranslateNumberToWords as null-terminated 8-bit
 *   text in the ANSI code page (on Linux a fixed single-byte page whose
 *   first 128 codes are ASCII), one byte per character, in a block of the
 *   size given at its declaration below.
 * - The result is the handle of a global memory block that the caller owns
 *   from the moment the call returns; the library does nothing more with it
 *   (on Linux its table of live blocks, below, holds the block's slot until
 *   GlobalFree). It is returned unlocked (lock count 0). To read it,
 *   GlobalLock it: the address holds the null-terminated text. Copy the
 *   text, GlobalUnlock the block and release it with GlobalFree.
 * - A null handle means that the block could not be allocated: memory
 *   pressure, or the system's limit on live movable blocks (65,536 under
 *   Wine; on Linux the library's own, below; a host that keeps that many
 *   blocks unfreed meets it). Nothing else is reported and no error code is
 *   set (the decimal exports say why, below). A non-null handle always
 *   holds the complete, exact sentence, never a part.
 * - Any number of threads may call at once: the library starts no threads
 *   and takes no locks, and there is nothing to initialise or close. On
 *   Windows it keeps no state. On Linux its one state is the table of its
 *   live blocks (below), in static storage, never allocated: each call
 *   claims or reads its own block's slot with atomic operations, and no
 *   call waits for another.
 * - The sentence does not depend on the caller's floating-point state
 *   (x87 precision and rounding, SSE rounding, FTZ/DAZ, unmasked
 *   exceptions), and the call hands that state and the status flags back
 *   exactly as it found them. It leaves errno as it found it, and on
 *   Windows the thread's last-error value (GetLastError), on every path, a
 *   null handle included.
 * - Windows: roriravedev.dll exports its functions undecorated:
 *   TranslateNumberToWords ordinal 1, TranslateNumberToWordsUnicode
 *   ordinal 2, TranslateDecimalToWords ordinal 3,
 *   TranslateDecimalToWordsUnicode ordinal 4, RoriravedevVersion ordinal 5,
 *   TranslateDecimalToChequeLines ordinal 6,
 *   TranslateDecimalToChequeLinesUnicode ordinal 7, ExplainChequeLines
 *   ordinal 8, ExplainChequeLinesUnicode ordinal 9. On 32-bit x86 they are
 *   stdcall (WINAPI), with 16 bytes of arguments for the double exports
 *   (the double, then the two 32-bit integers), 12 for the decimal and
 *   cheque-line ones and none for the version, removed by the callee,
 *   from a stack that need be aligned to 4 bytes only. The 64-bit
 *   DLL has the same names and ordinals and the x64 calling convention,
 *   where WINAPI changes nothing. Link with lib/libroriravedev.dll.a (GNU)
 *   or lib/roriravedev.lib (MSVC), or load the DLL with LoadLibrary and
 *   GetProcAddress (by name or by ordinal). The export table records the
 *   module name ZAREVOROZ.dll: load the file by its own name. The DLL
 *   imports from KERNEL32.dll alone, nothing of a C runtime, so a call
 *   needs no runtime data of the calling thread.
 * - Linux: libroriravedev.so.1 exports the same functions and the global
 *   memory calls that a host needs to read and free the block (GlobalLock,
 *   GlobalUnlock, GlobalFree, GlobalSize, GlobalFlags, with their Windows
 *   meaning for its blocks), declared below; its GlobalAlloc makes only
 *   such blocks: GMEM_MOVEABLE, alone or with GMEM_ZEROINIT, of at least 1
 *   byte, and returns NULL for anything else. A table of fixed size in the
 *   library's static storage holds its live blocks: at most 1,048,576
 *   (2^20) at once in a 64-bit process, 65,536 (2^16) in a 32-bit one; past
 *   that GlobalAlloc returns NULL with errno ENOMEM, as when memory runs
 *   out. A handle is an odd number that names its block's slot, never the
 *   block's address. A value that is not the handle of a live block of the
 *   library (a freed handle, one freed twice, the address that GlobalLock
 *   gave, any other value, NULL included) gets Windows' failure, with errno
 *   EINVAL: GlobalFree returns the value itself, GlobalFlags
 *   RORIRAVEDEV_GMEM_INVALID_HANDLE, GlobalSize 0, GlobalLock NULL,
 *   GlobalUnlock 0; nothing is read through it and nothing is freed. Only
 *   GlobalFree(NULL) succeeds, returning NULL. Of two threads freeing one
 *   handle at once, one succeeds. A call that succeeds leaves errno alone
 *   (GlobalUnlock of a block that is not locked returns 0 and leaves it
 *   too). The lock count stops at 255, as on Windows: a lock at 255 leaves
 *   it 255. What the table cannot tell: once a freed handle's slot has been
 *   claimed again a multiple of 32,768 (2^15) times in a 32-bit process, of
 *   2^43 times in a 64-bit one, the handle is the live block that then
 *   holds the slot, as is any value that equals a live handle. Lock, unlock
 *   and free one block from one thread at a time (two GlobalFree calls
 *   racing excepted). There the header declares no Windows name (BOOL,
 *   UINT, HGLOBAL, WINAPI, GMEM_ and the like), so that it sits beside any
 *   other header: the calls take the roriravedev_ types below, of the same
 *   ABI, and the flags are RORIRAVEDEV_GMEM_ values. On Windows those names
 *   are the <windows.h> types and values themselves, so that one source
 *   builds on both. A host whose program has a GlobalLock, GlobalFree or
 *   the like of its own (a shim of a Windows port) reads and frees the
 *   library's blocks through RoriravedevGlobalLock,
 *   RoriravedevGlobalUnlock, RoriravedevGlobalFree, RoriravedevGlobalSize
 *   and RoriravedevGlobalFlags: exported under those names on Linux, and on
 *   Windows inline calls of kernel32's. The inline helpers below call them.
 * - roriravedev_words, roriravedev_words_unicode, roriravedev_decimal_words
 *   and roriravedev_decimal_words_unicode, defined below, inline (the
 *   library exports no such function), copy the sentence into the caller's
 *   buffer, as snprintf does.
 * - RORIRAVEDEV_VERSION_MAJOR, _MINOR, _PATCH and RORIRAVEDEV_VERSION_STRING
 *   are the version of this header, which the DLL's version resource and
 *   the package names carry too. RoriravedevVersion() (ordinal 5) gives the
 *   loaded library's as static ASCII text, never freed, and
 *   roriravedev_version_compatible() tells whether it serves this header.
 *
 * Words that match the figures
 * A cheque carries the amount twice, in figures and in words, and the
 * words are what the bank pays. A host prints its figures from decimal
 * text, while the double exports spell a binary double by its own value
 * and their rounding rule, so the two can disagree on ordinary amounts:
 *
 *   the host's  printf("%.2f")  Excel / Decimal  the double exports,
 *   amount      prints          half up prints   2 places
 *   0.995       0.99            1.00             one and xx / 100
 *   1.005       1.00            1.01             one and xx / 100
 *   1.015       1.01            1.02             one and 01 / 100
 *   0.285       0.28            0.29             zero and 28 / 100
 *   2.675       2.67            2.68             two and 68 / 100
 *   1.115       1.11            1.12             one and 12 / 100
 *
 * The rule: spell the text that you print. TranslateDecimalToWords
 * (ordinal 3, 8-bit text) and TranslateDecimalToWordsUnicode (ordinal 4,
 * UTF-16) read the amount's own digits, with no floating point, so the
 * words agree with the figures by construction, and whole parts of up to
 * 39 digits (all 13 groups) are exact.
 * - amount: a null-terminated text: an optional "+" or "-", then the ASCII
 *   digits "0" to "9" with at most one ".", at least one digit in all
 *   ("12", "12.", ".5", "0012.50"); no spaces, no locale, no thousands
 *   separators, no exponent ("", ".", "-", "1.2.3", " 12", "1e3",
 *   "1,234.56", "0x10", "inf" and "nan" are refused). At most 39 digits
 *   (RORIRAVEDEV_MAX_WHOLE_DIGITS) before the point once leading zeros are
 *   dropped. Any number after it, but those past places must all be zeros
 *   ("1.500" with 2 places is 1.50; "1.505" is refused: the library never
 *   chooses a rounding for money, the host rounds the figures it prints by
 *   its own rule and passes those).
 *   Reading stops at the character where the text becomes refused (the
 *   first that cannot belong to an amount, the 40th digit before the
 *   point, leading zeros not counted, the first digit other than 0 past
 *   places) and reads nothing after it.
 * - places: 0 to 10 (RORIRAVEDEV_MAX_PLACES); unlike the double exports,
 *   a count above 10 is refused. reserved: must be 0 (kept free for options).
 * - The sentence has the double exports' grammar, from the digits: the
 *   fraction digits padded with zeros on the right ("1.5" with 2 places is
 *   "one and 50 / 100"), places times "x" when they are all zero, and
 *   "negative " in front of a negative amount that is not zero ("-0.00"
 *   spells as zero). Where the double exports are exact (above), the two
 *   give the same sentence for the text and for the double nearest to it.
 * - The block: UTF-16 in (n + 1) * 2 bytes, or 8-bit text in exactly n + 1
 *   bytes, for n characters.
 * - Unlike the double exports, these report why they fail: a null handle
 *   comes with RORIRAVEDEV_ERROR_INVALID for an amount, places or reserved
 *   that is refused (or a null amount), and with RORIRAVEDEV_ERROR_NO_MEMORY
 *   when the block could not be allocated; read it from GetLastError() on
 *   Windows, from errno on Linux. On success both are as the host had them
 *   (errno is never touched on Windows). These calls do no floating-point
 *   work and leave the FPU state alone; on 32-bit x86 they are stdcall with
 *   12 bytes of arguments.
 *
 * The cheque line
 * TranslateDecimalToChequeLines (ordinal 6, 8-bit text) and
 * TranslateDecimalToChequeLinesUnicode (ordinal 7, UTF-16) give the whole
 * legal-amount line that a cheque prints, from the amount's decimal text,
 * the places and a style: the currency's words, the case, "only", the
 * numbers as cheques are written in Britain and in India, the fill and the
 * fit to the lines of the form's field. ExplainChequeLines
 * (ordinal 8) and ExplainChequeLinesUnicode (ordinal 9) take the same
 * arguments and tell why the call would be refused.
 * - amount: decimal text with the decimal exports' grammar and limits
 *   (above), except that a leading "-" is refused: a cheque carries no
 *   negative amount ("-0.00" included). places: 0 to 10, as there.
 * - style: a null-terminated text, null or empty for the default style,
 *   which gives exactly the decimal export's sentence. Otherwise items
 *   separated by ";", each "key=value" or the bare key "only", with no
 *   spaces around them; each key at most once. An empty item (a ";" at
 *   either end, or two together), an unknown key (keys are lower case), a
 *   repeated key or a value that the key does not take refuses the style.
 *     key       values (default first)    what it does
 *     case      lower, upper, first,      the case of the library's own
 *               title                     words: all lower; every ASCII
 *                                         letter upper, the host's words
 *                                         and "xx"/"no" included; the first
 *                                         letter of the first of them
 *                                         upper; the first letter of each,
 *                                         and after each "-", upper
 *                                         ("Thirty-Four"), except "and" and
 *                                         the fraction in figures. The
 *                                         host's words stay as given but
 *                                         for "upper"; the fill always.
 *     unit      SINGULAR/PLURAL, or one   the major unit's words
 *               form for both             ("dollar/dollars", "rand")
 *     minor     the same                  the minor unit's words ("cent/
 *                                         cents", "fils"), for
 *                                         "fraction=words" (unused with
 *                                         the fraction in figures)
 *     prefix    one form                  words before the amount's
 *                                         ("Rupees", "***"), then a space
 *     fraction  spaced, slash, words      the fraction as "56 / 100", as
 *                                         "56/100", or its places digits
 *                                         as a whole number of minor units
 *                                         in words ("fifty-six cents");
 *                                         "words" needs "minor"
 *     zero      xx, 00, no, omit          a zero fraction in figures as
 *                                         "xx / 100" (places x's), "00 /
 *                                         100" (places zeros), "no /
 *                                         100", or left out
 *                                         with its "and"; with
 *                                         "fraction=words" a zero fraction
 *                                         reads "and zero cents" unless
 *                                         "zero=omit", the only value that
 *                                         it takes there
 *     only      (no value)                " only" after the words
 *     width     N or N,N,... (1 to 8      the field's lines, in characters
 *               lines, each 1 to 1000,    (an 8-bit unit, or a UTF-16 code
 *               no leading zero)          point: a surrogate pair counts
 *                                         one); without it, one line
 *     fill      one character             pads every line to its width
 *                                         after its last word; needs
 *                                         "width"
 *     and       us, british               the "and" of a number's words:
 *                                         none, the American cheque form;
 *                                         or British: after "hundred" in
 *                                         each group of three digits whose
 *                                         rest is not 0 ("one hundred and
 *                                         five"), and before the last
 *                                         three digits of a number of 1000
 *                                         or more when they are 1 to 99
 *                                         ("one thousand and five", "one
 *                                         million and five", but "one
 *                                         thousand five hundred")
 *     groups    international, indian     how a number's digits are
 *                                         grouped: in threes, with the
 *                                         scale words up to " zillion"; or
 *                                         Indian: below 1000 as in threes,
 *                                         then the last three digits, the
 *                                         next two (" thousand"), the next
 *                                         two (" lakh") and everything
 *                                         above as a count of crores said
 *                                         by the same rules, then " crore"
 *                                         (100000 "one lakh", 10^7 "one
 *                                         crore", 10^12 "one lakh crore",
 *                                         10^14 "one crore crore"); every
 *                                         one of the 39 digits is said
 *   "and" and "groups" hold for every number that the line says: the
 *   whole part, the fraction in words and each count of crores; the "and"
 *   that joins the fraction stays as it is ("one hundred and five and xx
 *   / 100").
 *   A form has 1 to 40 characters, no control character, no ";", "=" or
 *   "/", no space (U+0020) at either end, and in UTF-16 no lone surrogate.
 *   The fill is one character that is not a control character, a space,
 *   ";" or "=". What a key needs of another is judged once every item is
 *   read: "fill" without "width" first, then "fraction=words" without
 *   "minor", then a "zero" other than "omit" with it.
 *   Control characters: 0x00 to 0x1F and 0x7F in 8-bit text, whose other
 *   bytes are the ANSI code page's characters and are copied as they stand
 *   (on Linux the 8-bit exports read Latin-1; a UTF-8 host uses the UTF-16
 *   exports); U+0000 to U+001F and U+007F to U+009F in UTF-16. Letters
 *   outside ASCII never change case.
 * - The words, in order: the prefix and a space; the whole part's words;
 *   with the fraction in figures, " and " and the fraction (unless it is
 *   left out, or places is 0), then the unit, singular only when the whole
 *   part is one and no fraction is printed ("one dollar", "one and xx /
 *   100 dollars"); with the fraction in words, the unit, singular when the
 *   whole part is one, then " and ", the fraction's words and the minor
 *   unit, singular when the fraction is one ("one dollar and one cent",
 *   "zero dollars and fifty cents"), the three left out when places is 0
 *   or a zero fraction is left out; " only".
 * - The lines, with "width": the words are laid into the lines in order,
 *   as many whole words on each line as fit with single spaces, from the
 *   line's first character; a word is never cut, and the fraction in
 *   figures ("56 / 100") and a form that holds spaces stay whole. The
 *   block holds exactly one line for each width, CR LF between two (none
 *   after the last); with a fill every line is padded to its width, and a
 *   line without words is all fill; without one a line ends at its last
 *   word, and a line without words is empty. The first word, in order,
 *   longer than the line it must start, or words left over when the lines
 *   run out, refuse the fit.
 * - A refusal is a null handle with one error value, as the decimal
 *   exports report theirs: RORIRAVEDEV_ERROR_INVALID for the amount or the
 *   places, RORIRAVEDEV_ERROR_STYLE for the style, RORIRAVEDEV_ERROR_NO_FIT
 *   for the fit, RORIRAVEDEV_ERROR_NO_MEMORY for a block that could not be
 *   allocated. Where several are wrong, the amount is told first, then the
 *   style, then the fit. On success the host's error values are kept.
 * - The explanation exports' block holds, in the same width, the reason in
 *   plain English, "amount: ", "style: " or "fit: " and why ("amount: 3
 *   decimals for 2 places", "amount: a cheque carries no negative amount",
 *   "style: unknown key \"colour\"", "style: \"fill\" needs \"width\"",
 *   "fit: \"seventy-seven\" is longer than line 1 (12 characters)", "fit:
 *   the words need more than the field's 2 lines"), or the empty text when
 *   the call would succeed. The amount's faults are told as the decimal
 *   exports refuse them ("not an amount", "more than 39 digits", "N
 *   decimals for P places", "places above 10"), and the sign only when the
 *   rest of the text is an amount for the places. A null handle from them
 *   means that the block could not be allocated. Both keep the host's error
 *   values whenever they return a block.
 * - Reading stops where a text becomes refused: the amount as the decimal
 *   exports read it; the style at the first unit that cannot belong, or at
 *   the unit after an unknown or repeated key (a key of more than 16 units
 *   is unknown at its 17th).
 *
 *     amount    places  style                                     the lines
 *     1234.56   2       (empty)
 *       one thousand two hundred thirty-four and 56 / 100
 *     1234.56   2       unit=dollar/dollars;fraction=slash;case=first
 *       One thousand two hundred thirty-four and 56/100 dollars
 *     1234.56   2       unit=Dollar/Dollars;minor=Cent/Cents;fraction=words;
 *                       case=title;only
 *       One Thousand Two Hundred Thirty-Four Dollars and Fifty-Six Cents Only
 *     0.5       2       unit=dollar/dollars;minor=cent/cents;fraction=words
 *       zero dollars and fifty cents
 *     1         0       unit=dollar/dollars
 *       one dollar
 *     1.00      2       unit=dollar/dollars
 *       one and xx / 100 dollars
 *     1.00      2       unit=dollar/dollars;zero=omit
 *       one dollar
 *     5         2       zero=00;fraction=slash
 *       five and 00/100
 *     5         2       zero=no;fraction=slash;case=upper;unit=US dollars
 *       FIVE AND NO/100 US DOLLARS
 *     2.5       3       unit=dinar/dinars;minor=fils;fraction=words
 *       two dinars and five hundred fils
 *     1234.56   2       width=30,40;fill=*;fraction=slash;unit=dollar/dollars;
 *                       case=first
 *       One thousand two hundred******
 *       thirty-four and 56/100 dollars**********
 *     5         2       prefix=***;width=25;fill=*;fraction=slash
 *       *** five and xx/100******
 *     77777.77  2       width=12,12
 *       refused, fit: "seventy-seven" is longer than line 1 (12 characters)
 *     1234.56   2       width=10,10
 *       refused, fit: the words need more than the field's 2 lines
 *     1234.56   2       fill=*
 *       refused, style: "fill" needs "width"
 *     5         2       fraction=words
 *       refused, style: "fraction=words" needs "minor"
 *     -5        2       (empty)
 *       refused, amount: a cheque carries no negative amount
 *     105       0       and=british
 *       one hundred and five
 *     1005      0       and=british
 *       one thousand and five
 *     1000005   0       and=british
 *       one million and five
 *     1500      0       and=british
 *       one thousand five hundred
 *     1005.05   2       and=british;unit=pound/pounds;minor=penny/pence;
 *                       fraction=words
 *       one thousand and five pounds and five pence
 *     100000    0       groups=indian
 *       one lakh
 *     1000000000000  0  groups=indian
 *       one lakh crore
 *     100000000000000 0 groups=indian
 *       one crore crore
 *     10000005  0       groups=indian;and=british
 *       one crore and five
 *     10500000.25 2     groups=indian;and=british;unit=rupee/rupees;
 *                       minor=paisa/paise;fraction=words;only;case=first
 *       One crore five lakh rupees and twenty-five paise only
 *     10500000.25 2     groups=indian;prefix=Rupees;minor=paisa/paise;
 *                       fraction=words;only;case=title
 *       Rupees One Crore Five Lakh and Twenty-Five paise Only
 *     5         2       groups=indian;and=brit
 *       refused, style: "and" takes us or british
 */
#ifndef RORIRAVEDEV_H
#define RORIRAVEDEV_H

/* This header's version, which is the library's: written here and nowhere
 * else (the build reads it from these three lines). */
#define RORIRAVEDEV_VERSION_MAJOR 1
#define RORIRAVEDEV_VERSION_MINOR 3
#define RORIRAVEDEV_VERSION_PATCH 0
/* The same as text, "1.3.0". */
#define RORIRAVEDEV_TEXT_OF_(number) #number
#define RORIRAVEDEV_TEXT_OF(number) RORIRAVEDEV_TEXT_OF_(number)
#define RORIRAVEDEV_VERSION_STRING                                              \
    RORIRAVEDEV_TEXT_OF(RORIRAVEDEV_VERSION_MAJOR) "." RORIRAVEDEV_TEXT_OF(     \
        RORIRAVEDEV_VERSION_MINOR) "." RORIRAVEDEV_TEXT_OF(RORIRAVEDEV_VERSION_PATCH)

/* The amounts' limits, written here and nowhere else (the build reads them
 * from these two lines): the decimal exports take places from 0 to
 * RORIRAVEDEV_MAX_PLACES and at most RORIRAVEDEV_MAX_WHOLE_DIGITS digits
 * before the point, leading zeros not counted (13 groups of three, one per
 * scale word up to " zillion"); the double exports use at most
 * RORIRAVEDEV_MAX_PLACES places. */
#define RORIRAVEDEV_MAX_PLACES 10
#define RORIRAVEDEV_MAX_WHOLE_DIGITS 39

#include <stddef.h>
#include <string.h>

/* The types of the calls, by the same names on every system:
 *   roriravedev_block  the handle of a global memory block (HGLOBAL)
 *   roriravedev_uint   a 32-bit unsigned integer (UINT)
 *   roriravedev_bool   an int that is 0 for false (BOOL)
 *   roriravedev_utf16  a 16-bit unit of UTF-16 text (WCHAR; off Windows
 *                      char16_t in C++11 and later, uint16_t in C and in
 *                      C++98/03, which have no char16_t)
 *   RORIRAVEDEV_CALL   the exports' calling convention (WINAPI)
 * On Windows they are the <windows.h> types themselves. */
#ifdef _WIN32
#include <windows.h>
typedef HGLOBAL roriravedev_block;
typedef UINT roriravedev_uint;
typedef BOOL roriravedev_bool;
typedef WCHAR roriravedev_utf16;
#define RORIRAVEDEV_CALL WINAPI
#define RORIRAVEDEV_API
#define RORIRAVEDEV_GMEM_MOVEABLE GMEM_MOVEABLE
#define RORIRAVEDEV_GMEM_ZEROINIT GMEM_ZEROINIT
#define RORIRAVEDEV_GMEM_LOCKCOUNT GMEM_LOCKCOUNT
#define RORIRAVEDEV_GMEM_INVALID_HANDLE GMEM_INVALID_HANDLE
#else
#include <errno.h>
#include <stdint.h>

typedef void *roriravedev_block;
typedef uint32_t roriravedev_uint;
typedef int roriravedev_bool;
#if defined(__cplusplus) && __cplusplus >= 201103L
typedef char16_t roriravedev_utf16;
#else
typedef uint16_t roriravedev_utf16;
#endif
#define RORIRAVEDEV_CALL
#if defined(__GNUC__)
#define RORIRAVEDEV_API __attribute__((visibility("default")))
#else
#define RORIRAVEDEV_API
#endif
/* GlobalAlloc's flags and GlobalFlags' result, with Windows' values. */
#define RORIRAVEDEV_GMEM_MOVEABLE 0x0002u
#define RORIRAVEDEV_GMEM_ZEROINIT 0x0040u
#define RORIRAVEDEV_GMEM_LOCKCOUNT 0x00FFu
#define RORIRAVEDEV_GMEM_INVALID_HANDLE 0x8000u
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The sentence as null-terminated UTF-16 (ordinal 2). */
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateNumberToWordsUnicode(
    double value, roriravedev_uint places, roriravedev_uint reserved);
/* The same sentence as 8-bit text in the ANSI code page (ordinal 1): one
 * byte per character, in a block of 2 * n + 1 bytes for n characters, every
 * byte after the text zero. */
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateNumberToWords(
    double value, roriravedev_uint places, roriravedev_uint reserved);

/* The type of either export, for a host that finds it at run time
 * (GetProcAddress, dlsym). */
typedef roriravedev_block(RORIRAVEDEV_CALL *roriravedev_translate_function)(
    double value, roriravedev_uint places, roriravedev_uint reserved);

/* The sentence of an amount given as decimal text ("1234.56"), read from its
 * own digits (see "Words that match the figures" above): as 8-bit ANSI text
 * in a block of exactly n + 1 bytes (ordinal 3), or as UTF-16 (ordinal 4).
 * A null handle, with the error value below, for a refused amount, places
 * above 10, a reserved other than 0, or a block that could not be
 * allocated. */
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateDecimalToWords(
    const char *amount, roriravedev_uint places, roriravedev_uint reserved);
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateDecimalToWordsUnicode(
    const roriravedev_utf16 *amount, roriravedev_uint places, roriravedev_uint reserved);

/* The types of the decimal exports, for a host that finds them at run
 * time. */
typedef roriravedev_block(RORIRAVEDEV_CALL *roriravedev_decimal_function)(
    const char *amount, roriravedev_uint places, roriravedev_uint reserved);
typedef roriravedev_block(RORIRAVEDEV_CALL *roriravedev_decimal_unicode_function)(
    const roriravedev_utf16 *amount, roriravedev_uint places, roriravedev_uint reserved);

/* Why a decimal export returned null, as GetLastError() gives it on Windows
 * (ERROR_INVALID_PARAMETER, 87; ERROR_NOT_ENOUGH_MEMORY, 8) and errno on
 * Linux (EINVAL, ENOMEM). */
#ifdef _WIN32
#define RORIRAVEDEV_ERROR_INVALID ERROR_INVALID_PARAMETER
#define RORIRAVEDEV_ERROR_NO_MEMORY ERROR_NOT_ENOUGH_MEMORY
#else
#define RORIRAVEDEV_ERROR_INVALID EINVAL
#define RORIRAVEDEV_ERROR_NO_MEMORY ENOMEM
#endif

/* The lines of a cheque's legal amount (see "The cheque line" above), from
 * the amount's decimal text and a style: as 8-bit ANSI text in a block of
 * exactly n + 1 bytes (ordinal 6), the style's bytes copied as they stand,
 * or as UTF-16 in (n + 1) * 2 bytes (ordinal 7). A null handle, with the
 * error value, for a refused amount (RORIRAVEDEV_ERROR_INVALID), a refused
 * style (RORIRAVEDEV_ERROR_STYLE), words that do not fit the field
 * (RORIRAVEDEV_ERROR_NO_FIT) or a block that could not be allocated
 * (RORIRAVEDEV_ERROR_NO_MEMORY). */
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateDecimalToChequeLines(
    const char *amount, roriravedev_uint places, const char *style);
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL TranslateDecimalToChequeLinesUnicode(
    const roriravedev_utf16 *amount, roriravedev_uint places, const roriravedev_utf16 *style);

/* Why the same arguments would be refused, in plain English for the host's
 * user ("amount: 3 decimals for 2 places", "style: \"fill\" needs
 * \"width\""), or the empty text when the call would succeed: 8-bit text
 * (ordinal 8) or UTF-16 (ordinal 9), blocks as above. A null handle means
 * that the block could not be allocated, nothing else. */
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL ExplainChequeLines(
    const char *amount, roriravedev_uint places, const char *style);
RORIRAVEDEV_API roriravedev_block RORIRAVEDEV_CALL ExplainChequeLinesUnicode(
    const roriravedev_utf16 *amount, roriravedev_uint places, const roriravedev_utf16 *style);

/* The types of the cheque-line exports, for a host that finds them at run
 * time. */
typedef roriravedev_block(RORIRAVEDEV_CALL *roriravedev_cheque_function)(
    const char *amount, roriravedev_uint places, const char *style);
typedef roriravedev_block(RORIRAVEDEV_CALL *roriravedev_cheque_unicode_function)(
    const roriravedev_utf16 *amount, roriravedev_uint places, const roriravedev_utf16 *style);

/* Why a cheque-line export returned null, beside the two above: the style
 * is refused (Windows ERROR_INVALID_DATA, 13; Linux EBADMSG), or the words
 * do not fit the field's lines (ERROR_INSUFFICIENT_BUFFER, 122; ERANGE). */
#ifdef _WIN32
#define RORIRAVEDEV_ERROR_STYLE ERROR_INVALID_DATA
#define RORIRAVEDEV_ERROR_NO_FIT ERROR_INSUFFICIENT_BUFFER
#else
#define RORIRAVEDEV_ERROR_STYLE EBADMSG
#define RORIRAVEDEV_ERROR_NO_FIT ERANGE
#endif

/* The loaded library's version ("1.3.0"), ASCII in static storage: never
 * free it. */
RORIRAVEDEV_API const char *RORIRAVEDEV_CALL RoriravedevVersion(void);

#ifndef _WIN32
/* Global memory, as on Windows: a handle is not the block's address; lock it
 * to get the address. */
RORIRAVEDEV_API roriravedev_block GlobalAlloc(roriravedev_uint flags, size_t bytes);
RORIRAVEDEV_API void *GlobalLock(roriravedev_block block);
RORIRAVEDEV_API roriravedev_bool GlobalUnlock(roriravedev_block block);
RORIRAVEDEV_API roriravedev_block GlobalFree(roriravedev_block block);
RORIRAVEDEV_API size_t GlobalSize(roriravedev_block block);
RORIRAVEDEV_API roriravedev_uint GlobalFlags(roriravedev_block block);

/* The same calls under the library's own names, for a host that has a
 * GlobalLock, GlobalFree and the like of its own (a shim of a Windows port):
 * they reach the library's blocks whatever the host's own names do. */
RORIRAVEDEV_API void *RoriravedevGlobalLock(roriravedev_block block);
RORIRAVEDEV_API roriravedev_bool RoriravedevGlobalUnlock(roriravedev_block block);
RORIRAVEDEV_API roriravedev_block RoriravedevGlobalFree(roriravedev_block block);
RORIRAVEDEV_API size_t RoriravedevGlobalSize(roriravedev_block block);
RORIRAVEDEV_API roriravedev_uint RoriravedevGlobalFlags(roriravedev_block block);
#endif

/* The sentence in the caller's buffer, as snprintf gives a text: it calls
 * the export, copies at most size - 1 units of the sentence into buffer
 * (bytes for roriravedev_words, UTF-16 units for roriravedev_words_unicode)
 * and terminates it whenever size > 0, then frees the block. It returns the
 * length of the whole sentence in units, its terminator not counted: a
 * result of size or more means that the buffer held only the start. With
 * size 0 nothing is written and buffer may be null, which asks for the
 * length alone. It returns -1, with an empty text in buffer, when the export
 * returns null (the block could not be allocated: memory pressure, or the
 * system's limit on live movable blocks) or its block cannot be locked.
 * Defined here, inline: the library exports no such function. */
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 199901L)
#define RORIRAVEDEV_INLINE static inline
#else
#define RORIRAVEDEV_INLINE static __inline
#endif

/* A cast that C++ compilers take without an old-style-cast warning. */
#ifdef __cplusplus
#define RORIRAVEDEV_CAST(type, value) static_cast<type>(value)
#else
#define RORIRAVEDEV_CAST(type, value) ((type)(value))
#endif

/* The null pointer: nullptr in C++11 and later, where a compiler may warn of
 * any other (clang++'s -Wzero-as-null-pointer-constant warns of NULL too),
 * and NULL in C and C++98/03 (where g++ warns of a literal 0, not of its
 * NULL). */
#if defined(__cplusplus) && __cplusplus >= 201103L
#define RORIRAVEDEV_NULL nullptr
#else
#define RORIRAVEDEV_NULL NULL
#endif

#ifdef _WIN32
/* On Windows the library's names are kernel32's calls themselves, so that
 * one source builds on both systems. */
RORIRAVEDEV_INLINE void *RoriravedevGlobalLock(roriravedev_block block)
{
    return GlobalLock(block);
}
RORIRAVEDEV_INLINE roriravedev_bool RoriravedevGlobalUnlock(roriravedev_block block)
{
    return GlobalUnlock(block);
}
RORIRAVEDEV_INLINE roriravedev_block RoriravedevGlobalFree(roriravedev_block block)
{
    return GlobalFree(block);
}
RORIRAVEDEV_INLINE size_t RoriravedevGlobalSize(roriravedev_block block)
{
    return GlobalSize(block);
}
RORIRAVEDEV_INLINE roriravedev_uint RoriravedevGlobalFlags(roriravedev_block block)
{
    return GlobalFlags(block);
}
#endif

/* What both share: the text of block, of units of unit_size bytes, copied
 * into buffer as above; the block is freed. */
RORIRAVEDEV_INLINE int roriravedev_copy_block_text(roriravedev_block block, void *buffer,
                                                   size_t size, size_t unit_size)
{
    const unsigned char *text;
    unsigned char *out = RORIRAVEDEV_CAST(unsigned char *, buffer);
    size_t length = 0, copied, i;
    int is_zero;

    if (size > 0)
        memset(out, 0, unit_size);
    if (block == RORIRAVEDEV_NULL)
        return -1;
    text = RORIRAVEDEV_CAST(const unsigned char *, RoriravedevGlobalLock(block));
    if (text == RORIRAVEDEV_NULL) {
        RoriravedevGlobalFree(block);
        return -1;
    }
    for (;; length++) {
        is_zero = 1;
        for (i = 0; i < unit_size; i++)
            is_zero &= text[length * unit_size + i] == 0;
        if (is_zero)
            break;
    }
    if (size > 0) {
        copied = length < size ? length : size - 1;
        memcpy(out, text, copied * unit_size);
        memset(out + copied * unit_size, 0, unit_size);
    }
    RoriravedevGlobalUnlock(block);
    RoriravedevGlobalFree(block);
    return RORIRAVEDEV_CAST(int, length);
}

RORIRAVEDEV_INLINE int roriravedev_words(double value, roriravedev_uint places, char *buffer,
                                         size_t size)
{
    return roriravedev_copy_block_text(TranslateNumberToWords(value, places, 0), buffer, size, 1);
}

RORIRAVEDEV_INLINE int roriravedev_words_unicode(double value, roriravedev_uint places,
                                                 roriravedev_utf16 *buffer, size_t size)
{
    return roriravedev_copy_block_text(TranslateNumberToWordsUnicode(value, places, 0), buffer,
                                       size, sizeof(roriravedev_utf16));
}

/* The same for the decimal exports: -1 also when the amount is refused (the
 * error value says why). */
RORIRAVEDEV_INLINE int roriravedev_decimal_words(const char *amount, roriravedev_uint places,
                                                 char *buffer, size_t size)
{
    return roriravedev_copy_block_text(TranslateDecimalToWords(amount, places, 0), buffer, size, 1);
}

RORIRAVEDEV_INLINE int roriravedev_decimal_words_unicode(const roriravedev_utf16 *amount,
                                                         roriravedev_uint places,
                                                         roriravedev_utf16 *buffer, size_t size)
{
    return roriravedev_copy_block_text(TranslateDecimalToWordsUnicode(amount, places, 0), buffer,
                                       size, sizeof(roriravedev_utf16));
}

/* The same for the cheque lines: -1 also when the call is refused (the
 * error value says which argument is at fault, ExplainChequeLines why). */
RORIRAVEDEV_INLINE int roriravedev_cheque_lines(const char *amount, roriravedev_uint places,
                                                const char *style, char *buffer, size_t size)
{
    return roriravedev_copy_block_text(TranslateDecimalToChequeLines(amount, places, style),
                                       buffer, size, 1);
}

RORIRAVEDEV_INLINE int roriravedev_cheque_lines_unicode(const roriravedev_utf16 *amount,
                                                        roriravedev_uint places,
                                                        const roriravedev_utf16 *style,
                                                        roriravedev_utf16 *buffer, size_t size)
{
    return roriravedev_copy_block_text(TranslateDecimalToChequeLinesUnicode(amount, places, style),
                                       buffer, size, sizeof(roriravedev_utf16));
}

/* Nonzero when the loaded library serves a host built with this header: its
 * major version is this header's and its minor version at least this
 * header's. */
RORIRAVEDEV_INLINE int roriravedev_version_compatible(void)
{
    const char *version = RoriravedevVersion();
    unsigned long major = 0, minor = 0;

    for (; *version >= '0' && *version <= '9'; version++)
        major = major * 10 + RORIRAVEDEV_CAST(unsigned long, *version - '0');
    if (*version != '.')
        return 0;
    for (version++; *version >= '0' && *version <= '9'; version++)
        minor = minor * 10 + RORIRAVEDEV_CAST(unsigned long, *version - '0');
    return major == RORIRAVEDEV_VERSION_MAJOR && minor >= RORIRAVEDEV_VERSION_MINOR;
}

#ifdef __cplusplus
}
#endif

#endif
