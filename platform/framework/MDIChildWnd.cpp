/*
 * Puts a document's frame into the main window's notebook. LoadFrame finds the main frame first,
 * because CreateToolkitWindow takes the notebook from it as the parent. The panel starts hidden
 * and is not yet a page: the first ActivateFrame adds it, later ones only select it. PageIndex
 * tells these two states apart, and retitling and closing depend on it too.
 */
#include "MDIChildWnd.h"

#include "Document.h"
#include "IconResource.h"
#include "MDIFrameWnd.h"
#include "TextCodec.h"
#include "WinApp.h"

#include <wx/aui/auibook.h>
#include <wx/iconbndl.h>
#include <wx/panel.h>

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    CWnd* parent = pParentWnd;
    if (!parent)
        if (CWinApp* app = AfxGetApp())
            parent = app->m_pMainWnd;
    m_pMDIFrame = dynamic_cast<CMDIFrameWnd*>(parent);
    // On failure the frame object deletes itself, as in the base class, so the caller must not use
    // it after FALSE.
    if (!m_pMDIFrame || !m_pMDIFrame->GetClientNotebook()) {
        delete this;
        return FALSE;
    }
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, m_pMDIFrame, pContext);
}

HWND CMDIChildWnd::CreateToolkitWindow(HWND, UINT, const RECT&, DWORD)
{
    wxAuiNotebook* notebook = m_pMDIFrame->GetClientNotebook();
    auto* page = new wxPanel(notebook, wxID_ANY, wxDefaultPosition, notebook->GetClientSize(),
                             wxTAB_TRAVERSAL | wxNO_BORDER);
    page->Hide(); // a page only once the document is set up
    return page;
}

int CMDIChildWnd::PageIndex() const
{
    return m_pMDIFrame->GetClientNotebook()->GetPageIndex(m_hWnd);
}

void CMDIChildWnd::ActivateFrame(int)
{
    if (!m_hWnd)
        return;
    wxAuiNotebook* notebook = m_pMDIFrame->GetClientNotebook();
    if (const int index = PageIndex(); index != wxNOT_FOUND) {
        notebook->SetSelection(static_cast<std::size_t>(index));
    } else {
        CDocument* doc = GetActiveDocument();
        const CString title = doc ? doc->GetTitle() : m_strTitle;
        // Asks for 16 by 16 and accepts another size, a larger one by preference. With no icon
        // under this number the page gets an empty bitmap.
        const wxIcon icon =
            AfxLoadIconBundle(m_nIDHelp).GetIcon(wxSize(16, 16), wxIconBundle::FALLBACK_NEAREST_LARGER);
        notebook->AddPage(m_hWnd, AfxDecodeText(title.view()), true,
                          icon.IsOk() ? wxBitmap(icon) : wxBitmap());
    }
    m_pMDIFrame->OnActiveChildChanged();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CDocument* doc = GetActiveDocument();
    const wxString text = AfxDecodeText((doc ? doc->GetTitle() : m_strTitle).view());
    if (m_hWnd && m_hWnd->GetLabel() != text)
        m_hWnd->SetLabel(text);
    if (const int index = PageIndex(); index != wxNOT_FOUND) {
        wxAuiNotebook* notebook = m_pMDIFrame->GetClientNotebook();
        if (notebook->GetPageText(static_cast<std::size_t>(index)) != text)
            notebook->SetPageText(static_cast<std::size_t>(index), text);
    }
    m_pMDIFrame->OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    const int index = PageIndex();
    // A window that was never activated is not in the notebook, so the base class destroys it.
    if (index == wxNOT_FOUND)
        return CFrameWnd::DestroyWindow();
    // Copied out first: deleting the page destroys this object, and no member may be read after
    // that.
    CMDIFrameWnd* frame = m_pMDIFrame;
    frame->GetClientNotebook()->DeletePage(
        static_cast<std::size_t>(index)); // this object goes with its window
    frame->OnActiveChildChanged();
    return TRUE;
}
