{ cheque.pas: prints each amount of the command line in words, with two
  decimal places, through the ANSI export and then the UTF-16 export. It
  uses the unit Roriravedev, the file roriravedev.pas beside it.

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

uses Roriravedev;

var
  I, Code: Integer;
  Amount: Double;
begin
  for I := 1 to ParamCount do
  begin
    Val(ParamStr(I), Amount, Code);
    if Code <> 0 then
    begin
      WriteLn(ErrOutput, 'cheque: not a number: ', ParamStr(I));
      Halt(2);
    end;
    WriteLn(AmountInWordsAnsi(Amount));
    WriteLn(AmountInWords(Amount));
  end;
end.
