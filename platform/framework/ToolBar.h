#pragma once
// CToolBar: the frame's bar of buttons, made from a toolbar resource and its bitmap. It stands for a
// wxAuiToolBar that the frame's docking lays out: flat buttons 7 pixels wider and higher than their images,
// a gripper to drag it by, tooltips and fly-by prompts, as the bar style asks.

#include "ControlBar.h"
#include "FrameworkIds.h"

#include <vector>

class wxAuiToolBar;

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)

public:
    CToolBar() = default;

    // Makes the bar's window in the parent frame. dwCtrlStyle: the buttons' style (TBSTYLE_FLAT);
    // dwStyle: the bar's (WS_*, CBRS_*); rcBorders: extra room around the buttons, which the docking
    // decides here.
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  const RECT& rcBorders = RECT{0, 0, 0, 0}, UINT nID = AFX_IDW_TOOLBAR);
    // The buttons and separators of toolbar resource nIDResource, with their images from bitmap
    // nIDResource. FALSE when either is missing or the bitmap is too small for the buttons.
    BOOL LoadToolBar(UINT nIDResource);

    // The items in order: a button's command, or ID_SEPARATOR.
    int GetCount() const { return static_cast<int>(m_items.size()); }
    UINT GetItemID(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle) override;

private:
    wxAuiToolBar* Bar() const;
    void BindToolkitEvents();
    // Fly-by: the prompt of the button under the pointer, the idle text elsewhere.
    void ShowPromptFor(UINT nID);

    DWORD m_dwCtrlStyle = 0;
    std::vector<UINT> m_items;
    UINT m_nHitLast = ID_SEPARATOR;
};
