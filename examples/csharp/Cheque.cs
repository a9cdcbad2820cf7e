// Cheque.cs: prints each amount of the command line in words, with two
// decimal places, through the ANSI export and then the UTF-16 export: read as
// a decimal, through the decimal exports, or, after --double, read as a
// double, through the double exports. --version prints the loaded library's
// version. An amount that is not a number, or that the library refuses, ends
// it with status 2. Built with Roriravedev.cs; see there for the commands.
using System;
using System.Globalization;

public static class Cheque
{
    public static int Main(string[] args)
    {
        if (args.Length == 1 && args[0] == "--version")
        {
            Console.WriteLine(Roriravedev.LibraryVersion());
            return 0;
        }
        bool asDouble = args.Length > 0 && args[0] == "--double";
        for (int i = asDouble ? 1 : 0; i < args.Length; i++)
        {
            string argument = args[i];
            try
            {
                if (asDouble)
                {
                    // Digits with an optional sign, point and exponent, in
                    // the invariant culture, and a finite value: the
                    // runtimes differ on "NaN", "nan", "Infinity" and on
                    // what overflows, and none of them is an amount.
                    double amount;
                    if (!double.TryParse(argument,
                                         NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint |
                                         NumberStyles.AllowExponent,
                                         CultureInfo.InvariantCulture, out amount) ||
                        double.IsNaN(amount) || double.IsInfinity(amount))
                        return NotANumber(argument);
                    Console.WriteLine(Roriravedev.AmountInWordsAnsiOfDouble(amount));
                    Console.WriteLine(Roriravedev.AmountInWordsOfDouble(amount));
                }
                else
                {
                    // Digits with an optional sign and point, in the invariant
                    // culture: no exponent, no thousands separators.
                    decimal amount;
                    if (!decimal.TryParse(argument,
                                          NumberStyles.AllowLeadingSign | NumberStyles.AllowDecimalPoint,
                                          CultureInfo.InvariantCulture, out amount))
                        return NotANumber(argument);
                    Console.WriteLine(Roriravedev.AmountInWordsAnsi(amount));
                    Console.WriteLine(Roriravedev.AmountInWords(amount));
                }
            }
            catch (ArgumentException refused)
            {
                Console.Error.WriteLine("cheque: " + argument + ": " + refused.Message);
                return 2;
            }
        }
        return 0;
    }

    private static int NotANumber(string argument)
    {
        Console.Error.WriteLine("cheque: not a number: " + argument);
        return 2;
    }
}
