// Roriravedev.cs: roriravedev from C#. Roriravedev.AmountInWords(1234.56m) is
// "one thousand two hundred thirty-four and 56 / 100", and
// Roriravedev.ChequeLines(1234.56m, 2,
//     "width=30,40;fill=*;fraction=slash;unit=dollar/dollars;case=first")
// the two lines of a cheque's field, { "One thousand two hundred******",
// "thirty-four and 56/100 dollars**********" } (the style's keys are in
// roriravedev.h, "The cheque line"; "and=british" and "groups=indian" write
// the numbers as British and Indian cheques do: ChequeLines(10500000m, 0,
// "groups=indian") is { "one crore five lakh" }).
//
// Spell the figures that you print. Which path each type takes:
//   decimal, and every integer type (int, long, ulong and those that
//   convert to them): the decimal exports, as the invariant-culture text
//   ("1234.56", "12"), whose words are read from its own digits, exactly;
//   AmountInWords(12) is "twelve and xx / 100". ChequeLines takes a decimal
//   alone.
//   double (and float): AmountInWordsOfDouble, the double exports, which
//   spell its binary value by their own rounding:
//   AmountInWordsOfDouble(1.005) is "one and xx / 100". AmountInWords(double)
//   does the same but is obsolete, so that a double literal written where a
//   decimal was meant (AmountInWords(0.995) for 0.995m) draws a warning.
// The library refuses a decimal with more non-zero decimals than places
// (ArgumentException; ChequeLinesException for ChequeLines): round it first,
// by your own rule, as you round the figures that you print
// (Math.Round(amount, 2, MidpointRounding.AwayFromZero)).
//
// On Windows (.NET or .NET Framework 4 and later) the global memory calls
// are kernel32.dll's. Put the DLL of each width in a folder of its own
// beside the program:
//   x64\roriravedev.dll   the win64 package's, for a 64-bit process
//   x86\roriravedev.dll   the win32 package's, for a 32-bit one
// The first call loads the one of the process's width
// (Environment.Is64BitProcess), so an AnyCPU program, which runs as 64-bit
// on 64-bit Windows and as 32-bit elsewhere or with "Prefer 32-bit", runs
// either way. (A roriravedev.dll beside the program itself is taken when
// the folder of the width holds none.) A DLL of the other width is
// reported as such, by a BadImageFormatException that names both folders;
// none at all by a DllNotFoundException. Build it:
//   csc Roriravedev.cs Cheque.cs
// That build cannot run here: the library's tests have no Windows .NET.
//
// On Linux (mono, or .NET) the library itself exports GlobalLock,
// GlobalUnlock and GlobalFree; define RORIRAVEDEV_LINUX to import them from
// it, and let the loader find libroriravedev.so (LD_LIBRARY_PATH, or beside
// the program). From the folder of the unpacked package, with mono:
//   mcs -define:RORIRAVEDEV_LINUX examples/csharp/Roriravedev.cs examples/csharp/Cheque.cs -out:cheque.exe
//   LD_LIBRARY_PATH=lib mono cheque.exe 1234.56
using System;
using System.Globalization;
using System.IO;
using System.Runtime.InteropServices;

public static class Roriravedev
{
#if RORIRAVEDEV_LINUX
    private const string Library = "roriravedev";  // libroriravedev.so
    private const string Memory = Library;
    // The error value of a decimal export that refused the amount: errno's
    // EINVAL, which Marshal.GetLastWin32Error gives on Linux; with no block,
    // any other is that of no memory (ENOMEM).
    public const int ErrorInvalid = 22;
#else
    private const string Library = "roriravedev.dll";
    private const string Memory = "kernel32.dll";
    // The same as GetLastError gives it: ERROR_INVALID_PARAMETER (and
    // ERROR_NOT_ENOUGH_MEMORY for no memory).
    public const int ErrorInvalid = 87;
#endif
    // The cheque-line exports' error values for a refused style and for
    // words that do not fit the field's lines: EBADMSG and ERANGE on Linux,
    // ERROR_INVALID_DATA and ERROR_INSUFFICIENT_BUFFER on Windows. A refused
    // amount or places is ErrorInvalid.
#if RORIRAVEDEV_LINUX
    public const int ErrorStyle = 74;
    public const int ErrorNoFit = 34;
#else
    public const int ErrorStyle = 13;
    public const int ErrorNoFit = 122;
#endif
    // The header's limits (RORIRAVEDEV_MAX_PLACES, RORIRAVEDEV_MAX_WHOLE_DIGITS):
    // the decimal exports take places from 0 to MaxPlaces and at most
    // MaxWholeDigits digits before the point, leading zeros not counted.
    public const uint MaxPlaces = 10;
    public const int MaxWholeDigits = 39;

    // The exports, each called through the functions below, which load the
    // library first.
    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    private static extern IntPtr TranslateNumberToWordsUnicode(double value, uint places, uint reserved);

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    private static extern IntPtr TranslateNumberToWords(double value, uint places, uint reserved);

