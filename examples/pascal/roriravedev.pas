{ roriravedev.pas: the unit Roriravedev, for Free Pascal (Windows and
  Linux) and Delphi (Windows): the two exports, the global memory calls
  that read their blocks, and AmountInWords and AmountInWordsAnsi, which
  return the sentence as a string. See cheque.pas for the fpc command. }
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

function TranslateNumberToWords(Value: Double; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;
function TranslateNumberToWordsUnicode(Value: Double; Places, Reserved: LongWord): HGLOBAL;
  {$IFDEF MSWINDOWS}stdcall{$ELSE}cdecl{$ENDIF}; external RoriravedevLibrary;

{$IFNDEF MSWINDOWS}
{ On Linux the library itself provides the global memory calls. }
function GlobalLock(Block: HGLOBAL): Pointer; cdecl; external RoriravedevLibrary;
function GlobalUnlock(Block: HGLOBAL): LongBool; cdecl; external RoriravedevLibrary;
function GlobalFree(Block: HGLOBAL): HGLOBAL; cdecl; external RoriravedevLibrary;
{$ENDIF}

{ The amount in words: AmountInWords(1234.56) is
  'one thousand two hundred thirty-four and 56 / 100'. Both raise
  EOutOfMemory when the library could not allocate the sentence. }
function AmountInWords(Amount: Double; Places: LongWord = 2): UnicodeString;
function AmountInWordsAnsi(Amount: Double; Places: LongWord = 2): AnsiString;

implementation

uses SysUtils;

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

function AmountInWords(Amount: Double; Places: LongWord): UnicodeString;
var
  Block: HGLOBAL;
begin
  Block := TranslateNumberToWordsUnicode(Amount, Places, 0);
  try
    Result := PWideChar(LockText(Block));
    GlobalUnlock(Block);
  finally
    GlobalFree(Block);
  end;
end;

function AmountInWordsAnsi(Amount: Double; Places: LongWord): AnsiString;
var
  Block: HGLOBAL;
begin
  Block := TranslateNumberToWords(Amount, Places, 0);
  try
    Result := PAnsiChar(LockText(Block));
    GlobalUnlock(Block);
  finally
    GlobalFree(Block);
  end;
end;

end.
