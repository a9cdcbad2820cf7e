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
' "one thousand two hundred thirty-four and 56 / 100" for 1234.56, and
' =ChequeLines(A1, 2, "unit=dollar/dollars;fraction=slash;width=40,40;fill=*")
' the lines of a cheque's legal amount (below).
'
' AmountInWords spells what the cell shows with Places decimals, the figures
' beside the words on a cheque: the value rounded to Places decimals half
' away from zero, as Excel's ROUND rounds, on its decimal digits (CellFigures
' below; VBA's own Round rounds half to even, on the binary value), written
' with "." whatever the locale, through the decimal export, whose words are
' read from those digits. (Str$ would not do: it puts a space before a
' positive number and switches to E notation for large and small ones, and
' the library refuses both.) AmountInWordsOfDouble spells the Double itself
' through the double export, by its binary value and that export's
' rounding: for 1.005, which a cell of two decimals shows as 1.01, it gives
' "one and xx / 100".
'
' ChequeLines gives a cheque's whole legal-amount line, the lines of the
' form's field joined with vbCrLf, from the amount and a style, whose keys
' roriravedev.h gives ("The cheque line": the currency's words, the case,
' the fraction, British "and" and Indian groups, the field's lines and
' their fill). It takes the figures as
' text, passed as they are (a cell of text, or =ChequeLines(TEXT(A1,"0.00"))),
' or a number, a Currency or a cell's value, whose figures it makes as
' AmountInWords does. Excel's own line break in a cell is LF alone: in a
' cell with Wrap Text, =SUBSTITUTE(ChequeLines(A1),CHAR(13),"") shows the
' field's lines.
'
' Called from a worksheet cell, each function shows why it failed in the
' cell, as the text "#roriravedev: " and the reason ("#roriravedev: fit:
' the words need more than the field's 2 lines", "#roriravedev: File not
' found: roriravedev.dll, ..."), where an error would show as a bare
' #VALUE!; called from code, it raises the error.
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
' ThisWorkbook; the rest of the module runs there as it is (its rounding
' is its own, and it asks Excel's Application.Caller late bound). In VB6,
' which has no Application, make CalledFromCell return False.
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
Private Declare PtrSafe Function TranslateDecimalToChequeLinesUnicode Lib "roriravedev.dll" _
    (ByVal Amount As LongPtr, ByVal Places As Long, ByVal Style As LongPtr) As LongPtr
Private Declare PtrSafe Function ExplainChequeLinesUnicode Lib "roriravedev.dll" _
    (ByVal Amount As LongPtr, ByVal Places As Long, ByVal Style As LongPtr) As LongPtr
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
Private Declare Function TranslateDecimalToChequeLinesUnicode Lib "roriravedev.dll" _
    (ByVal Amount As Long, ByVal Places As Long, ByVal Style As Long) As Long
Private Declare Function ExplainChequeLinesUnicode Lib "roriravedev.dll" _
    (ByVal Amount As Long, ByVal Places As Long, ByVal Style As Long) As Long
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
' right after the call: the amount or the places refused; and for the
' cheque-line export also the style refused, or words that do not fit the
' field's lines.
Private Const ERROR_INVALID_PARAMETER As Long = 87
Private Const ERROR_INVALID_DATA As Long = 13
Private Const ERROR_INSUFFICIENT_BUFFER As Long = 122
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

' What a cell of Places decimals shows for Amount (a Double, a Currency),
' as the decimal export reads it: "1234.56", "-0.5", "5". The value is
' rounded to Places decimals half away from zero, as Excel's ROUND rounds,
' on its decimal digits: CDec gives a Double's 15 significant digits, the
' figures that Excel shows and rounds (1.005 there, not the binary value
' just below it, so that it rounds to 1.01), and a Currency's own digits;
' the Decimal's arithmetic rounds them exactly. A Decimal has no E
' notation; CStr writes it with the locale's decimal separator, replaced
' by ".". Places that the library refuses are passed unrounded, for the
' library to refuse.
Private Function CellFigures(ByVal Amount As Variant, ByVal Places As Long) As String
    Dim Value As Variant, Factor As Variant, k As Long

    Value = CDec(Amount)
    If Places >= 0 And Places <= RoriravedevMaxPlaces Then
        Factor = CDec(1)
        For k = 1 To Places
            Factor = Factor * 10
        Next k
        ' A value with a fraction is below 10^15 (15 significant digits),
        ' or a Currency, so the scaled value fits in a Decimal.
        If Value <> Fix(Value) Then Value = Fix(Value * Factor + Sgn(Value) * CDec(0.5)) / Factor
    End If
    ' A negative value rounded to zero is zero, not "-0".
    If Value = 0 Then Value = CDec(0)
    CellFigures = Replace(CStr(Value), Mid$(CStr(CDec(0.5)), 2, 1), ".")
