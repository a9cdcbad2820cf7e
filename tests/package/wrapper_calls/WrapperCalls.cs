// WrapperCalls.cs: calls Roriravedev.cs's functions as a host writes them,
// for host_tests.py, which builds it with the package's Roriravedev.cs.
//   lines: reads rows "AMOUNT<TAB>PLACES<TAB>STYLE" from standard input and
//     prints for each "lines" and its lines of ChequeLines(decimal), each
//     after a tab, or "refused", the exception's Fault and its Message.
//   words AMOUNT...: prints for each whole amount its words by each type
//     that holds it, "TYPE<TAB>words", through AmountInWords and
//     AmountInWordsAnsi ("TYPE ansi"): decimal, int, long and ulong, and
//     double through AmountInWordsOfDouble; and the obsolete
//     AmountInWords(double) of 0.995, whose warning the build shows.
using System;
using System.Globalization;

public static class WrapperCalls
{
    public static int Main(string[] args)
    {
        if (args.Length == 1 && args[0] == "lines")
        {
            string row;
            while ((row = Console.ReadLine()) != null)
            {
                string[] fields = row.Split('\t');
                decimal amount = decimal.Parse(fields[0], NumberStyles.AllowLeadingSign |
                                               NumberStyles.AllowDecimalPoint, CultureInfo.InvariantCulture);
                try
                {
                    Console.WriteLine("lines\t" + string.Join("\t", Roriravedev.ChequeLines(
                        amount, uint.Parse(fields[1], CultureInfo.InvariantCulture), fields[2])));
                }
                catch (ChequeLinesException refused)
                {
                    Console.WriteLine("refused\t" + refused.Fault + "\t" + refused.Message);
                }
            }
            return 0;
        }
        if (args.Length > 0 && args[0] == "words")
        {
            for (int i = 1; i < args.Length; i++)
            {
                string text = args[i];
                Show("decimal", Roriravedev.AmountInWords(decimal.Parse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture)),
                     Roriravedev.AmountInWordsAnsi(decimal.Parse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture)));
                int small;
                if (int.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out small))
                    Show("int", Roriravedev.AmountInWords(small), Roriravedev.AmountInWordsAnsi(small));
                long whole;
                if (long.TryParse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out whole))
                    Show("long", Roriravedev.AmountInWords(whole), Roriravedev.AmountInWordsAnsi(whole));
                ulong unsigned;
                if (ulong.TryParse(text, NumberStyles.None, CultureInfo.InvariantCulture, out unsigned))
                    Show("ulong", Roriravedev.AmountInWords(unsigned), Roriravedev.AmountInWordsAnsi(unsigned));
                double value = double.Parse(text, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture);
                Show("double", Roriravedev.AmountInWordsOfDouble(value), Roriravedev.AmountInWordsAnsiOfDouble(value));
            }
            // A double literal where a decimal was meant: the build warns.
            Console.WriteLine("obsolete\t" + Roriravedev.AmountInWords(0.995));
            return 0;
        }
        Console.Error.WriteLine("usage: WrapperCalls lines | words AMOUNT...");
        return 2;
    }

    private static void Show(string type, string words, string ansi)
    {
        Console.WriteLine(type + "\t" + words);
        Console.WriteLine(type + " ansi\t" + ansi);
    }
}
