#pragma once
// Dialog data exchange: moving values between a dialog's members and its controls, and checking them on
// the way in. A failed check reports itself, puts the focus back on its control and stops the exchange.

#include "Wnd.h"

#include <string_view>

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    // The control of that id, remembered as the one a failure goes back to.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the focus to the last prepared control (an edit with its whole text selected) and stops the
    // exchange with a CUserException. The failure has been reported already.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate; // TRUE: from the controls into the members, with checks
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

// An integer as a dialog reads one: an optional sign and decimal digits, with blanks or tabs before and
// after. Empty text is none, nor is a zero with a sign. A number beyond the int range reads as the nearest
// int. FALSE when the text is not one; value is then left as it was.
BOOL AfxParseDialogInt(std::string_view text, int& value);

// The edit shows value as "%d"; read back, it must hold an integer ("Please enter an integer.").
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
// On the way in, value must lie in minVal..maxVal ("Please enter an integer between %1 and %2.").
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