End Function

' Whether the running function was called from a worksheet cell: Excel's
' Application.Caller is then the cell's Range. Asked late bound, through an
' Object: Word's and Access's Application have no Caller, so that there the
' question fails and the answer is no.
Private Function CalledFromCell() As Boolean
    Dim Host As Object
    On Error Resume Next
    Set Host = Application
    CalledFromCell = TypeName(Host.Caller) = "Range"
End Function

' What a public function gives for the error that stopped it: called from a
' worksheet cell, the text "#roriravedev: " and why, for the cell to show;
' called from code, the error itself, raised again.
Private Function ShownInCell(ByVal Number As Long, ByVal Source As String, _
                             ByVal Description As String) As String
    If CalledFromCell() Then
        ShownInCell = "#roriravedev: " & Description
    Else
        Err.Raise Number, Source, Description
    End If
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

    On Error GoTo Failed
    LoadRoriravedev
    Figures = CellFigures(Amount, Places)
    hBlock = TranslateDecimalToWordsUnicode(StrPtr(Figures), Places, 0)
    If hBlock = 0 Then
        If Err.LastDllError = ERROR_INVALID_PARAMETER Then
            Err.Raise 5, "AmountInWords", "roriravedev refused " & Figures & " for " & Places & " places"
        End If
    End If
    AmountInWords = TakeText(hBlock)
    Exit Function
Failed:
    AmountInWords = ShownInCell(Err.Number, Err.Source, Err.Description)
End Function

' The Double itself in words, with Places decimal places (2 unless given).
Public Function AmountInWordsOfDouble(ByVal Amount As Double, Optional ByVal Places As Long = 2) As String
    On Error GoTo Failed
    LoadRoriravedev
    AmountInWordsOfDouble = TakeText(TranslateNumberToWordsUnicode(Amount, Places, 0))
    Exit Function
Failed:
    AmountInWordsOfDouble = ShownInCell(Err.Number, Err.Source, Err.Description)
End Function

' The lines of a cheque's legal amount, joined with vbCrLf, through the
' UTF-16 cheque-line export: Amount is the figures as text, passed as they
' are ("1234.56"), or a number whose figures are made as AmountInWords
' makes them; a cell given as Amount gives its value. Places: 2 unless
' given; Style: the style's keys, "" (unless given) for the decimal
' export's sentence. Raises 5 with the library's explanation when it
' refuses the call ("amount: a cheque carries no negative amount",
' "style: unknown key ""colour""", "fit: the words need more than the
' field's 2 lines").
Public Function ChequeLines(ByVal Amount As Variant, Optional ByVal Places As Long = 2, _
                            Optional ByVal Style As String = "") As String
#If VBA7 Then
    Dim hBlock As LongPtr
#Else
    Dim hBlock As Long
#End If
    Dim Value As Variant, Figures As String, LastError As Long

    On Error GoTo Failed
    LoadRoriravedev
    If IsObject(Amount) Then Value = Amount.Value Else Value = Amount
    If VarType(Value) = vbString Then
        Figures = Value
    Else
        Figures = CellFigures(Value, Places)
    End If
    hBlock = TranslateDecimalToChequeLinesUnicode(StrPtr(Figures), Places, StrPtr(Style))
    If hBlock = 0 Then
        ' Read at once, before another call changes it.
        LastError = Err.LastDllError
        If LastError = ERROR_INVALID_PARAMETER Or LastError = ERROR_INVALID_DATA Or _
           LastError = ERROR_INSUFFICIENT_BUFFER Then
            Err.Raise 5, "ChequeLines", _
                TakeText(ExplainChequeLinesUnicode(StrPtr(Figures), Places, StrPtr(Style)))
        End If
    End If
    ChequeLines = TakeText(hBlock)
    Exit Function
Failed:
    ChequeLines = ShownInCell(Err.Number, Err.Source, Err.Description)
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

    On Error GoTo Failed
    LoadRoriravedev
    pText = RoriravedevVersion()
    ReDim Bytes(0 To lstrlenA(pText) - 1)
    CopyMemory VarPtr(Bytes(0)), pText, UBound(Bytes) + 1
    LibraryVersion = StrConv(Bytes, vbUnicode)
    Exit Function
Failed:
    LibraryVersion = ShownInCell(Err.Number, Err.Source, Err.Description)
End Function
