/* amount.c: prints each amount of the command line in words, with two
 * decimal places, first as ANSI text, then as UTF-16 text. The header's
 * roriravedev_words and roriravedev_words_unicode copy each sentence into
 * a buffer of this program's own and free the library's block.
 *
 * Build it from the folder of the unpacked package. On Windows the program
 * goes into bin\, beside roriravedev.dll, which it needs to start:
 *   mingw-w64: i686-w64-mingw32-gcc examples/c/amount.c -Iinclude -Llib -lroriravedev -o bin/amount.exe
 *   MSVC:      cl examples\c\amount.c /Iinclude lib\roriravedev.lib /Febin\amount.exe
 * (x86_64-w64-mingw32-gcc, or MSVC's x64 tools, with the win64 package.)
 * On Linux the run path leads the program to lib/libroriravedev.so.1:
 *   Linux:     cc examples/c/amount.c -Iinclude -Llib -lroriravedev -Wl,-rpath,"$PWD/lib" -o amount
 */
#include <stdio.h>
#include <stdlib.h>

#include "roriravedev.h"

/* Most sentences fit in ROOM characters; a longer one (an amount of many
 * groups) gets a buffer of its own size. */
#define ROOM 128

/* Prints the sentence of the ANSI export: into the buffer on the stack, and
 * when the length it returns shows that it did not fit, once more into one
 * just large enough. Returns 0 when the library was out of memory. */
static int print_ansi(double amount)
{
    char room[ROOM];
    char *text = room;
    int length = roriravedev_words(amount, 2, room, ROOM);

    if (length >= ROOM) {
        text = malloc((size_t)length + 1);
        if (text == NULL)
            return 0;
        length = roriravedev_words(amount, 2, text, (size_t)length + 1);
    }
    if (length >= 0)
        puts(text);
    if (text != room)
        free(text);
    return length >= 0;
}

/* Prints the sentence of the UTF-16 export: asks for its length first (a
 * size of 0), then copies it into a buffer of that size. */
static int print_unicode(double amount)
{
    roriravedev_utf16 *text;
    int length = roriravedev_words_unicode(amount, 2, NULL, 0), k;

    if (length < 0)
        return 0;
    text = malloc(((size_t)length + 1) * sizeof *text);
    if (text == NULL)
        return 0;
    length = roriravedev_words_unicode(amount, 2, text, (size_t)length + 1);
    /* The sentence is ASCII: each UTF-16 unit is one character. */
    for (k = 0; k < length; k++)
        putchar((char)text[k]);
    if (length >= 0)
        putchar('\n');
    free(text);
    return length >= 0;
}

int main(int argc, char **argv)
{
    int i;

    for (i = 1; i < argc; i++) {
        double amount = atof(argv[i]);
        if (!print_ansi(amount) || !print_unicode(amount)) {
            fputs("amount: out of memory\n", stderr);
            return 1;
        }
    }
    return 0;
}
