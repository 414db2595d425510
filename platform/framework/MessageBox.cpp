/*
 * Shows message boxes and turns the toolkit's answers into ID numbers such as IDYES. Both
 * AfxMessageBox forms meet in one: the numbered form loads its string, and the text form adds the
 * application title and an icon. The request then goes to the installed hook, whose result is the
 * answer, or without a hook to a modal dialog.
 */
#include "MessageBox.h"

#include "FrameworkIds.h"
#include "StringTable.h"

#include "TextCodec.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/window.h>

namespace {

MessageBoxHook& Hook()
{
    // Built on first use, so a hook can be set even from another file's static initialiser.
    static MessageBoxHook hook;
    return hook;
}

// The class library's choice of icon when the caller names none.
UINT WithIcon(UINT type)
{
    // An icon named by the caller is kept. Otherwise MB_YESNO, for example, becomes MB_YESNO with
    // MB_ICONQUESTION.
    if ((type & MB_ICONMASK) != 0)
        return type;
    switch (type & MB_TYPEMASK) {
    case MB_OK:
    case MB_OKCANCEL:
        return type | MB_ICONEXCLAMATION;
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return type | MB_ICONQUESTION;
    default:
        return type;
    }
}

int ShowDialog(const MessageBoxRequest& request)
{
    long style = 0;
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        style = wxOK | wxCANCEL;
        break;
    case MB_YESNOCANCEL:
        style = wxYES_NO | wxCANCEL;
        break;
    case MB_YESNO:
        style = wxYES_NO;
        break;
    default:
        style = wxOK;
        break;
    }
    switch (request.type & MB_ICONMASK) {
    case MB_ICONHAND:
        style |= wxICON_ERROR;
        break;
    case MB_ICONQUESTION:
        style |= wxICON_QUESTION;
        break;
    case MB_ICONEXCLAMATION:
        style |= wxICON_EXCLAMATION;
        break;
    case MB_ICONASTERISK:
        style |= wxICON_INFORMATION;
        break;
    default:
        break;
    }
    // Over the window in use: a dialog that is open, else the main window.
    wxWindow* focus = wxWindow::FindFocus();
    // The focused window may be a control deep inside, so its top-level parent is taken as the
    // owner.
    wxWindow* owner = focus ? wxGetTopLevelParent(focus) : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wxMessageDialog dialog(owner, AfxDecodeText(request.text.view()), AfxDecodeText(request.caption.view()),
                           style | wxCENTRE);
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return IDYES;
    case wxID_NO:
        return IDNO;
    case wxID_CANCEL:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

} // namespace

MessageBoxHook AfxSetMessageBoxHook(MessageBoxHook hook)
{
    // The caller gets the earlier hook back and can pass it in again to restore it.
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

CString AfxGetAppTitle()
{
    CString title;
    title.LoadString(AFX_IDS_APP_TITLE);
    return title;
}

int AfxMessageBox(LPCTSTR text, UINT nType, UINT)
{
    // The icon is chosen before the hook is asked, so a hook sees the same request as the dialog
    // would.
    const MessageBoxRequest request{CString(text), AfxGetAppTitle(), WithIcon(nType)};
    if (Hook())
        return Hook()(request);
    return ShowDialog(request);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}
