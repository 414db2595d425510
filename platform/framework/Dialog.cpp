/*
 * Runs a dialog modally from its template and turns its buttons, keys and closing into commands
 * for the message map. DoModal builds the wx dialog, binds the handlers, sets m_hWnd, calls
 * OnInitDialog and then blocks in ShowModal until EndDialog supplies the result. OnOK passes
 * through UpdateData first, while OnCancel ends the dialog directly. GetDlgItem and the data
 * exchange depend on m_hWnd, so they work just while DoModal has it set.
 */
#include "Dialog.h"

#include "DialogTemplate.h"
#include "UserException.h"
#include "WxIds.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

namespace {

DialogHook& Hook()
{
    // Built on first use, so a hook can be set even during static initialisation elsewhere.
    static DialogHook hook;
    return hook;
}

} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

DialogHook AfxSetDialogHook(DialogHook hook)
{
    DialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

int CDialog::DoModal()
{
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate)
        return -1;
    wxWindow* owner = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd
                                                           : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    const std::unique_ptr<wxDialog> dialog = AfxCreateDialog(*dialogTemplate, owner);
    if (!dialog)
        return -1;

    // Buttons, Escape and the window's closing all come as commands through the message map.
    dialog->SetEscapeId(wxID_NONE);
    dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // A button that no handler takes is skipped, which leaves it to wx's own handling.
        if (!OnCmdMsg(static_cast<UINT>(event.GetId()), CN_COMMAND, nullptr, nullptr))
            event.Skip();
    });
    // Escape is Cancel, whether or not there is a Cancel button. Enter presses the focused button, else
    // the default one.
    dialog->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Combinations such as Shift+Enter are passed on; just the bare keys act here.
        if (event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            RouteCommand(IDCANCEL);
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (auto* button = dynamic_cast<wxButton*>(event.GetEventObject()))
                RouteCommand(static_cast<UINT>(button->GetId()));
            else
                RouteCommand(DefaultButtonId());
            break;
        default:
            event.Skip();
            break;
        }
    });
    // OnCancel normally ends the modal loop, and the veto then keeps wx from closing the window
    // itself. When the close cannot be vetoed and a derived OnCancel left the dialog running, the
    // loop is ended here, so that ShowModal still returns.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [this, window = dialog.get()](wxCloseEvent& event) {
        RouteCommand(IDCANCEL);
        if (event.CanVeto())
            event.Veto();
        else if (window->IsModal())
            window->EndModal(IDCANCEL);
    });

    // Must be set before OnInitDialog, whose exchange looks up the controls through it.
    m_hWnd = dialog.get();
    // Before the dialog shows, as on the platform: GTK also draws an up-down's ends right only for a
    // position it had before it showed.
    const BOOL focusFirstTabStop = OnInitDialog();
    dialog->Bind(wxEVT_INIT_DIALOG, [this, focusFirstTabStop, window = dialog.get()](wxInitDialogEvent&) {
        if (focusFirstTabStop)
            FocusFirstTabStop();
        // This event arrives while the dialog is still being shown. CallAfter puts the hook off
        // until the modal loop handles pending events, when EndDialog has a loop to end.
        if (Hook())
            window->CallAfter([this] { RunDialogHook(); });
    });
    dialog->CentreOnParent();
    const int result = dialog->ShowModal();
    // The wx dialog is destroyed on return, so the handle must not outlast it.
    m_hWnd = nullptr;
    return result;
}

void CDialog::EndDialog(int nResult)
{
    // Outside the modal loop, for example during OnInitDialog, the call does nothing.
    if (auto* dialog = dynamic_cast<wxDialog*>(m_hWnd); dialog && dialog->IsModal())
        dialog->EndModal(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (CUserException* e) {
        // The exception is thrown by pointer, so the handler has to free it. Other kinds, such as
        // the one PrepareCtrl throws for a missing control, pass through to the caller.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

HWND CDialog::GetDlgItem(int nID) const
{
    return m_hWnd ? m_hWnd->FindWindow(AfxWxIdFromControl(static_cast<UINT>(nID))) : nullptr;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::RouteCommand(UINT nID)
{
    OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

UINT CDialog::DefaultButtonId() const
{
    // The button type is a value within BS_TYPEMASK and not a flag, so it is masked and compared
    // whole.
    for (const DialogControl& control : AfxFindDialogTemplate(m_nIDTemplate)->controls)
        if (control.IsClass(WC_BUTTON) && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return control.id;
    return IDOK;
}

void CDialog::FocusFirstTabStop()
{
    for (const DialogControl& control : AfxFindDialogTemplate(m_nIDTemplate)->controls) {
        if (!(control.style & WS_TABSTOP))
            continue;
        HWND window = GetDlgItem(static_cast<int>(control.id));
        if (window && window->IsShown() && window->IsEnabled()) {
            window->SetFocus();
            return;
        }
    }
}

void CDialog::RunDialogHook()
{
    const DialogHook hook = Hook(); // a copy: the hook may replace itself
    if (hook)
        hook(*this);
    EndDialog(IDCANCEL);
}
