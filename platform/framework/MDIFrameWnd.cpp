/*
 * Runs a main window whose middle is a notebook of document windows. The active one is looked up
 * from the notebook's current page at each call, so there is no second pointer to keep in step;
 * commands, the title and the active document all start from it. Page changes lead to
 * OnActiveChildChanged, which renews the title and moves the focus. A close from a tab or Ctrl+F4
 * is queued by CloseChildLater and reaches the document window as WM_CLOSE.
 */
#include "MDIFrameWnd.h"

#include "Document.h"
#include "MDIChildWnd.h"
#include "TextCodec.h"
#include "View.h"

#include <wx/aui/auibook.h>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    // Document windows can be reordered and closed; they are not split apart as the notebook could.
    constexpr long style = wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                           wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE;
    m_pNotebook = new wxAuiNotebook(m_hWnd, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    BindToFrame(m_pNotebook, wxEVT_AUINOTEBOOK_PAGE_CHANGED, m_hWnd, &CMDIFrameWnd::OnPageChanged);
    BindToFrame(m_pNotebook, wxEVT_AUINOTEBOOK_PAGE_CLOSE, m_hWnd, &CMDIFrameWnd::OnPageClose);
    return TRUE;
}

HWND CMDIFrameWnd::GetDockClientWindow() const
{
    return m_pNotebook;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    if (!m_pNotebook)
        return nullptr;
    return dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(m_pNotebook->GetCurrentPage()));
}

void CMDIFrameWnd::MDIActivate(CMDIChildWnd* pWndActivate)
{
    if (pWndActivate)
        pWndActivate->ActivateFrame();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // The cast gives both branches a common type; the two frame classes convert to CFrameWnd but
    // not to each other.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The first taker ends the route, so a command handled by the document window never reaches
    // this frame or the application.
    if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    // Both the argument and the frame style must ask for it: "App" with document "Plan" then gives
    // "App - Plan".
    if (bAddToTitle && (m_dwFrameStyle & FWS_ADDTOTITLE))
        if (CDocument* doc = GetActiveDocument())
            title += " - " + doc->GetTitle();
    const wxString text = AfxDecodeText(title.view());
    if (m_hWnd && m_hWnd->GetLabel() != text)
        m_hWnd->SetLabel(text);
}

BOOL CMDIFrameWnd::PreTranslateKey(const wxKeyEvent& event)
{
    // The accelerator table goes first, so an entry for Ctrl+F4 there wins over the closing below.
    if (CFrameWnd::PreTranslateKey(event))
        return TRUE;
    // The platform's own key of a document window's close box
    if (event.GetKeyCode() == WXK_F4 && event.GetModifiers() == wxMOD_CONTROL) {
        if (CMDIChildWnd* child = MDIGetActive())
            CloseChildLater(child);
        // The key counts as taken even when no document window is open.
        return TRUE;
    }
    return FALSE;
}

void CMDIFrameWnd::OnActiveChildChanged()
{
    OnUpdateFrameTitle(TRUE);
    if (CMDIChildWnd* child = MDIGetActive())
        if (CView* view = child->GetActiveView(); view && view->m_hWnd)
            view->m_hWnd->SetFocus();
}

void CMDIFrameWnd::CloseChildLater(CMDIChildWnd* pChild)
{
    // The window may hold the focus whose event is being handled: it must outlive that handling.
    m_hWnd->CallAfter([page = pChild->m_hWnd] {
        // The page may be gone by the time this runs, so its handle is looked up again instead of
        // keeping the child's pointer.
        if (auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(page)))
            child->OnWndMsg(WM_CLOSE, 0, 0, nullptr);
    });
}

void CMDIFrameWnd::OnPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    OnActiveChildChanged();
}

void CMDIFrameWnd::OnPageClose(wxAuiNotebookEvent& event)
{
    // The document decides whether its window closes (it may ask to save first).
    event.Veto();
    // The event names the tab being closed, which need not be the active one: a middle click can
    // close another.
    if (wxWindow* page = m_pNotebook->GetPage(static_cast<std::size_t>(event.GetSelection())))
        if (auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(page)))
            CloseChildLater(child);
}
