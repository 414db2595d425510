#pragma once
// Works every modal dialog shown while it lives with a script, run from the dialog's own modal loop, so
// that no test waits on a window: a dialog that the script leaves open ends with IDCANCEL.

#include "platform/framework/Dialog.h"

#include <functional>
#include <string>

class DialogScript
{
public:
    explicit DialogScript(std::function<void(CDialog&)> script);
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // How many dialogs the script has worked.
    int runs() const { return m_runs; }

private:
    std::function<void(CDialog&)> m_script;
    int m_runs = 0;
    DialogHook m_previous;
};

// What a user does in a running dialog. The edit's text becomes text, as typing over it would make it.
void TypeInto(CDialog& dialog, int nIDC, const std::string& text);
// A click on the button.
void PressButton(CDialog& dialog, int nIDC);
// A key without modifiers, pressed in control nIDC: it passes the dialog's key handling first, then
// reaches the control.
void PressKey(CDialog& dialog, int nIDC, int wxKeyCode);
// The control's text as the dialog shows it.
std::string TextOf(CDialog& dialog, int nIDC);
