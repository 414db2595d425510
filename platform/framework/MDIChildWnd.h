#pragma once
// CMDIChildWnd: a document window inside the main window, a page of its notebook. It holds one view; its
// title is its document's title.

#include "FrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    CMDIChildWnd() = default;

    // Made inside the main window (the application's, when pParentWnd is null), hidden until the frame is
    // first activated.
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    // Shows the window as the selected page, and gives its view the keyboard.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }

protected:
    HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle) override;

private:
    int PageIndex() const;

    CMDIFrameWnd* m_pMDIFrame = nullptr;
};
