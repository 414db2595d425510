/*
 * Builds the main frame's bars while its window is being created. OnCreate makes the base window
 * first, since it is the parent of both bars, then the toolbar, the status bar and the docking.
 * The first step that fails returns -1, which makes the window's creation fail too.
 */
#include "MainFrame.h"

#include "AppStatusBar.h"

#include "resources/Resource.h"

namespace {

// The status bar's panes: the message pane, then the lock-key indicators, each showing its string.
const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

constexpr DWORD kToolBarStyle =
    WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
static_assert(kToolBarStyle == 0x50402834);
constexpr DWORD kStatusBarStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM;
static_assert(kStatusBarStyle == 0x50008200);

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;

    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, RECT{0, 0, 0, 0}, AFX_IDW_TOOLBAR))
        return -1;
    if (!m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;

    if (!g_wndStatusBar.Create(this, kStatusBarStyle, AFX_IDW_STATUS_BAR))
        return -1;
    // The array's bytes over one element's bytes give 4, so a pane added to the array is counted
    // too.
    if (!g_wndStatusBar.SetIndicators(indicators, sizeof(indicators) / sizeof(UINT)))
        return -1;

    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    // Frame and toolbar must both allow docking before DockControlBar.
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar, 0, nullptr);
    return 0;
}
