/*
 * Ties a bar to the frame its window is created in: OnCreate registers it with a CFrameWnd parent,
 * and the end of the window or of the object takes it off again.
 */
#include "ControlBar.h"

#include "FrameWnd.h"

#include <wx/window.h>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_dwStyle = static_cast<DWORD>(lpCreateStruct->style);
    CWnd* parent = FromHandlePermanent(lpCreateStruct->hwndParent);
    if (parent && parent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
        m_pDockSite = static_cast<CFrameWnd*>(parent);
        m_pDockSite->AddControlBar(this);
    }
    return 0;
}

void CControlBar::PostNcDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    // Cleared so that the destructor does not remove the bar a second time.
    m_pDockSite = nullptr;
}

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

BOOL CControlBar::IsVisible() const
{
    if (m_pDockSite)
        return m_pDockSite->IsControlBarVisible(this);
    // Without a frame to ask, the window's own state decides, and no window counts as hidden.
    return m_hWnd && m_hWnd->IsShown();
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}
