/* amount.c: prints each amount of the command line in words, with two
 * decimal places, first as ANSI text, then as UTF-16 text. It reads each
 * amount as whole cents, as a program keeps money, and spells the figures
 * that it would print for them ("%lld.%02lld") through the decimal exports,
 * whose words are read from those digits; after --double it reads each as a
 * double, through the double exports, which spell its binary value by their
 * own rounding. An amount that it cannot read ends it with status 2. The
 * header's roriravedev_decimal_words, roriravedev_words and their UTF-16
 * forms copy each sentence into a buffer of this program's own and free the
 * library's block.
 *
 * Build it from the folder of the unpacked package. On Windows the program
 * goes into bin\, beside roriravedev.dll, which it needs to start:
 *   win64, mingw-w64: x86_64-w64-mingw32-gcc examples/c/amount.c -Iinclude -Llib -lroriravedev -o bin/amount.exe
 *   win32, mingw-w64: i686-w64-mingw32-gcc examples/c/amount.c -Iinclude -Llib -lroriravedev -o bin/amount.exe
 *   MSVC:             cl examples\c\amount.c /Iinclude lib\roriravedev.lib /Febin\amount.exe
 * (MSVC's x64 tools with the win64 package, its x86 tools with the win32 one.)
 * On Linux the run path leads the program to lib/libroriravedev.so.1:
 *   Linux:     cc examples/c/amount.c -Iinclude -Llib -lroriravedev -Wl,-rpath,"$PWD/lib" -o amount
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "roriravedev.h"

/* Most sentences fit in ROOM characters; a longer one (an amount of many
 * groups) gets a buffer of its own size. */
#define ROOM 128
/* The most digits of whole units that a long long of cents holds here, and
 * room for the figures of any such amount: sign, digits, point, cents. */
#define MAX_UNIT_DIGITS 16
#define FIGURES (MAX_UNIT_DIGITS + 5)

/* An amount as the program has it: the figures of its cents, or, with
 * --double, a double (figures NULL). */
struct amount {
    const char *figures;
    double value;
};

/* Reads an amount of at most two decimals ("-1234.5", "0.05", "5") into
 * whole cents. Returns 0 for anything else, or for more than
 * MAX_UNIT_DIGITS digits before the point. */
static int read_cents(const char *text, long long *cents)
{
    const char *p = text + (*text == '-');
    long long value = 0;
    int digits = 0, decimals = 0;

    for (; *p >= '0' && *p <= '9'; p++, digits++) {
        if (digits == MAX_UNIT_DIGITS)
            return 0;
        value = value * 10 + (*p - '0');
    }
    if (*p == '.')
        for (p++; *p >= '0' && *p <= '9'; p++, decimals++) {
            if (decimals == 2)
                return 0;
            value = value * 10 + (*p - '0');
        }
    if (digits == 0 || *p != '\0')
        return 0;
    for (; decimals < 2; decimals++)
        value *= 10;
    *cents = *text == '-' ? -value : value;
    return 1;
}

/* The figures of an amount of cents, as the program would print them:
 * "-1234.50"; zero has no sign. */
static void cents_figures(long long cents, char figures[FIGURES])
{
    long long units = llabs(cents);
    sprintf(figures, "%s%lld.%02lld", cents < 0 ? "-" : "", units / 100, units % 100);
}

/* Reads the whole text as a double, of decimal digits with a sign, a point
 * and an exponent, to a value that a double holds. strtod alone takes more,
 * and what it takes depends on the C library: glibc's, mingw-w64's and the
 * UCRT's read "nan", "inf" and "0x10", msvcrt.dll's none of them; all skip
 * leading spaces. */
static int read_double(const char *text, double *value)
{
    char *end;

    if (text[strspn(text, "+-.0123456789eE")] != '\0')
        return 0;
    *value = strtod(text, &end);
    return end != text && *end == '\0' && isfinite(*value);
}

