{ cheque.pas: prints each amount of the command line in words, with two
  decimal places, through the ANSI export and then the UTF-16 export: read
  as a Currency (rounded to its 4 decimals), through the decimal exports,
  or, after --double, read as a Double, through the double exports.
  --version prints the loaded library's version. An amount that is not a
  number, or that the library refuses, ends it with status 2. It uses the
  unit Roriravedev, the file roriravedev.pas beside it.

  Free Pascal on Linux, from the folder of the unpacked package: -Fl gives
  the linker the folder of libroriravedev.so, -k-rpath gives the program
  the folder that it loads libroriravedev.so.1 from when it runs:
    fpc -Fllib -k-rpath="$PWD/lib" examples/pascal/cheque.pas
    examples/pascal/cheque 1234.56
  On Windows (Free Pascal or Delphi, 32 or 64 bits) build it the same way
  without -Fl and -k, and put roriravedev.dll beside cheque.exe; that build
  is not run by the library's tests, which have no Windows Pascal compiler. }
program Cheque;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}
{$APPTYPE CONSOLE}

uses SysUtils, Math, Roriravedev;

procedure NotANumber(const Argument: string);
begin
  WriteLn(ErrOutput, 'cheque: not a number: ', Argument);
  Halt(2);
end;

{ The whole text as a Double, when it is a number that a Double holds. Val
  reads it with the floating-point exceptions masked: unmasked, as Free
  Pascal starts, its Val gives 0 for a number beyond a Double, such as
  1e999, and leaves the overflow pending; masked, an infinity. Free
  Pascal's Val also reads 'NaN' and 'Inf', Delphi's does not; neither is
  an amount. }
function ReadDouble(const Text: string; out Value: Double): Boolean;
var
  Code: Integer;
  Mask: TFPUExceptionMask;
begin
  Mask := SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow,
    exPrecision]);
  try
    Val(Text, Value, Code);
  finally
    SetExceptionMask(Mask);
  end;
  Result := (Code = 0) and not IsNan(Value) and not IsInfinite(Value);
end;

var
  I, First: Integer;
  AsDouble: Boolean;
  Amount: Double;
  Exact: Currency;
  Invariant: TFormatSettings;
begin
  if (ParamCount = 1) and (ParamStr(1) = '--version') then
  begin
    WriteLn(RoriravedevVersion);
    Halt(0);
  end;
  { '.' whatever the locale, and no thousands separator. }
  Invariant := DefaultFormatSettings;
  Invariant.DecimalSeparator := '.';
  Invariant.ThousandSeparator := #0;
  AsDouble := (ParamCount > 0) and (ParamStr(1) = '--double');
  First := 1;
  if AsDouble then First := 2;
  for I := First to ParamCount do
  try
    if AsDouble then
    begin
      if not ReadDouble(ParamStr(I), Amount) then NotANumber(ParamStr(I));
      WriteLn(AmountInWordsAnsiOfDouble(Amount));
      WriteLn(AmountInWordsOfDouble(Amount));
    end
    else
    begin
      if not TryStrToCurr(ParamStr(I), Exact, Invariant) then NotANumber(ParamStr(I));
      WriteLn(AmountInWordsAnsi(Exact));
      WriteLn(AmountInWords(Exact));
    end;
  except
    on Refused: EArgumentException do
    begin
      WriteLn(ErrOutput, 'cheque: ', ParamStr(I), ': ', Refused.Message);
      Halt(2);
    end;
  end;
end.
