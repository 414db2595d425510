#pragma once
// The framework's message box: the application title as caption, the given buttons, and an icon chosen by
// the buttons when none is given. Tests replace the dialog with a hook that records and answers.

#include "String.h"

#include <functional>

// Shows text and returns the button pressed (IDOK, IDYES, ...).
int AfxMessageBox(LPCTSTR text, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));

// What a message box shows: the text, the caption and the type with its icon as it would be shown.
struct MessageBoxRequest
{
    CString text;
    CString caption;
    UINT type;
};

using MessageBoxHook = std::function<int(const MessageBoxRequest&)>;
// Replaces the dialog (an empty hook restores it); returns the hook that was set before.
MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook);

// The application's title, the caption of every message box ("Parvane" once the string table has it).
CString AfxGetAppTitle();
