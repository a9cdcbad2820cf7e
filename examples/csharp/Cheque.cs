// Cheque.cs: prints each amount of the command line in words, with two
// decimal places, through the ANSI export and then the UTF-16 export. Built
// with Roriravedev.cs; see there for the commands.
using System;
using System.Globalization;

public static class Cheque
{
    public static int Main(string[] args)
    {
        foreach (string argument in args)
        {
            double amount = double.Parse(argument, CultureInfo.InvariantCulture);
            Console.WriteLine(Roriravedev.AmountInWordsAnsi(amount));
            Console.WriteLine(Roriravedev.AmountInWords(amount));
        }
        return 0;
    }
}
