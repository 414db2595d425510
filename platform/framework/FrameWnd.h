#pragma once
// CFrameWnd: a frame around a view, with the menu, the control bars, the title and the command route.
// A top-level frame stands for a wxFrame: it gets its menu, accelerators, icon and title from a resource
// number, lays its bars out with wxAuiManager, and carries out what its menu, toolbar and keys ask for
// through the command route (the active view, its document, the frame, the application).

#include "AcceleratorResource.h"
#include "FrameworkIds.h"
#include "String.h"
#include "Wnd.h"

#include <vector>

#include <wx/event.h>

class CCmdUI;
class CControlBar;
class CDocument;
class CView;
class wxAuiManager;
class wxMenu;

// Frame style: the frame's title carries the title of the active document.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the frame's window from resource nIDResource: its menu (which must exist for a top-level
    // frame), accelerators and icon, and the first part of its string as the title. FALSE when the window
    // cannot be made, for instance when WM_CREATE answers -1; the frame object is then deleted.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    // The frame's view that takes the commands first, or null.
    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: the active document window of a multiple-document frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // Shows the frame and makes it the active one.
    virtual void ActivateFrame(int nCmdShow = -1);
    // After the document was made new or opened: the views' initial update, then the frame shown.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    const CString& GetTitle() const { return m_strTitle; }
    DWORD GetFrameStyle() const { return m_dwFrameStyle; }

    // The command route: the active view (then its document), this frame, and for a top-level frame the
    // application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Whether the command is enabled along the route.
    BOOL IsCommandEnabled(UINT nID);
    // Carries out a command of a menu item, button or key, if it is enabled.
    void OnCommand(UINT nID);
    // Updates the menu's items, the bars' buttons and the title from the route.
    void OnIdleUpdateCmdUI();
    void UpdateMenuCmdUI(wxMenu* pMenu);

    // Bars
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    BOOL IsControlBarVisible(const CControlBar* pBar) const;
    // Lays the bars and the client area out again, after a bar was shown or hidden.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // What lays out a top-level frame's bars; it lives with the frame's window. Null for a frame inside
    // another.
    wxAuiManager* GetDockManager() const;
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);

    // The message pane of the status bar: a text, or the prompt of a command (its string up to the first
    // line feed; a system command's prompt string; nothing when there is none).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    virtual void GetMessageString(UINT nID, CString& rMessage) const;

    // Takes a key of the accelerator table before the focused window sees it: TRUE when the key was taken.
    virtual BOOL PreTranslateKey(const wxKeyEvent& event);

    BOOL DestroyWindow() override;

protected:
    HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle) override;
    // Makes what fills the frame inside its bars: the view of the context.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);
    // The window the docking manager lays out in the middle; null when it lays out nothing.
    virtual HWND GetDockClientWindow() const;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

    // Binds a toolkit event of the source to a member of the frame that stands for frameWindow. The member
    // runs only while that frame object exists; otherwise the event goes on.
    template <class Frame, class Event, class Tag>
    static void BindToFrame(wxEvtHandler* source, const Tag& type, HWND frameWindow,
                            void (Frame::*handler)(Event&))
    {
        source->Bind(type, [frameWindow, handler](Event& event) {
            if (auto* frame = dynamic_cast<Frame*>(FromHandlePermanent(frameWindow)))
                (frame->*handler)(event);
            else
                event.Skip();
        });
    }

    UINT m_nIDHelp = 0;
    DWORD m_dwFrameStyle = 0;
    CString m_strTitle;
    CView* m_pViewActive = nullptr;
    DWORD m_dwDockStyle = 0;
    const std::vector<ACCEL>* m_pAccelTable = nullptr;
    std::vector<CControlBar*> m_listControlBars;

private:
    void BindToolkitEvents();
    void OnToolkitMenu(wxCommandEvent& event);
    void OnToolkitMenuOpen(wxMenuEvent& event);
    void OnToolkitMenuClose(wxMenuEvent& event);
    void OnToolkitMenuHighlight(wxMenuEvent& event);
    void OnToolkitCharHook(wxKeyEvent& event);
    void OnToolkitIdle(wxIdleEvent& event);
    void OnToolkitClose(wxCloseEvent& event);
};
