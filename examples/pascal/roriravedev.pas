{ roriravedev.pas: the unit Roriravedev, for Free Pascal (Windows and
  Linux) and Delphi (Windows): the exports, the global memory calls that
  read their blocks, and AmountInWords and AmountInWordsAnsi, which return
  the sentence as a string. See cheque.pas for the fpc command. The UTF-16
  functions return a UnicodeString, which Delphi has from Delphi 2009 on:
  the unit needs Delphi 2009 or later, or Free Pascal.

  Spell the figures that you print: a Currency goes to the decimal exports
  as its text with '.' and its 4 decimals ('1234.5600'), made from its
  digits, whose words are read from those digits, exactly; a Double goes to
  the double exports, which spell its binary value by their own rounding
  (the Double 1.005 gives 'one and xx / 100'). The library refuses a
  Currency with more non-zero decimals than places (EArgumentException):
  round it first, by your own rule, as you round the figures that you
  print. }
unit Roriravedev;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

{$IFDEF MSWINDOWS}
uses Windows;
{$ELSE}
type
  HGLOBAL = NativeUInt;
{$ENDIF}

const
  RoriravedevLibrary = {$IFDEF MSWINDOWS}'roriravedev.dll'{$ELSE}'roriravedev'{$ENDIF};
  { The error value of a decimal export that refused the amount:
    GetLastError's ERROR_INVALID_PARAMETER on Windows, errno's EINVAL on
    Linux; with no block, any other is that of no memory
    (ERROR_NOT_ENOUGH_MEMORY, ENOMEM). }
  RoriravedevErrorInvalid = {$IFDEF MSWINDOWS}87{$ELSE}22{$ENDIF};
  { The header's limits (RORIRAVEDEV_MAX_PLACES, RORIRAVEDEV_MAX_WHOLE_DIGITS):
    the decimal exports take places from 0 to RoriravedevMaxPlaces and at
    most RoriravedevMaxWholeDigits digits before the point, leading zeros
    not counted. }
  RoriravedevMaxPlaces = 10;
  RoriravedevMaxWholeDigits = 39;

function TranslateNumberToWords(Value: Double; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function TranslateNumberToWordsUnicode(Value: Double; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function TranslateDecimalToWords(Amount: PAnsiChar; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function TranslateDecimalToWordsUnicode(Amount: PWideChar; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
{ The loaded library's version, as text ('major.minor.patch') in static
  storage: never free it. }
function RoriravedevVersion: PAnsiChar;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;

{$IFNDEF MSWINDOWS}
{ On Linux the library itself provides the global memory calls. }
function GlobalLock(Block: HGLOBAL): Pointer; cdecl; external RoriravedevLibrary;
function GlobalUnlock(Block: HGLOBAL): LongBool; cdecl; external RoriravedevLibrary;
function GlobalFree(Block: HGLOBAL): HGLOBAL; cdecl; external RoriravedevLibrary;
{$ENDIF}

{ The amount in words: AmountInWords(1234.56) is
  'one thousand two hundred thirty-four and 56 / 100'. All raise
  EOutOfMemory when the library could not allocate the sentence; those of a
  Currency raise EArgumentException when the library refuses it. }
function AmountInWords(Amount: Double; Places: LongWord = 2): UnicodeString; overload;
function AmountInWordsAnsi(Amount: Double; Places: LongWord = 2): AnsiString; overload;
function AmountInWords(Amount: Currency; Places: LongWord = 2): UnicodeString; overload;
function AmountInWordsAnsi(Amount: Currency; Places: LongWord = 2): AnsiString; overload;

{ The Currency's exact text, with '.' and its 4 decimals: '-1234.5600'. }
function CurrencyText(Amount: Currency): AnsiString;

implementation

{ initc: errno as the C library keeps it, where the library reports on Linux. }
uses {$IFNDEF MSWINDOWS}initc, {$ENDIF}SysUtils;

{ The error value of the last call into the library on this thread. }
function LibraryError: Integer;
begin
  Result := {$IFDEF MSWINDOWS}GetLastError{$ELSE}fpgetCerrno{$ENDIF};
end;

{ The address of a result block's text, the block locked; raises
  EOutOfMemory when there is no block (the library could not allocate it)
  or it cannot be locked. The caller frees the block in any case (freeing
  no block does nothing). }
function LockText(Block: HGLOBAL): Pointer;
begin
  if Block = 0 then raise EOutOfMemory.Create('roriravedev could not allocate the sentence');
  Result := GlobalLock(Block);
  if Result = nil then raise EOutOfMemory.Create('roriravedev''s result could not be locked');
end;

{ The block of a decimal export, or EArgumentException when the library
  refused the amount; read at once, before another call changes the error
  value. }
function DecimalBlock(Block: HGLOBAL; Amount: Currency; Places: LongWord): HGLOBAL;
var
  Error: Integer;
begin
  if Block = 0 then
  begin
    Error := LibraryError;
    if Error = RoriravedevErrorInvalid then
      raise EArgumentException.CreateFmt('roriravedev refused the amount %s for %d places (error %d)',
        [CurrencyText(Amount), Places, Error]);
  end;
  Result := Block;
end;

function TakeUnicode(Block: HGLOBAL): UnicodeString;
begin
  try
    Result := PWideChar(LockText(Block));
    GlobalUnlock(Block);
  finally
    GlobalFree(Block);
  end;
end;

function TakeAnsi(Block: HGLOBAL): AnsiString;
begin
  try
    Result := PAnsiChar(LockText(Block));
    GlobalUnlock(Block);
  finally
    GlobalFree(Block);
  end;
end;

function CurrencyText(Amount: Currency): AnsiString;
var
  Scaled: Int64;
  Sign: AnsiString;
begin
  { A Currency is an Int64 of ten-thousandths: its digits, with no floating
    point. }
  Scaled := PInt64(@Amount)^;
  Sign := '';
  if Scaled < 0 then Sign := '-';
  Result := Sign + AnsiString(IntToStr(Abs(Scaled div 10000))) + '.' +
    Copy(AnsiString(IntToStr(Abs(Scaled mod 10000) + 10000)), 2, 4);
end;

function AmountInWords(Amount: Double; Places: LongWord): UnicodeString;
begin
  Result := TakeUnicode(TranslateNumberToWordsUnicode(Amount, Places, 0));
end;

function AmountInWordsAnsi(Amount: Double; Places: LongWord): AnsiString;
begin
  Result := TakeAnsi(TranslateNumberToWords(Amount, Places, 0));
end;

function AmountInWords(Amount: Currency; Places: LongWord): UnicodeString;
begin
  Result := TakeUnicode(DecimalBlock(TranslateDecimalToWordsUnicode(
    PWideChar(UnicodeString(CurrencyText(Amount))), Places, 0), Amount, Places));
end;

function AmountInWordsAnsi(Amount: Currency; Places: LongWord): AnsiString;
begin
  Result := TakeAnsi(DecimalBlock(TranslateDecimalToWords(PAnsiChar(CurrencyText(Amount)),
    Places, 0), Amount, Places));
end;

end.