/* The sentence of the amount through an ANSI export, as the header's
 * helpers give it. */
static int ansi_words(const struct amount *amount, char *buffer, size_t size)
{
    if (amount->figures == NULL)
        return roriravedev_words(amount->value, 2, buffer, size);
    return roriravedev_decimal_words(amount->figures, 2, buffer, size);
}

/* The same through a UTF-16 export. */
static int unicode_words(const struct amount *amount, roriravedev_utf16 *buffer, size_t size)
{
    roriravedev_utf16 figures[FIGURES];
    size_t k = 0;

    if (amount->figures == NULL)
        return roriravedev_words_unicode(amount->value, 2, buffer, size);
    /* The figures are ASCII: each character is one UTF-16 unit. */
    do
        figures[k] = (roriravedev_utf16)amount->figures[k];
    while (amount->figures[k++] != '\0');
    return roriravedev_decimal_words_unicode(figures, 2, buffer, size);
}

/* Prints the sentence of an ANSI export: into the buffer on the stack, and
 * when the length it returns shows that it did not fit, once more into one
 * just large enough. Returns 0 when there was no sentence. */
static int print_ansi(const struct amount *amount)
{
    char room[ROOM];
    char *text = room;
    int length = ansi_words(amount, room, ROOM);

    if (length >= ROOM) {
        text = malloc((size_t)length + 1);
        if (text == NULL)
            return 0;
        length = ansi_words(amount, text, (size_t)length + 1);
    }
    if (length >= 0)
        puts(text);
    if (text != room)
        free(text);
    return length >= 0;
}

/* Prints the sentence of a UTF-16 export: asks for its length first (a
 * size of 0), then copies it into a buffer of that size. */
static int print_unicode(const struct amount *amount)
{
    roriravedev_utf16 *text;
    int length = unicode_words(amount, NULL, 0), k;

    if (length < 0)
        return 0;
    text = malloc(((size_t)length + 1) * sizeof *text);
    if (text == NULL)
        return 0;
    length = unicode_words(amount, text, (size_t)length + 1);
    /* The sentence is ASCII: each UTF-16 unit is one character. */
    for (k = 0; k < length; k++)
        putchar((char)text[k]);
    if (length >= 0)
        putchar('\n');
    free(text);
    return length >= 0;
}

/* Why a decimal export gave no sentence: the library's error value, kept
 * where the system keeps it. */
static unsigned long library_error(void)
{
#ifdef _WIN32
    return GetLastError();
#else
    return (unsigned long)errno;
#endif
}

int main(int argc, char **argv)
{
    int as_double = argc > 1 && strcmp(argv[1], "--double") == 0, i;

    /* The library that was loaded must serve this header's calls. */
    if (!roriravedev_version_compatible()) {
        fprintf(stderr, "amount: roriravedev %s does not serve a program built for %s\n",
                RoriravedevVersion(), RORIRAVEDEV_VERSION_STRING);
        return 1;
    }
    for (i = 1 + as_double; i < argc; i++) {
        char figures[FIGURES];
        long long cents = 0;
        struct amount amount = {NULL, 0.0};

        if (as_double ? !read_double(argv[i], &amount.value) : !read_cents(argv[i], &cents)) {
            fprintf(stderr, "amount: not %s: %s\n",
                    as_double ? "a number" : "an amount of at most two decimals", argv[i]);
            return 2;
        }
        if (!as_double) {
            cents_figures(cents, figures);
            amount.figures = figures;
        }
        if (!print_ansi(&amount) || !print_unicode(&amount)) {
            /* The double exports set no error value: their one failure is
             * memory. The decimal exports say why, though figures made from
             * cents are always an amount. */
            unsigned long error = library_error();
            if (as_double || error == RORIRAVEDEV_ERROR_NO_MEMORY)
                fputs("amount: out of memory\n", stderr);
            else
                fprintf(stderr, "amount: %s refused (error %lu)\n", figures, error);
            return 1;
        }
    }
    return 0;
}