    // SetLastError keeps the call's error value for Marshal.GetLastWin32Error.
    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true,
               CharSet = CharSet.Unicode, SetLastError = true)]
    private static extern IntPtr TranslateDecimalToWordsUnicode(string amount, uint places, uint reserved);

    // No best-fit mapping: a character that the ANSI code page lacks must
    // not become a digit.
    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true,
               CharSet = CharSet.Ansi, SetLastError = true, BestFitMapping = false,
               ThrowOnUnmappableChar = true)]
    private static extern IntPtr TranslateDecimalToWords(string amount, uint places, uint reserved);

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true)]
    private static extern IntPtr RoriravedevVersion();

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true,
               CharSet = CharSet.Unicode, SetLastError = true)]
    private static extern IntPtr TranslateDecimalToChequeLinesUnicode(string amount, uint places,
                                                                      string style);

    [DllImport(Library, CallingConvention = CallingConvention.StdCall, ExactSpelling = true,
               CharSet = CharSet.Unicode)]
    private static extern IntPtr ExplainChequeLinesUnicode(string amount, uint places, string style);

    [DllImport(Memory, ExactSpelling = true)]
    private static extern IntPtr GlobalLock(IntPtr block);

    [DllImport(Memory, ExactSpelling = true)]
    [return: MarshalAs(UnmanagedType.Bool)]
    private static extern bool GlobalUnlock(IntPtr block);

    [DllImport(Memory, ExactSpelling = true)]
    private static extern IntPtr GlobalFree(IntPtr block);

#if !RORIRAVEDEV_LINUX
    [DllImport(Memory, ExactSpelling = true, CharSet = CharSet.Unicode, SetLastError = true)]
    private static extern IntPtr LoadLibraryW(string path);

    // LoadLibraryW's error for a DLL of the other width.
    private const int ErrorBadExeFormat = 193;
    private const string Layout =
        "the win32 DLL goes in x86\\roriravedev.dll and the win64 DLL in x64\\roriravedev.dll, beside the program";

    private static readonly object LoadLock = new object();
    private static volatile bool loaded;
