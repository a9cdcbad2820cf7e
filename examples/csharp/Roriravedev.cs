// Roriravedev.cs: roriravedev from C#. Roriravedev.AmountInWords(1234.56) is
// "one thousand two hundred thirty-four and 56 / 100".
//
// On Windows (.NET or .NET Framework) the global memory calls are
// kernel32.dll's. Build for x86 to load the win32 DLL, or for x64 with the
// win64 DLL (an AnyCPU program runs as 64-bit on 64-bit Windows), and put
// roriravedev.dll beside the program:
//   csc -platform:x86 Roriravedev.cs Cheque.cs
// That build cannot run here: the library's tests have no Windows .NET.
//
// On Linux (mono, or .NET) the library itself exports GlobalLock,
// GlobalUnlock and GlobalFree; define RORIRAVEDEV_LINUX to import them from
// it, and let the loader find libroriravedev.so (LD_LIBRARY_PATH, or beside
// the program). From the folder of the unpacked package, with mono:
//   mcs -define:RORIRAVEDEV_LINUX examples/csharp/Roriravedev.cs examples/csharp/Cheque.cs -out:cheque.exe
//   LD_LIBRARY_PATH=lib mono cheque.exe 1234.56
using System;
using System.Runtime.InteropServices;

public static class Roriravedev
{
#if RORIRAVEDEV_LINUX
    private const string Library = "roriravedev";  // libroriravedev.so
    private const string Memory = Library;
#else
    private const string Library = "roriravedev.dll";
    private const string Memory = "kernel32.dll";
#endif

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern IntPtr TranslateNumberToWordsUnicode(double value, uint places, uint reserved);

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    public static extern IntPtr TranslateNumberToWords(double value, uint places, uint reserved);

    [DllImport(Memory, ExactSpelling = true)]
    private static extern IntPtr GlobalLock(IntPtr block);

    [DllImport(Memory, ExactSpelling = true)]
    [return: MarshalAs(UnmanagedType.Bool)]
    private static extern bool GlobalUnlock(IntPtr block);

    [DllImport(Memory, ExactSpelling = true)]
    private static extern IntPtr GlobalFree(IntPtr block);

    /// <summary>The amount in words, through the UTF-16 export.</summary>
    public static string AmountInWords(double amount, uint places = 2)
    {
        return TakeText(TranslateNumberToWordsUnicode(amount, places, 0), Marshal.PtrToStringUni);
    }

    /// <summary>The amount in words, through the ANSI export (plain ASCII).</summary>
    public static string AmountInWordsAnsi(double amount, uint places = 2)
    {
        return TakeText(TranslateNumberToWords(amount, places, 0), Marshal.PtrToStringAnsi);
    }

    // The text of a result block, read by read; the block is freed.
    private static string TakeText(IntPtr block, Func<IntPtr, string> read)
    {
        if (block == IntPtr.Zero)
            throw new OutOfMemoryException("roriravedev could not allocate the sentence");
        try
        {
            IntPtr text = GlobalLock(block);
            if (text == IntPtr.Zero)
                throw new OutOfMemoryException("roriravedev's result could not be locked");
            try
            {
                return read(text);
            }
            finally
            {
                GlobalUnlock(block);
            }
        }
        finally
        {
            GlobalFree(block);
        }
    }
}
