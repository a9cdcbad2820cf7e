{ roriravedev.pas: the unit Roriravedev, for Free Pascal (Windows and
  Linux) and Delphi (Windows): the exports, the global memory calls that
  read their blocks, AmountInWords and AmountInWordsAnsi, which return the
  sentence as a string, and ChequeLines, which returns the lines of a
  cheque's legal amount. See cheque.pas for the fpc command. The UTF-16
  functions return a UnicodeString, and ChequeLines a TArray<string>, which
  Delphi has from Delphi 2009 on: the unit needs Delphi 2009 or later, or
  Free Pascal.

  Spell the figures that you print. Which path each type takes:
    Currency, and the integer types (Int64, UInt64 and those that convert
    to them): the decimal exports, as the text of their digits, a
    Currency's with '.' and its 4 decimals ('1234.5600'), whose words are
    read from those digits, exactly; AmountInWords(12) is
    'twelve and xx / 100'.
    Double: AmountInWordsOfDouble, the double exports, which spell its
    binary value by their own rounding (the Double 1.005 gives
    'one and xx / 100'). AmountInWords of a Double does the same but is
    deprecated: a real literal is a Double, so that AmountInWords(0.995)
    takes that path, and the compiler warns of it.
  The library refuses a Currency with more non-zero decimals than places
  (EArgumentException): round it first, by your own rule, as you round the
  figures that you print.

  ChequeLines(1234.56, 2,
    'width=30,40;fill=*;fraction=slash;unit=dollar/dollars;case=first')
  gives the lines of the style's field, ['One thousand two hundred******',
  'thirty-four and 56/100 dollars**********'] (the style's keys are in
  roriravedev.h, "The cheque line"; 'and=british' and 'groups=indian' write
  the numbers as British and Indian cheques do: ChequeLines(1005, 0,
  'and=british') gives ['one thousand and five']), from a Currency or from
  the figures' text as it is ('1234.56'); a refusal raises
  EChequeLinesRefused, an EArgumentException whose Message is the
  library's explanation ('fit: the words need more than the field''s 2
  lines') and whose Fault is the argument at fault. }
unit Roriravedev;

{$IFDEF FPC}{$MODE DELPHI}{$ENDIF}

interface

uses {$IFDEF MSWINDOWS}Windows, {$ENDIF}SysUtils;

{$IFNDEF MSWINDOWS}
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
  { The cheque-line exports' error values for a refused style and for words
    that do not fit the field's lines: ERROR_INVALID_DATA and
    ERROR_INSUFFICIENT_BUFFER on Windows, EBADMSG and ERANGE on Linux. A
    refused amount or places is RoriravedevErrorInvalid. }
  RoriravedevErrorStyle = {$IFDEF MSWINDOWS}13{$ELSE}74{$ENDIF};
  RoriravedevErrorNoFit = {$IFDEF MSWINDOWS}122{$ELSE}34{$ENDIF};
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
{ The lines of a cheque's legal amount, and why the same arguments would
  be refused (the empty text when they would not). }
function TranslateDecimalToChequeLines(Amount: PAnsiChar; Places: LongWord; Style: PAnsiChar): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function TranslateDecimalToChequeLinesUnicode(Amount: PWideChar; Places: LongWord;
  Style: PWideChar): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function ExplainChequeLines(Amount: PAnsiChar; Places: LongWord; Style: PAnsiChar): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function ExplainChequeLinesUnicode(Amount: PWideChar; Places: LongWord; Style: PWideChar): HGLOBAL;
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
  Currency or an integer raise EArgumentException when the library refuses
  it. }
function AmountInWordsOfDouble(Amount: Double; Places: LongWord = 2): UnicodeString;
function AmountInWordsAnsiOfDouble(Amount: Double; Places: LongWord = 2): AnsiString;
function AmountInWords(Amount: Double; Places: LongWord = 2): UnicodeString; overload;
  deprecated 'a Double is spelled by its binary value: pass a Currency for the figures that you print, or call AmountInWordsOfDouble';
