/* cheque_line.c: prints the legal-amount line of a cheque, the amount in
 * words laid into the lines of the form's field, as the header's section
 * "The cheque line" states it:
 *   cheque_line AMOUNT [PLACES [STYLE]]
 * AMOUNT is the figures that the cheque prints, as decimal text ("1234.56"),
 * passed as they are; PLACES their count of decimal places, 2 unless given;
 * STYLE the style's keys, DEFAULT_STYLE below unless given: a field of two
 * lines, of 50 and 60 characters, filled with "*", in which 1234.56 reads
 *   One thousand two hundred thirty-four and 56/100***
 *   dollars*****************************************************
 * An empty STYLE gives the decimal export's sentence. It prints each line of
 * the field as a line of its own. A call that the library refuses (the
 * amount, the places, the style, or words that do not fit the field) ends
 * it with status 2 and the library's explanation of why, from
 * ExplainChequeLines, on stderr ("fit: the words need more than the field's
 * 2 lines"); no memory ends it with status 1. The header's
 * roriravedev_cheque_lines copies the lines into a buffer of this program's
 * own and frees the library's block.
 *
 * It passes the command line's 8-bit text to the 8-bit exports, which count
 * one byte as one character: on Windows the text of the ANSI code page; on
 * Linux the library reads it as Latin-1, so that there a character outside
 * ASCII in a UTF-8 style counts as its bytes. A host of UTF-8 text passes
 * UTF-16 to TranslateDecimalToChequeLinesUnicode instead.
 *
 * Build it from the folder of the unpacked package. On Windows the program
 * goes into bin\, beside roriravedev.dll, which it needs to start:
 *   win64, mingw-w64: x86_64-w64-mingw32-gcc examples/c/cheque_line.c -Iinclude -Llib -lroriravedev -o bin/cheque_line.exe
 *   win32, mingw-w64: i686-w64-mingw32-gcc examples/c/cheque_line.c -Iinclude -Llib -lroriravedev -o bin/cheque_line.exe
 *   MSVC:             cl examples\c\cheque_line.c /Iinclude lib\roriravedev.lib /Febin\cheque_line.exe
 * (MSVC's x64 tools with the win64 package, its x86 tools with the win32 one.)
 * On Linux the run path leads the program to lib/libroriravedev.so.1:
 *   Linux:     cc examples/c/cheque_line.c -Iinclude -Llib -lroriravedev -Wl,-rpath,"$PWD/lib" -o cheque_line
 *   then:      ./cheque_line 1234.56
 */
#include <stdio.h>
#include <stdlib.h>

#include "roriravedev.h"

/* The style of a field of two lines, of 50 and 60 characters, padded with
 * "*" so that nothing can be written after the words: dollars and cents in
 * figures ("56/100"), the first word capitalised. */
#define DEFAULT_STYLE "unit=dollar/dollars;fraction=slash;case=first;width=50,60;fill=*"

/* Why the library returned no block: its error value, kept where the system
 * keeps it. Read it at once, before another call changes it. */
static unsigned long library_error(void)
{
#ifdef _WIN32
    return GetLastError();
#else
    return (unsigned long)errno;
#endif
}

/* Reads PLACES: decimal digits only, a count that a 32-bit unsigned integer
 * holds. */
static int read_places(const char *text, roriravedev_uint *places)
{
    unsigned long long value = 0;
    const char *p = text;

    for (; *p >= '0' && *p <= '9'; p++) {
        value = value * 10 + (unsigned long long)(*p - '0');
        if (value > 0xFFFFFFFFull)
            return 0;
    }
    if (p == text || *p != '\0')
        return 0;
    *places = (roriravedev_uint)value;
    return 1;
}

/* Prints the lines, each CR LF between two of them as the end of a line
 * (which the C library writes as the system's own). */
static void print_lines(const char *text)
{
    for (; *text != '\0'; text++)
        if (text[0] != '\r' || text[1] != '\n')
            putchar(*text);
    putchar('\n');
}

/* Tells why the library refused the call, in its own words. Returns the
 * program's status: 2, or 1 when there is no memory for the explanation. */
static int explain_refusal(const char *amount, roriravedev_uint places, const char *style,
                           unsigned long error)
{
    roriravedev_block block = ExplainChequeLines(amount, places, style);
    const char *why = block != NULL ? GlobalLock(block) : NULL;

    if (why == NULL) {
        GlobalFree(block);
        fputs("cheque_line: out of memory\n", stderr);
        return 1;
    }
    fprintf(stderr, "cheque_line: %s: %s (error %lu)\n", amount, *why != '\0' ? why : "refused",
            error);
    GlobalUnlock(block);
    GlobalFree(block);
    return 2;
}

int main(int argc, char **argv)
{
    const char *amount, *style = DEFAULT_STYLE;
    roriravedev_uint places = 2;
    char *lines;
    int length;

    /* The library that was loaded must serve this header's calls. */
    if (!roriravedev_version_compatible()) {
        fprintf(stderr, "cheque_line: roriravedev %s does not serve a program built for %s\n",
                RoriravedevVersion(), RORIRAVEDEV_VERSION_STRING);
        return 1;
    }
    if (argc < 2 || argc > 4 || (argc > 2 && !read_places(argv[2], &places))) {
        fputs("usage: cheque_line AMOUNT [PLACES [STYLE]]\n", stderr);
        return 2;
    }
    amount = argv[1];
    if (argc > 3)
        style = argv[3];

    /* The length of the lines first (a size of 0), then the lines into a
     * buffer of that size. */
    length = roriravedev_cheque_lines(amount, places, style, NULL, 0);
    if (length < 0) {
        unsigned long error = library_error();
        if (error == RORIRAVEDEV_ERROR_NO_MEMORY) {
            fputs("cheque_line: out of memory\n", stderr);
            return 1;
        }
        return explain_refusal(amount, places, style, error);
    }
    lines = malloc((size_t)length + 1);
    if (lines == NULL || roriravedev_cheque_lines(amount, places, style, lines,
                                                  (size_t)length + 1) != length) {
        free(lines);
        fputs("cheque_line: out of memory\n", stderr);
        return 1;
    }
    print_lines(lines);
    free(lines);
    return 0;
}
