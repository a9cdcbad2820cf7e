{ wrapper_calls.pas: calls the unit Roriravedev's functions as a host
  writes them, for host_tests.py, which builds it with the package's
  roriravedev.pas.
    lines, currency-lines: reads rows "AMOUNT<TAB>PLACES<TAB>STYLE" from
      standard input and prints for each "lines" and its lines of
      ChequeLines, of the text as it is or of its Currency, each after a
      tab, or "refused", the exception's Fault and its Message.
    words AMOUNT...: prints for each whole amount its words by each type
      that holds it, "TYPE<TAB>words", through AmountInWords and
      AmountInWordsAnsi ("TYPE ansi"): currency, integer, int64 and uint64,
      and double through AmountInWordsOfDouble; and the deprecated
      AmountInWords of the real literal 0.995, whose warning the build
      shows. }
program WrapperCalls;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses SysUtils, TypInfo, Roriravedev;

var
  Invariant: TFormatSettings;

procedure Show(const Kind: string; const Words: UnicodeString; const Ansi: AnsiString);
begin
  WriteLn(Kind, #9, Words);
  WriteLn(Kind, ' ansi', #9, Ansi);
end;

procedure Lines(OfCurrency: Boolean);
var
  Row, Amount, Places, Style, Line: string;
  Tab: Integer;
  Result: TArray<string>;
begin
  while not Eof(Input) do
  begin
    ReadLn(Row);
    Tab := Pos(#9, Row);
    Amount := Copy(Row, 1, Tab - 1);
    Row := Copy(Row, Tab + 1, Length(Row));
    Tab := Pos(#9, Row);
    Places := Copy(Row, 1, Tab - 1);
    Style := Copy(Row, Tab + 1, Length(Row));
    try
      if OfCurrency then
        Result := ChequeLines(StrToCurr(Amount, Invariant), StrToInt(Places), Style)
      else
        Result := ChequeLines(Amount, StrToInt(Places), Style);
      Write('lines');
      for Line in Result do Write(#9, Line);
      WriteLn;
    except
      on Refused: EChequeLinesRefused do
        WriteLn('refused', #9, GetEnumName(TypeInfo(TChequeLinesFault), Ord(Refused.Fault)), #9,
          Refused.Message);
    end;
  end;
end;

procedure Words;
var
  I: Integer;
  Small: Integer;
  Whole: Int64;
  Unsigned: QWord;
  Exact: Currency;
  Value: Double;
begin
  for I := 2 to ParamCount do
  begin
    if TryStrToCurr(ParamStr(I), Exact, Invariant) then
      Show('currency', AmountInWords(Exact), AmountInWordsAnsi(Exact));
    { TryStrToInt does not tell every amount beyond an Integer. }
    if TryStrToInt64(ParamStr(I), Whole) and (Whole >= Low(Integer)) and (Whole <= High(Integer)) then
    begin
      Small := Whole;
      Show('integer', AmountInWords(Small), AmountInWordsAnsi(Small));
    end;
    if TryStrToInt64(ParamStr(I), Whole) then
      Show('int64', AmountInWords(Whole), AmountInWordsAnsi(Whole));
    if (Copy(ParamStr(I), 1, 1) <> '-') and TryStrToQWord(ParamStr(I), Unsigned) then
      Show('uint64', AmountInWords(Unsigned), AmountInWordsAnsi(Unsigned));
    Value := StrToFloat(ParamStr(I), Invariant);
    Show('double', AmountInWordsOfDouble(Value), AmountInWordsAnsiOfDouble(Value));
  end;
  { A real literal where a Currency was meant: the build warns. }
  WriteLn('deprecated', #9, AmountInWords(0.995));
end;

begin
  Invariant := DefaultFormatSettings;
  Invariant.DecimalSeparator := '.';
  Invariant.ThousandSeparator := #0;
  if (ParamCount = 1) and (ParamStr(1) = 'lines') then Lines(False)
  else if (ParamCount = 1) and (ParamStr(1) = 'currency-lines') then Lines(True)
  else if (ParamCount > 0) and (ParamStr(1) = 'words') then Words
  else
  begin
    WriteLn(ErrOutput, 'usage: wrapper_calls lines | currency-lines | words AMOUNT...');
    Halt(2);
  end;
end.
