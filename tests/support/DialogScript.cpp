/*
 * Installs a hook that runs a test's script on the dialogs handed to it, and gives the script
 * helpers that act on controls as a user would. The helpers share one lookup by id, which records
 * a test failure if the control is missing and lets them do nothing.
 */
#include "DialogScript.h"

#include "platform/framework/TextCodec.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textentry.h>

DialogScript::DialogScript(std::function<void(CDialog&)> script) : m_script(std::move(script))
{
    // The hook keeps this, so the object must outlive it. The destructor puts the earlier hook
    // back, so nested scripts have to end in reverse order.
    m_previous = AfxSetDialogHook([this](CDialog& dialog) {
        ++m_runs;
        m_script(dialog);
    });
}

DialogScript::~DialogScript()
{
    AfxSetDialogHook(std::move(m_previous));
}

namespace {

HWND Control(CDialog& dialog, int nIDC)
{
    HWND control = dialog.GetDlgItem(nIDC);
    EXPECT_NE(control, nullptr) << "no control " << nIDC;
    return control;
}

} // namespace

void TypeInto(CDialog& dialog, int nIDC, const std::string& text)
{
    if (auto* edit = dynamic_cast<wxTextEntry*>(Control(dialog, nIDC)))
        edit->SetValue(AfxDecodeText(text));
}

void PressButton(CDialog& dialog, int nIDC)
{
    if (auto* button = dynamic_cast<wxButton*>(Control(dialog, nIDC))) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
}

void PressKey(CDialog& dialog, int nIDC, int wxKeyCode)
{
    HWND control = Control(dialog, nIDC);
    if (!control)
        return;
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.m_keyCode = wxKeyCode;
    hook.SetEventObject(control);
    // A key that the dialog handles must not reach the control as well.
    if (dialog.m_hWnd->ProcessWindowEvent(hook))
        return;
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = wxKeyCode;
    down.SetEventObject(control);
    control->ProcessWindowEvent(down);
}

std::string TextOf(CDialog& dialog, int nIDC)
{
    HWND control = Control(dialog, nIDC);
    // An edit's text is its value; GetLabel serves the controls without one.
    if (auto* edit = dynamic_cast<wxTextEntry*>(control))
        return AfxEncodeText(edit->GetValue());
    return control ? AfxEncodeText(control->GetLabel()) : std::string();
}
