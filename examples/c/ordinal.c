/* ordinal.c: like amount.c, with roriravedev.dll loaded at run time and its
 * exports called by ordinal: 1 is TranslateNumberToWords, 2 is
 * TranslateNumberToWordsUnicode, 3 is TranslateDecimalToWords and 4 is
 * TranslateDecimalToWordsUnicode. No import library is needed. It passes
 * each amount of the command line as it is to the decimal exports, and
 * reports an amount that they refuse with their error value (status 2);
 * after --double it reads each as a double, for the double exports.
 *
 * Build it from the folder of the unpacked package, into bin\ beside the DLL
 * (LoadLibrary looks first in the program's own folder):
 *   win64, mingw-w64: x86_64-w64-mingw32-gcc examples/c/ordinal.c -o bin/ordinal.exe
 *   win32, mingw-w64: i686-w64-mingw32-gcc examples/c/ordinal.c -o bin/ordinal.exe
 *   MSVC:             cl examples\c\ordinal.c /Febin\ordinal.exe
 */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

typedef HGLOBAL(WINAPI *TranslateFunction)(double value, UINT places, UINT reserved);
typedef HGLOBAL(WINAPI *DecimalFunction)(const char *amount, UINT places, UINT reserved);
typedef HGLOBAL(WINAPI *DecimalUnicodeFunction)(const WCHAR *amount, UINT places, UINT reserved);

/* The export of an ordinal, or NULL; each is cast to its own type. */
typedef void (*Export)(void);

static Export find_export(HMODULE library, WORD ordinal)
{
    return (Export)GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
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

/* Prints the text of a result block and frees the block. Returns 0 when
 * there was no text. */
static int print_block(HGLOBAL block, int wide)
{
    const void *text;
    int printed = 0;

    if (block == NULL)
        return 0;
    text = GlobalLock(block);
    if (text != NULL) {
        if (wide)
            printf("%ls\n", (const wchar_t *)text);
        else
            printf("%s\n", (const char *)text);
        printed = 1;
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return printed;
}

/* The text as UTF-16, from the ANSI code page that the command line came
 * in; NULL when there is no memory for it. The caller frees it. */
static WCHAR *wide_text(const char *text)
{
    int units = MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
    WCHAR *wide = units > 0 ? malloc((size_t)units * sizeof *wide) : NULL;

    if (wide != NULL)
        MultiByteToWideChar(CP_ACP, 0, text, -1, wide, units);
    return wide;
}

/* Prints the sentences of the amount's text through the decimal exports.
 * Returns the program's status: 0, 2 when they refuse it, 1 when there is
 * no memory. */
static int print_decimal(Export narrow, Export wide, const char *amount)
{
    WCHAR *wide_amount;
    int printed;

    if (!print_block(((DecimalFunction)narrow)(amount, 2, 0), 0)) {
        /* Read at once: the next call of the system may change it. */
        DWORD error = GetLastError();
        if (error == ERROR_INVALID_PARAMETER) {
            fprintf(stderr, "ordinal: %s: refused for 2 places (error %lu)\n", amount, error);
            return 2;
        }
        return 1;
    }
    wide_amount = wide_text(amount);
    if (wide_amount == NULL)
        return 1;
    printed = print_block(((DecimalUnicodeFunction)wide)(wide_amount, 2, 0), 1);
    free(wide_amount);
    return printed ? 0 : 1;
}

int main(int argc, char **argv)
{
    HMODULE library = LoadLibraryA("roriravedev.dll");
    int as_double = argc > 1 && strcmp(argv[1], "--double") == 0, i;
    Export exports[4];
    WORD ordinal;

    if (library == NULL) {
        /* 126: not found beside the program, in the current folder or on the PATH. */
        fprintf(stderr, "ordinal: cannot load roriravedev.dll (error %lu)\n", GetLastError());
        return 1;
    }
    for (ordinal = 1; ordinal <= 4; ordinal++) {
        exports[ordinal - 1] = find_export(library, ordinal);
        if (exports[ordinal - 1] == NULL) {
            fprintf(stderr, "ordinal: roriravedev.dll lacks its export %u\n", ordinal);
            return 1;
        }
    }
    for (i = 1 + as_double; i < argc; i++) {
        int status = 1;

        if (as_double) {
            double amount;
            if (!read_double(argv[i], &amount)) {
                fprintf(stderr, "ordinal: not a number: %s\n", argv[i]);
                return 2;
            }
            if (print_block(((TranslateFunction)exports[0])(amount, 2, 0), 0) &&
                print_block(((TranslateFunction)exports[1])(amount, 2, 0), 1))
                status = 0;
        } else {
            status = print_decimal(exports[2], exports[3], argv[i]);
        }
        if (status == 1)
            fputs("ordinal: out of memory\n", stderr);
        if (status != 0)
            return status;
    }
    FreeLibrary(library);
    return 0;
}
