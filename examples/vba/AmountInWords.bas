Attribute VB_Name = "Roriravedev"
' AmountInWords.bas, the module Roriravedev: roriravedev for VBA in Excel,
' 32-bit and 64-bit Office (2010 and later; the function's own name cannot
' be the module's). Import the module (File > Import File) and put
' roriravedev.dll in the workbook's folder: the win32 DLL for 32-bit Office,
' the win64 DLL for 64-bit Office; both are called roriravedev.dll. In a
' worksheet: =AmountInWords(A1) gives
' "one thousand two hundred thirty-four and 56 / 100" for 1234.56.
'
' AmountInWords spells what the cell shows with Places decimals, the figures
' beside the words on a cheque: Excel's ROUND of the value to Places, written
' by Format$ with a fixed pattern of Places decimals ("0.00") and the
' locale's decimal separator replaced by ".", through the decimal export,
' whose words are read from those digits. (Str$ would not do: it puts a
' space before a positive number and switches to E notation for large and
' small ones, and the library refuses both.) AmountInWordsOfDouble spells
' the Double itself through the double export, by its binary value and that
' export's rounding: for 1.005, which a cell of two decimals shows as 1.01,
' it gives "one and xx / 100". Word and Access have no worksheet ROUND: there,
' round by your own rule (VBA's Round rounds half to even) and pass the
' rounded value.
'
' The first call loads the DLL from the workbook's folder with LoadLibrary;
' every later Declare call finds it loaded. Without that, Office would look
' for roriravedev.dll on the DLL search path only (Office's own folder,
' the system folders, the PATH), never in the workbook's.
'   Error 53, "File not found: roriravedev.dll": the DLL is not in the
'   workbook's folder (or the workbook has never been saved, so it has no
'   folder).
'   Error 48, "Error in loading DLL": the file is there but Windows cannot
'   load it into this Office: most often the other width's DLL (win32 in
'   64-bit Office, or win64 in 32-bit Office), or a damaged file.
' In Word use ThisDocument.Path, in Access CurrentProject.Path, in place of
' ThisWorkbook.Path.
'
' This module cannot run where the library is built and tested (no Office
' there); its declarations follow the exports' documented types.
Option Explicit

#If VBA7 Then
Private Declare PtrSafe Function TranslateNumberToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Value As Double, ByVal Places As Long, ByVal Reserved As Long) As LongPtr
Private Declare PtrSafe Function TranslateDecimalToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Amount As LongPtr, ByVal Places As Long, ByVal Reserved As Long) As LongPtr
Private Declare PtrSafe Function RoriravedevVersion Lib "roriravedev.dll" () As LongPtr
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As LongPtr) As LongPtr
Private Declare PtrSafe Function GlobalLock Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function GlobalUnlock Lib "kernel32" (ByVal hMem As LongPtr) As Long
Private Declare PtrSafe Function GlobalFree Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function lstrlenW Lib "kernel32" (ByVal lpString As LongPtr) As Long
Private Declare PtrSafe Function lstrlenA Lib "kernel32" (ByVal lpString As LongPtr) As Long
Private Declare PtrSafe Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByVal Destination As LongPtr, ByVal Source As LongPtr, ByVal Length As LongPtr)
Private hLibrary As LongPtr
#Else
Private Declare Function TranslateNumberToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Value As Double, ByVal Places As Long, ByVal Reserved As Long) As Long
Private Declare Function TranslateDecimalToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Amount As Long, ByVal Places As Long, ByVal Reserved As Long) As Long
Private Declare Function RoriravedevVersion Lib "roriravedev.dll" () As Long
Private Declare Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As Long) As Long
Private Declare Function GlobalLock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalUnlock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalFree Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function lstrlenW Lib "kernel32" (ByVal lpString As Long) As Long
Private Declare Function lstrlenA Lib "kernel32" (ByVal lpString As Long) As Long
Private Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByVal Destination As Long, ByVal Source As Long, ByVal Length As Long)
Private hLibrary As Long
#End If

' Why the decimal export returned no block, as Err.LastDllError gives it
' right after the call.
Private Const ERROR_INVALID_PARAMETER As Long = 87

