#pragma once
// CMDIFrameWnd: the main window of a multiple-document program. Its document windows are the pages of a
// notebook in its middle; the page shown is the active document window, whose view takes the commands
// first.

#include "FrameWnd.h"

class CMDIChildWnd;
class wxAuiNotebook;
class wxAuiNotebookEvent;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd() = default;

    // The active document window, or null when none is open.
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CMDIChildWnd* pWndActivate);
    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;

    // The active document window's route first (its view, document and frame), then this frame's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The title, and with FWS_ADDTOTITLE " - " and the active document's title.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    // Also Ctrl+F4, which closes the active document window.
    BOOL PreTranslateKey(const wxKeyEvent& event) override;

    // The notebook that holds the document windows.
    wxAuiNotebook* GetClientNotebook() const { return m_pNotebook; }
    // After another document window became the active one, or the active one closed.
    void OnActiveChildChanged();
    // Closes the document window as its close box does, once the event in hand is over.
    void CloseChildLater(CMDIChildWnd* pChild);

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    HWND GetDockClientWindow() const override;

private:
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);

    wxAuiNotebook* m_pNotebook = nullptr;
};