function AmountInWordsAnsi(Amount: Double; Places: LongWord = 2): AnsiString; overload;
  deprecated 'a Double is spelled by its binary value: pass a Currency for the figures that you print, or call AmountInWordsAnsiOfDouble';
function AmountInWords(Amount: Currency; Places: LongWord = 2): UnicodeString; overload;
function AmountInWordsAnsi(Amount: Currency; Places: LongWord = 2): AnsiString; overload;
function AmountInWords(Amount: Int64; Places: LongWord = 2): UnicodeString; overload;
function AmountInWordsAnsi(Amount: Int64; Places: LongWord = 2): AnsiString; overload;
function AmountInWords(Amount: UInt64; Places: LongWord = 2): UnicodeString; overload;
function AmountInWordsAnsi(Amount: UInt64; Places: LongWord = 2): AnsiString; overload;

type
  { What the library refused a cheque line for, as its error value and its
    explanation's first word say: the amount or the places ('amount: ...'),
    the style ('style: ...'), or words that do not fit the field's lines
    ('fit: ...'). }
  TChequeLinesFault = (cfAmount, cfStyle, cfFit);

  { A cheque line that the library refused: Message is its explanation. }
  EChequeLinesRefused = class(EArgumentException)
  private
    FFault: TChequeLinesFault;
  public
    constructor Create(AFault: TChequeLinesFault; const Explanation: string);
    property Fault: TChequeLinesFault read FFault;
  end;

{ The lines of a cheque's legal amount, through the UTF-16 cheque-line
  export, one string for each line of the style's field ('' for the
  decimal export's sentence): from a Currency, as AmountInWords passes it,
  or from the figures' text as it is. Raises EChequeLinesRefused when the
  library refuses the call, EOutOfMemory when it could not allocate the
  lines. }
function ChequeLines(Amount: Currency; Places: LongWord = 2; const Style: string = ''): TArray<string>;
  overload;
function ChequeLines(const Amount: string; Places: LongWord = 2; const Style: string = ''): TArray<string>;
  overload;

