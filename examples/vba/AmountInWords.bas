Attribute VB_Name = "Roriravedev"
' AmountInWords.bas, the module Roriravedev: roriravedev for VBA in Excel,
' 32-bit and 64-bit Office (2010 and later; the function's own name cannot
' be the module's). Import the module (File > Import File) and put the DLL
' of each width in a folder of its own beside the workbook:
'   x64\roriravedev.dll   the win64 package's, for 64-bit Office (what
'                         current Office installs by default)
'   x86\roriravedev.dll   the win32 package's, for 32-bit Office
' The module loads the one of the running Office's width (#If Win64), so the
' workbook opens in either. (A roriravedev.dll in the workbook's folder
' itself is taken when the folder of the width holds none.) In a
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
' The first call loads the DLL from beside the workbook with LoadLibrary;
' every later Declare call finds it loaded. Without that, Office would look
' for roriravedev.dll on the DLL search path only (Office's own folder,
' the system folders, the PATH), never beside the workbook.
'   Error 53, "File not found": neither the folder of this Office's width
'   nor the workbook's folder holds roriravedev.dll.
'   Error 48, "Error in loading DLL": the file is there but Windows cannot
'   load it into this Office: most often the other width's DLL (win32 in
'   64-bit Office, or win64 in 32-bit Office), which the message says, or a
'   damaged file.
'   Error 76, "Path not found": the workbook has no folder on this
'   computer: it has never been saved, or its path is a web address that
'   no OneDrive folder here holds (below).
' A workbook in a folder that OneDrive syncs has a web address for its path
' ("https://d.docs.live.net/...", "https://...-my.sharepoint.com/..."); the
' module finds its local copy below the OneDrive folders that the
' environment names (OneDriveCommercial, OneDriveConsumer, OneDrive), by
' the workbook's own file there. A SharePoint library synced elsewhere, or
' a workbook opened from the web, has none: open the workbook from its
' synced folder, or save it in a local one.
' In Word use ThisDocument, in Access CurrentProject, in place of
' ThisWorkbook.
'
' This module cannot run where the library is built and tested (no Office
' there); its declarations follow the exports' documented types, and its
' tests read its text only.
Option Explicit

#If VBA7 Then
Private Declare PtrSafe Function TranslateNumberToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Value As Double, ByVal Places As Long, ByVal Reserved As Long) As LongPtr
Private Declare PtrSafe Function TranslateDecimalToWordsUnicode Lib "roriravedev.dll" _
    (ByVal Amount As LongPtr, ByVal Places As Long, ByVal Reserved As Long) As LongPtr
Private Declare PtrSafe Function RoriravedevVersion Lib "roriravedev.dll" () As LongPtr
Private Declare PtrSafe Function LoadLibraryW Lib "kernel32" (ByVal lpLibFileName As LongPtr) As LongPtr
Private Declare PtrSafe Function GetFileAttributesW Lib "kernel32" (ByVal lpFileName As LongPtr) As Long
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
Private Declare Function GetFileAttributesW Lib "kernel32" (ByVal lpFileName As Long) As Long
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
' The header's limits (RORIRAVEDEV_MAX_PLACES, RORIRAVEDEV_MAX_WHOLE_DIGITS):
' the decimal export takes places from 0 to RoriravedevMaxPlaces and at most
' RoriravedevMaxWholeDigits digits before the point, leading zeros not counted.
Public Const RoriravedevMaxPlaces As Long = 10
Public Const RoriravedevMaxWholeDigits As Long = 39
' Why LoadLibraryW failed: the file is a DLL of the other width.
Private Const ERROR_BAD_EXE_FORMAT As Long = 193
' GetFileAttributesW's result for no such file, and its flag of a folder.
Private Const INVALID_FILE_ATTRIBUTES As Long = -1
Private Const FILE_ATTRIBUTE_DIRECTORY As Long = &H10

' The folder beside the workbook that holds the DLL of this Office's width:
' 64-bit Office loads only the win64 DLL, 32-bit Office (and VB6) only the
' win32 one.
#If Win64 Then
Private Const WidthFolder As String = "x64"
Private Const OfficeWidth As String = "64-bit"
#Else
Private Const WidthFolder As String = "x86"
Private Const OfficeWidth As String = "32-bit"
#End If
Private Const Layout As String = _
    "the win32 DLL goes in x86\roriravedev.dll and the win64 DLL in x64\roriravedev.dll, beside the workbook"

' Whether Path names a file (not a folder).
Private Function FileExists(ByVal Path As String) As Boolean
    Dim Attributes As Long
    Attributes = GetFileAttributesW(StrPtr(Path))
    FileExists = Attributes <> INVALID_FILE_ATTRIBUTES And (Attributes And FILE_ATTRIBUTE_DIRECTORY) = 0
End Function

' The workbook's folder on this computer: its Path, or for a web address
' the OneDrive folder here that holds the workbook's own file below the
' address's folders. Raises 76 when there is none.
Private Function WorkbookFolder() As String
    Dim Address As String, Start As Long, Parts() As String
    Dim Root As Variant, First As Long, k As Long, Folder As String

    Address = ThisWorkbook.Path
    If Address = "" Then
        Err.Raise 76, "AmountInWords", "Path not found: the workbook has never been saved, " & _
            "so it has no folder for roriravedev.dll"
    End If
    If LCase$(Left$(Address, 8)) <> "https://" And LCase$(Left$(Address, 7)) <> "http://" Then
        WorkbookFolder = Address
        Exit Function
    End If
    ' The address's folders after its host; the local copy is some last
    ' ones of them below a OneDrive folder (the first ones name the
    ' account: an id, or personal/<user>/Documents).
    Start = InStr(InStr(Address, "//") + 2, Address, "/")
    If Start = 0 Then
        Parts = Split("", "/")
    Else
        Parts = Split(Mid$(Address, Start + 1), "/")
    End If
    For Each Root In Array(Environ$("OneDriveCommercial"), Environ$("OneDriveConsumer"), _
                           Environ$("OneDrive"))
        If Root <> "" Then
            For First = 0 To UBound(Parts) + 1
                Folder = Root
                For k = First To UBound(Parts)
                    Folder = Folder & "\" & Parts(k)
                Next k
                If FileExists(Folder & "\" & ThisWorkbook.Name) Then
                    WorkbookFolder = Folder
                    Exit Function
                End If
            Next First
        End If
    Next Root
    Err.Raise 76, "AmountInWords", "Path not found: the workbook's folder is the web address " & _
        Address & ", and no OneDrive folder of this computer (OneDriveCommercial, " & _
        "OneDriveConsumer, OneDrive) holds the workbook below it, so there is no folder here " & _
        "to load roriravedev.dll from: open the workbook from its synced folder, or save it " & _
        "in a local one"
End Function

' Loads roriravedev.dll of this Office's width, once: from the folder of its
' width beside the workbook, or, when that holds none, from the workbook's
' folder itself. Raises 53 when neither holds it, 48 when it cannot be
' loaded (the message says when it is of the other width).
Private Sub LoadRoriravedev()
    Dim Folder As String, Path As String, LoadError As Long
    If hLibrary <> 0 Then Exit Sub
    Folder = WorkbookFolder()
    Path = Folder & "\" & WidthFolder & "\roriravedev.dll"
    If Not FileExists(Path) Then Path = Folder & "\roriravedev.dll"
    If Not FileExists(Path) Then
        Err.Raise 53, "AmountInWords", "File not found: roriravedev.dll, neither in " & _
            Folder & "\" & WidthFolder & " nor in " & Folder & " (" & Layout & ")"
    End If
    hLibrary = LoadLibraryW(StrPtr(Path))
    If hLibrary = 0 Then
        LoadError = Err.LastDllError
        If LoadError = ERROR_BAD_EXE_FORMAT Then
            Err.Raise 48, "AmountInWords", "Error in loading DLL " & Path & _
                ": it is the DLL of the other width, and this Office is " & OfficeWidth & _
                " (" & Layout & ")"
        End If
        Err.Raise 48, "AmountInWords", "Error in loading DLL " & Path & " (error " & LoadError & ")"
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
' above RoriravedevMaxPlaces, or more than RoriravedevMaxWholeDigits digits
' before the point.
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