#endif

    // Loads roriravedev.dll of this process's width, once, before the first
    // call of an export: from x64\ (a 64-bit process) or x86\ (a 32-bit one)
    // beside the program, or, when that folder holds none, from beside the
    // program itself; the exports' DllImport then finds the loaded module by
    // its name. On Linux the system's loader finds the library (above).
    private static void Load()
    {
#if !RORIRAVEDEV_LINUX
        if (loaded)
            return;
        lock (LoadLock)
        {
            if (loaded)
                return;
            string program = AppDomain.CurrentDomain.BaseDirectory;
            string width = Path.Combine(program, Environment.Is64BitProcess ? "x64" : "x86");
            string path = Path.Combine(width, Library);
            if (!File.Exists(path))
                path = Path.Combine(program, Library);
            if (!File.Exists(path))
                throw new DllNotFoundException(
                    Library + " is neither in " + width + " nor in " + program + " (" + Layout + ")");
            if (LoadLibraryW(path) == IntPtr.Zero)
            {
                int error = Marshal.GetLastWin32Error();
                if (error == ErrorBadExeFormat)
                    throw new BadImageFormatException(
                        path + " is the DLL of the other width, and this process is " +
                        (Environment.Is64BitProcess ? "64" : "32") + "-bit (" + Layout + ")", path);
                throw new DllNotFoundException("cannot load " + path + " (error " + error + ")");
            }
            loaded = true;
        }
#endif
    }

    /// <summary>The loaded library's version, "major.minor.patch".</summary>
    public static string LibraryVersion()
    {
        Load();
        return Marshal.PtrToStringAnsi(RoriravedevVersion());
    }

    /// <summary>The double in words, by its binary value and the double
    /// export's rounding, through the UTF-16 export.</summary>
    public static string AmountInWordsOfDouble(double amount, uint places = 2)
    {
        Load();
        return TakeText(TranslateNumberToWordsUnicode(amount, places, 0), Marshal.PtrToStringUni);
    }

    /// <summary>The double in words, through the ANSI export (plain ASCII).</summary>
    public static string AmountInWordsAnsiOfDouble(double amount, uint places = 2)
    {
        Load();
        return TakeText(TranslateNumberToWords(amount, places, 0), Marshal.PtrToStringAnsi);
    }

    private const string DoublePath =
        "a double is spelled by its binary value (AmountInWords(1.005) is \"one and xx / 100\"): " +
        "pass a decimal (1.005m) for the figures that you print, or call ";

    /// <summary>AmountInWordsOfDouble, under the name of the decimal path.</summary>
    [Obsolete(DoublePath + "AmountInWordsOfDouble")]
    public static string AmountInWords(double amount, uint places = 2)
    {
        return AmountInWordsOfDouble(amount, places);
    }

    /// <summary>AmountInWordsAnsiOfDouble, under the name of the decimal path.</summary>
    [Obsolete(DoublePath + "AmountInWordsAnsiOfDouble")]
    public static string AmountInWordsAnsi(double amount, uint places = 2)
    {
        return AmountInWordsAnsiOfDouble(amount, places);
    }

    /// <summary>A whole amount in words from its digits, through the UTF-16
    /// decimal export: every signed integer type comes here.</summary>
    public static string AmountInWords(long amount, uint places = 2)
    {
        return AmountInWords((decimal)amount, places);
    }

    /// <summary>The same for a ulong.</summary>
    public static string AmountInWords(ulong amount, uint places = 2)
    {
        return AmountInWords((decimal)amount, places);
    }

    /// <summary>A whole amount in words through the ANSI decimal export.</summary>
    public static string AmountInWordsAnsi(long amount, uint places = 2)
    {
        return AmountInWordsAnsi((decimal)amount, places);
    }

    /// <summary>The same for a ulong.</summary>
    public static string AmountInWordsAnsi(ulong amount, uint places = 2)
    {
        return AmountInWordsAnsi((decimal)amount, places);
    }

    /// <summary>The amount in words from its own digits, through the UTF-16
    /// decimal export.</summary>
    public static string AmountInWords(decimal amount, uint places = 2)
    {
        Load();
        string text = amount.ToString(CultureInfo.InvariantCulture);
        return TakeDecimalText(TranslateDecimalToWordsUnicode(text, places, 0), text, places,
                               Marshal.PtrToStringUni);
    }

    /// <summary>The amount in words from its own digits, through the ANSI
    /// decimal export (plain ASCII).</summary>
    public static string AmountInWordsAnsi(decimal amount, uint places = 2)
    {
        Load();
        string text = amount.ToString(CultureInfo.InvariantCulture);
        return TakeDecimalText(TranslateDecimalToWords(text, places, 0), text, places,
                               Marshal.PtrToStringAnsi);
    }

    /// <summary>The lines of a cheque's legal amount, from the amount's own
    /// digits and a style (roriravedev.h, "The cheque line"; "" for the
    /// decimal export's sentence), through the UTF-16 cheque-line export:
    /// one string for each line of the style's field. A refusal throws
    /// ChequeLinesException, whose Message is the library's explanation and
    /// Fault the argument at fault.</summary>
    public static string[] ChequeLines(decimal amount, uint places = 2, string style = "")
    {
        if (style == null)
            style = "";
        if (style.IndexOf('\0') >= 0)
            throw new ArgumentException("the style holds a NUL, where the library would stop reading it",
                                        "style");
        Load();
        string text = amount.ToString(CultureInfo.InvariantCulture);
        IntPtr block = TranslateDecimalToChequeLinesUnicode(text, places, style);
        if (block == IntPtr.Zero)
        {
            int error = Marshal.GetLastWin32Error();
            ChequeLinesFault fault;
            if (error == ErrorInvalid)
                fault = ChequeLinesFault.Amount;
            else if (error == ErrorStyle)
                fault = ChequeLinesFault.Style;
            else if (error == ErrorNoFit)
                fault = ChequeLinesFault.Fit;
            else
                throw new OutOfMemoryException("roriravedev could not allocate the cheque's lines");
            string why = TakeText(ExplainChequeLinesUnicode(text, places, style), Marshal.PtrToStringUni);
            throw new ChequeLinesException(fault, why.Length > 0 ? why : "refused (error " + error + ")");
        }
        return TakeText(block, Marshal.PtrToStringUni).Split(new[] { "\r\n" }, StringSplitOptions.None);
    }

    // The text of a decimal export's block; no block is the library's refusal
    // of the amount (ArgumentException) or a block that it could not allocate.
    private static string TakeDecimalText(IntPtr block, string amount, uint places,
                                          Func<IntPtr, string> read)
    {
        if (block == IntPtr.Zero)
        {
            int error = Marshal.GetLastWin32Error();
            if (error == ErrorInvalid)
                throw new ArgumentException(
                    "roriravedev refused the amount " + amount + " for " + places +
                    " places (error " + error + ")");
        }
        return TakeText(block, read);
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

/// <summary>What the library refused a cheque line for, as its error value
/// and its explanation's first word say: the amount or the places
/// ("amount: ..."), the style ("style: ..."), or words that do not fit the
/// field's lines ("fit: ...").</summary>
public enum ChequeLinesFault
{
    Amount,
    Style,
    Fit,
}

/// <summary>A cheque line that the library refused: Message is its
/// explanation ("fit: the words need more than the field's 2 lines").</summary>
public class ChequeLinesException : ArgumentException
{
    public ChequeLinesException(ChequeLinesFault fault, string explanation) : base(explanation)
    {
        Fault = fault;
    }

    public ChequeLinesFault Fault { get; private set; }
}
