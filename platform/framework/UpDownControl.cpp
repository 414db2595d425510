#include "UpDownControl.h"

#include "DataExchange.h"
#include "DialogTemplate.h"
#include "TextCodec.h"

#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The default range, from its low end to its high end as the numbers go.
constexpr int kLowest = 0;
constexpr int kHighest = 100;

} // namespace

UpDownControl::UpDownControl(wxWindow* parent, int id, const wxRect& templateRect, wxWindow* buddy,
                             DWORD style)
    : wxSpinButton(parent, id, templateRect.GetPosition(), wxDefaultSize, wxSP_VERTICAL),
      m_buddy(dynamic_cast<wxTextCtrl*>(buddy)), m_style(style)
{
    // GTK shows the control as a "-" button and a "+" button side by side, which needs more room than the
    // template gives it: it keeps its own width, beginning where the template's width would.
    const int width = std::max(templateRect.width, GetBestSize().x);
    if (m_buddy && (m_style & UDS_ALIGNRIGHT)) {
        const wxRect edit = m_buddy->GetRect();
        m_buddy->SetSize(edit.width - templateRect.width, edit.height);
        SetSize(edit.GetRight() + 1 - templateRect.width, edit.y, width, edit.height);
    } else {
        SetSize(templateRect.x, templateRect.y, width, templateRect.height);
    }
    SetRange(kLowest, kHighest);
    SetValue(kLowest);

    // GTK's "-" lowers the number and "+" raises it, as the up and down arrows do in the default range.
    Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& event) { ShowPos(event.GetPosition()); });
    Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& event) { ShowPos(event.GetPosition()); });
    if (!m_buddy)
        return;
    // The control never keeps the focus: the keys stay with its edit, where Up lowers the number.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { m_buddy->SetFocus(); });
    m_buddy->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        FollowBuddy();
        event.Skip();
    });
    if (m_style & UDS_ARROWKEYS) {
        m_buddy->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            const bool plain = !event.ControlDown() && !event.AltDown();
            if (plain && (event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_NUMPAD_UP))
                StepUp();
            else if (plain && (event.GetKeyCode() == WXK_DOWN || event.GetKeyCode() == WXK_NUMPAD_DOWN))
                StepDown();
            else
                event.Skip();
        });
    }
}

void UpDownControl::Step(int delta)
{
    const int pos = std::clamp(GetValue() + delta, kLowest, kHighest);
    if (pos == GetValue())
        return;
    SetValue(pos);
    ShowPos(pos);
}

void UpDownControl::ShowPos(int pos)
{
    if (m_buddy && (m_style & UDS_SETBUDDYINT))
        m_buddy->SetValue(wxString::Format("%d", pos));
}

void UpDownControl::FollowBuddy()
{
    int number = 0;
    if (AfxParseDialogInt(AfxEncodeText(m_buddy->GetValue()), number))
        SetValue(std::clamp(number, kLowest, kHighest));
}
