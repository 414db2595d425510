#pragma once
// CControlBar: a bar along an edge of a frame (the toolbar, the status bar). The frame finds its bars by
// their window ids, shows and hides them, and has them update their items when the program is idle.

#include "BarStyles.h"
#include "Wnd.h"

class CFrameWnd;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)

public:
    CControlBar() = default;
    ~CControlBar() override;

    // The edges (CBRS_ALIGN_*) the bar may be docked on; 0 keeps it where it is.
    void EnableDocking(DWORD dwDockStyle);
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    DWORD GetBarStyle() const { return m_dwStyle; }
    // Shown on the frame; a hidden bar keeps working (its texts are kept).
    BOOL IsVisible() const;

    // Updates the bar's items from the commands' route through the target.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    CFrameWnd* m_pDockSite = nullptr; // the frame the bar was made in, while it exists

protected:
    // Joins the frame the window is made in.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
};