{ The Currency's exact text, with '.' and its 4 decimals: '-1234.5600'. }
function CurrencyText(Amount: Currency): AnsiString;

implementation

{ initc: errno as the C library keeps it, where the library reports on Linux. }
{$IFNDEF MSWINDOWS}
uses initc;
{$ENDIF}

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
function DecimalBlock(Block: HGLOBAL; const Amount: AnsiString; Places: LongWord): HGLOBAL;
var
  Error: Integer;
begin
  if Block = 0 then
  begin
    Error := LibraryError;
    if Error = RoriravedevErrorInvalid then
      raise EArgumentException.CreateFmt('roriravedev refused the amount %s for %d places (error %d)',
        [Amount, Places, Error]);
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

function AmountInWordsOfDouble(Amount: Double; Places: LongWord): UnicodeString;
begin
  Result := TakeUnicode(TranslateNumberToWordsUnicode(Amount, Places, 0));
end;

function AmountInWordsAnsiOfDouble(Amount: Double; Places: LongWord): AnsiString;
begin
  Result := TakeAnsi(TranslateNumberToWords(Amount, Places, 0));
end;

function AmountInWords(Amount: Double; Places: LongWord): UnicodeString;
begin
  Result := AmountInWordsOfDouble(Amount, Places);
end;

function AmountInWordsAnsi(Amount: Double; Places: LongWord): AnsiString;
begin
  Result := AmountInWordsAnsiOfDouble(Amount, Places);
end;

{ The words of an amount's decimal text, through the decimal exports. }
function DecimalWords(const Amount: AnsiString; Places: LongWord): UnicodeString;
begin
  Result := TakeUnicode(DecimalBlock(TranslateDecimalToWordsUnicode(
    PWideChar(UnicodeString(Amount)), Places, 0), Amount, Places));
end;

function DecimalWordsAnsi(const Amount: AnsiString; Places: LongWord): AnsiString;
begin
  Result := TakeAnsi(DecimalBlock(TranslateDecimalToWords(PAnsiChar(Amount), Places, 0), Amount,
    Places));
end;

function AmountInWords(Amount: Currency; Places: LongWord): UnicodeString;
begin
  Result := DecimalWords(CurrencyText(Amount), Places);
end;

function AmountInWordsAnsi(Amount: Currency; Places: LongWord): AnsiString;
begin
  Result := DecimalWordsAnsi(CurrencyText(Amount), Places);
end;

function AmountInWords(Amount: Int64; Places: LongWord): UnicodeString;
begin
  Result := DecimalWords(AnsiString(IntToStr(Amount)), Places);
end;

function AmountInWordsAnsi(Amount: Int64; Places: LongWord): AnsiString;
begin
  Result := DecimalWordsAnsi(AnsiString(IntToStr(Amount)), Places);
end;

function AmountInWords(Amount: UInt64; Places: LongWord): UnicodeString;
begin
  Result := DecimalWords(AnsiString(UIntToStr(Amount)), Places);
end;

function AmountInWordsAnsi(Amount: UInt64; Places: LongWord): AnsiString;
begin
  Result := DecimalWordsAnsi(AnsiString(UIntToStr(Amount)), Places);
end;

constructor EChequeLinesRefused.Create(AFault: TChequeLinesFault; const Explanation: string);
begin
  inherited Create(Explanation);
  FFault := AFault;
end;

{ The lines of a text of lines with CR LF between two. }
function SplitLines(const Text: UnicodeString): TArray<string>;
var
  Start, I, Count: Integer;
begin
  Result := nil;
  Count := 0;
  Start := 1;
  for I := 1 to Length(Text) + 1 do
    if (I > Length(Text)) or ((Text[I] = #13) and (I < Length(Text)) and (Text[I + 1] = #10)) then
    begin
      SetLength(Result, Count + 1);
      Result[Count] := string(Copy(Text, Start, I - Start));
      Inc(Count);
      Start := I + 2;
    end;
end;

function ChequeLinesOfText(const Amount, Style: UnicodeString; Places: LongWord): TArray<string>;
var
  Block: HGLOBAL;
  Error: Integer;
  Fault: TChequeLinesFault;
  Why: UnicodeString;
begin
  { The library would stop reading at a NUL and take what came before it. }
  if (Pos(#0, Amount) > 0) or (Pos(#0, Style) > 0) then
    raise EArgumentException.Create('roriravedev: the amount or the style holds a NUL');
  Block := TranslateDecimalToChequeLinesUnicode(PWideChar(Amount), Places, PWideChar(Style));
  if Block = 0 then
  begin
    { Read at once, before another call changes it. }
    Error := LibraryError;
    if Error = RoriravedevErrorInvalid then Fault := cfAmount
    else if Error = RoriravedevErrorStyle then Fault := cfStyle
    else if Error = RoriravedevErrorNoFit then Fault := cfFit
    else raise EOutOfMemory.Create('roriravedev could not allocate the cheque''s lines');
    Why := TakeUnicode(ExplainChequeLinesUnicode(PWideChar(Amount), Places, PWideChar(Style)));
    if Why = '' then Why := UnicodeString(Format('refused (error %d)', [Error]));
    raise EChequeLinesRefused.Create(Fault, string(Why));
  end;
  Result := SplitLines(TakeUnicode(Block));
end;

function ChequeLines(Amount: Currency; Places: LongWord; const Style: string): TArray<string>;
begin
  Result := ChequeLinesOfText(UnicodeString(CurrencyText(Amount)), UnicodeString(Style), Places);
end;

function ChequeLines(const Amount: string; Places: LongWord; const Style: string): TArray<string>;
begin
  Result := ChequeLinesOfText(UnicodeString(Amount), UnicodeString(Style), Places);
end;

end.
