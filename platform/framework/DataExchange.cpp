/*
 * Carries integers between dialog members and controls, in the direction m_bSaveAndValidate gives.
 * DDX_Text first prepares its control, which records the id in the CDataExchange; a DDV_MinMaxInt
 * call for the same value has to come right after it, because Fail returns the focus to the
 * control recorded last. Both report a bad value before calling Fail, whose exception skips the
 * rest of the exchange and is turned into FALSE by CDialog::UpdateData.
 */
#include "DataExchange.h"

#include "FrameworkIds.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "TextCodec.h"
#include "UserException.h"
#include "WxIds.h"

#include <wx/textentry.h>
#include <wx/window.h>

#include <algorithm>
#include <limits>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    HWND control = m_pDlgWnd->m_hWnd ? m_pDlgWnd->m_hWnd->FindWindow(AfxWxIdFromControl(nIDC)) : nullptr;
    if (!control)
        AfxThrowNotSupportedException(); // an exchange with a control the dialog does not have
    m_idLastControl = nIDC;
    // Reset for each control, so that a plain control prepared after an edit does not count as
    // one; PrepareEditCtrl sets it again after this call.
    m_bEditLastControl = FALSE;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_idLastControl != 0) {
        HWND control = m_pDlgWnd->m_hWnd->FindWindow(AfxWxIdFromControl(m_idLastControl));
        control->SetFocus();
        if (auto* edit = dynamic_cast<wxTextEntry*>(control); edit && m_bEditLastControl)
            edit->SelectAll();
    }
    AfxThrowUserException();
}

BOOL AfxParseDialogInt(std::string_view text, int& value)
{
    const auto isBlank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    bool hasSign = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        hasSign = true;
        ++at;
    }
    const std::size_t digits = at;
    long long number = 0;
    // The limit is one past the largest int because that is the magnitude of the smallest: with 32
    // bits, "-2147483648" must still read exactly. Capping after each digit also keeps the product
    // within long long for text of any length. "99999999999" stops at 2147483648 and is clamped to
    // 2147483647 below.
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        number = std::min(number * 10 + (text[at] - '0'), limit);
    if (at == digits || (hasSign && number == 0))
        return FALSE;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    if (at != text.size())
        return FALSE;
    if (negative)
        number = -number;
    value = static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return TRUE;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND control = pDX->PrepareEditCtrl(nIDC);
    auto* edit = dynamic_cast<wxTextEntry*>(control);
    if (pDX->m_bSaveAndValidate) {
        const std::string text = edit ? AfxEncodeText(edit->GetValue()) : AfxEncodeText(control->GetLabel());
        if (!AfxParseDialogInt(text, value)) {
            AfxMessageBox(AFX_IDP_PARSE_INT);
            // Fail does not return, so a range check that follows never sees a value that was not
            // read.
            pDX->Fail();
        }
    } else {
        CString text;
        text.Format("%d", value);
        if (edit)
            edit->SetValue(AfxDecodeText(text.view()));
        else
            control->SetLabel(AfxDecodeText(text.view()));
    }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString low;
    CString high;
    low.Format("%d", minVal);
    high.Format("%d", maxVal);
    CString prompt;
    AfxFormatString2(prompt, AFX_IDP_PARSE_INT_RANGE, low, high);
    AfxMessageBox(prompt);
    pDX->Fail();
}
