#pragma once
// The common up-down control ("msctls_updown32") beside its buddy edit, in its default range: minimum 100,
// maximum 0, so that stepping up lowers the number. Nothing sets another range or a position; the control
// follows the number in its edit and writes every new position there.

#include "WinDefs.h"

#include <wx/spinbutt.h>

class wxTextCtrl;

class UpDownControl : public wxSpinButton
{
public:
    // templateRect: the control's place in the template, in pixels; buddy may be null.
    UpDownControl(wxWindow* parent, int id, const wxRect& templateRect, wxWindow* buddy, DWORD style);

    wxTextCtrl* GetBuddy() const { return m_buddy; }
    // The position shown: 0 to 100.
    int GetPos() const { return GetValue(); }
    // One step as the arrows take it: up (toward 0) or down (toward 100), never past either end.
    void StepUp() { Step(-1); }
    void StepDown() { Step(+1); }

    // Not a tab stop: the keyboard reaches it through its edit.
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    void Step(int delta);
    void ShowPos(int pos);
    void FollowBuddy();

    wxTextCtrl* m_buddy;
    DWORD m_style;
};