' Loads roriravedev.dll from the workbook's folder, once. Raises 53 when it
' is not there, 48 when it is there but cannot be loaded.
Private Sub LoadRoriravedev()
    Dim Path As String
    If hLibrary <> 0 Then Exit Sub
    Path = ThisWorkbook.Path & "\roriravedev.dll"
    If ThisWorkbook.Path = "" Or Dir$(Path) = "" Then
        Err.Raise 53, "AmountInWords", "File not found: " & Path
    End If
    hLibrary = LoadLibraryW(StrPtr(Path))
    If hLibrary = 0 Then
        Err.Raise 48, "AmountInWords", "Error in loading DLL " & Path & _
            " (the DLL of the other width: 32-bit Office takes the win32 DLL, 64-bit Office the win64 one)"
    End If
End Sub

' The text of a result block; the block is freed. Raises 7 (out of memory)
' when there is no block (the library could not allocate it) or it cannot be
' locked.
#If VBA7 Then
Private Function TakeText(ByVal hBlock As LongPtr) As String
    Dim pText As LongPtr
#Else
Private Function TakeText(ByVal hBlock As Long) As String
    Dim pText As Long
#End If
    Dim n As Long

    If hBlock = 0 Then Err.Raise 7 ' Out of memory
    pText = GlobalLock(hBlock)
    If pText <> 0 Then
        n = lstrlenW(pText)
        TakeText = String$(n, vbNullChar)
        If n > 0 Then CopyMemory StrPtr(TakeText), pText, n * 2
        GlobalUnlock hBlock
    End If
    GlobalFree hBlock
    If pText = 0 Then Err.Raise 7
End Function

' What a cell of Places decimals shows for Amount, as the decimal export
' reads it: "1234.56", "-0.50", "5".
Private Function CellFigures(ByVal Amount As Double, ByVal Places As Long) As String
    Dim Pattern As String, Separator As String
    Pattern = "0"
    If Places > 0 Then Pattern = "0." & String$(Places, "0")
    ' The decimal separator that Format$ writes, the system locale's.
    Separator = Mid$(Format$(0.5, "0.0"), 2, 1)
    CellFigures = Replace(Format$(Application.WorksheetFunction.Round(Amount, Places), Pattern), _
        Separator, ".")
End Function

' The amount in words as the cell shows it, with Places decimal places (2
' unless given). Raises 5 when the library refuses the figures: Places
' above 10, or more than 39 digits before the point.
Public Function AmountInWords(ByVal Amount As Double, Optional ByVal Places As Long = 2) As String
#If VBA7 Then
    Dim hBlock As LongPtr
#Else
    Dim hBlock As Long
#End If
    Dim Figures As String

    LoadRoriravedev
    Figures = CellFigures(Amount, Places)
    hBlock = TranslateDecimalToWordsUnicode(StrPtr(Figures), Places, 0)
    If hBlock = 0 Then
        If Err.LastDllError = ERROR_INVALID_PARAMETER Then
            Err.Raise 5, "AmountInWords", "roriravedev refused " & Figures & " for " & Places & " places"
        End If
    End If
    AmountInWords = TakeText(hBlock)
End Function

' The Double itself in words, with Places decimal places (2 unless given).
Public Function AmountInWordsOfDouble(ByVal Amount As Double, Optional ByVal Places As Long = 2) As String
    LoadRoriravedev
    AmountInWordsOfDouble = TakeText(TranslateNumberToWordsUnicode(Amount, Places, 0))
End Function

' The loaded library's version, "major.minor.patch": ASCII text in the
' library's static storage, copied, never freed.
Public Function LibraryVersion() As String
#If VBA7 Then
    Dim pText As LongPtr
#Else
    Dim pText As Long
#End If
    Dim Bytes() As Byte

    LoadRoriravedev
    pText = RoriravedevVersion()
    ReDim Bytes(0 To lstrlenA(pText) - 1)
    CopyMemory VarPtr(Bytes(0)), pText, UBound(Bytes) + 1
    LibraryVersion = StrConv(Bytes, vbUnicode)
End Function
