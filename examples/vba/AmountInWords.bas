Attribute VB_Name = "Roriravedev"
' AmountInWords.bas, the module Roriravedev: roriravedev for VBA in Excel,
' 32-bit and 64-bit Office (2010 and later; the function's own name cannot
' be the module's). Import the module (File > Import File) and put
' roriravedev.dll in the workbook's folder: the win32 DLL for 32-bit Office,
' the win64 DLL for 64-bit Office; both are called roriravedev.dll. In a
' worksheet: =AmountInWords(A1) gives
' "one thousand two hundred thirty-four and 56 / 100" for 1234.56.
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
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As LongPtr) As LongPtr
Private Declare PtrSafe Function GlobalLock Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function GlobalUnlock Lib "kernel32" (ByVal hMem As LongPtr) As Long
Private Declare PtrSafe Function GlobalFree Lib "kernel32" (ByVal hMem As LongPtr) As LongPtr
Private Declare PtrSafe Function lstrlenW Lib "kernel32" (ByVal lpString As LongPtr) As Long
Private Declare PtrSafe Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByVal Destination As LongPtr, ByVal Source As LongPtr, ByVal Length As LongPtr)
Private hLibrary As LongPtr
#Else
Private Declare Function TranslateNumberToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Value As Double, ByVal Places As Long, ByVal Reserved As Long) As Long
Private Declare Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As Long) As Long
Private Declare Function GlobalLock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalUnlock Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function GlobalFree Lib "kernel32" (ByVal hMem As Long) As Long
Private Declare Function lstrlenW Lib "kernel32" (ByVal lpString As Long) As Long
Private Declare Sub CopyMemory Lib "kernel32" Alias "RtlMoveMemory" _
    (ByVal Destination As Long, ByVal Source As Long, ByVal Length As Long)
Private hLibrary As Long
#End If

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

' The amount in words, with Places decimal places (2 unless given).
Public Function AmountInWords(ByVal Amount As Double, Optional ByVal Places As Long = 2) As String
#If VBA7 Then
    Dim hBlock As LongPtr, pText As LongPtr
#Else
    Dim hBlock As Long, pText As Long
#End If
    Dim n As Long

    LoadRoriravedev
    hBlock = TranslateNumberToWordsUnicode(Amount, Places, 0)
    If hBlock = 0 Then Err.Raise 7 ' Out of memory
    pText = GlobalLock(hBlock)
    If pText <> 0 Then
        n = lstrlenW(pText)
        AmountInWords = String$(n, vbNullChar)
        If n > 0 Then CopyMemory StrPtr(AmountInWords), pText, n * 2
        GlobalUnlock hBlock
    End If
    GlobalFree hBlock
    If pText = 0 Then Err.Raise 7
End Function
