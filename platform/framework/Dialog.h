#pragma once
// CDialog: a dialog made from its template and run modally over the main window. OK runs the data
// exchange from the controls and ends the dialog only when it completes; Cancel and Escape end it at once.

#include "DataExchange.h"
#include "Wnd.h"

#include <functional>

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    // pParentWnd: the owner; null for the main window.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Runs the dialog until it ends; the owner takes no input meanwhile. Returns the result it was ended
    // with (IDOK, IDCANCEL), or -1 when the dialog cannot be made.
    virtual int DoModal();
    void EndDialog(int nResult);
    // Runs the data exchange: from the controls with checks (TRUE) or towards them (FALSE). FALSE when a
    // check failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Called once the controls exist, before the dialog shows: exchanges the data towards the controls.
    // TRUE gives the focus to the first tab stop.
    virtual BOOL OnInitDialog();

    UINT GetTemplateId() const { return m_nIDTemplate; }
    // The control of that id while the dialog runs, or null.
    HWND GetDlgItem(int nID) const;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    void RouteCommand(UINT nID);
    UINT DefaultButtonId() const;
    void FocusFirstTabStop();
    void RunDialogHook();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
};

// Called once with every dialog that runs modally, from the dialog's own modal loop just after it shows,
// so that tests can work the dialog without a person. A dialog still open when the hook returns is ended
// with IDCANCEL, so that nothing waits on it. An empty hook removes it; returns the hook set before.
using DialogHook = std::function<void(CDialog&)>;
DialogHook AfxSetDialogHook(DialogHook hook);
