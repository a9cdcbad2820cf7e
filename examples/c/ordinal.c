/* ordinal.c: like amount.c, with roriravedev.dll loaded at run time and its
 * exports called by ordinal: 1 is TranslateNumberToWords, 2 is
 * TranslateNumberToWordsUnicode. No import library is needed.
 *
 * Build it from the folder of the unpacked package, into bin\ beside the DLL
 * (LoadLibrary looks first in the program's own folder):
 *   mingw-w64: i686-w64-mingw32-gcc examples/c/ordinal.c -o bin/ordinal.exe
 *   MSVC:      cl examples\c\ordinal.c /Febin\ordinal.exe
 */
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

typedef HGLOBAL(WINAPI *TranslateFunction)(double value, UINT places, UINT reserved);

static TranslateFunction find_export(HMODULE library, WORD ordinal)
{
    return (TranslateFunction)(void (*)(void))GetProcAddress(library, MAKEINTRESOURCEA(ordinal));
}

/* Prints the text of a result block and frees the block. Returns 0 when
 * there was no text: the library could not allocate it. */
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

int main(int argc, char **argv)
{
    HMODULE library = LoadLibraryA("roriravedev.dll");
    TranslateFunction narrow, wide;
    int i;

    if (library == NULL) {
        /* 126: not found beside the program, in the current folder or on the PATH. */
        fprintf(stderr, "ordinal: cannot load roriravedev.dll (error %lu)\n", GetLastError());
        return 1;
    }
    narrow = find_export(library, 1);
    wide = find_export(library, 2);
    if (narrow == NULL || wide == NULL) {
        fputs("ordinal: roriravedev.dll lacks its exports\n", stderr);
        return 1;
    }
    for (i = 1; i < argc; i++) {
        double amount = atof(argv[i]);
        if (!print_block(narrow(amount, 2, 0), 0) || !print_block(wide(amount, 2, 0), 1)) {
            fputs("ordinal: out of memory\n", stderr);
            return 1;
        }
    }
    FreeLibrary(library);
    return 0;
}
