#pragma once
// CMainFrame: the program's main window, a multiple-document frame with the toolbar along its top and the
// application's status bar along its bottom.

#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/ToolBar.h"

class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CMainFrame)

public:
    CMainFrame() = default;

    CToolBar m_wndToolBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};
