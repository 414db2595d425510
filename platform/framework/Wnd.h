#pragma once
// CWnd: a command target that stands for a window of the toolkit. The toolkit owns the window (its parent
// destroys it); the CWnd refers to it and receives its messages through the message map.

#include "CmdTarget.h"

struct CCreateContext;
class CFrameWnd;
class wxSizeEvent;
class wxWindowDestroyEvent;

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // Makes the window as a child of the parent's window (a top-level window without one) and sends it
    // WM_CREATE; a handler that answers -1 destroys it again and makes Create fail.
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = nullptr);
    // Makes this object stand for the window: its size, and its destruction, reach the message map.
    void Attach(HWND hWnd);
    HWND Detach();
    // The object that stands for the window, or null.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // The nearest frame among the windows that hold this one, or null.
    CFrameWnd* GetParentFrame() const;

    // Repaints the whole client area at the next paint.
    void Invalidate(BOOL bErase = TRUE);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    virtual BOOL DestroyWindow();

    // Looks the window message up in the message map and calls its handler; FALSE when there is none.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    UINT GetDlgCtrlID() const { return m_nID; }

    HWND m_hWnd = nullptr;

protected:
    // Makes the toolkit window that this object stands for; each kind of window makes its own.
    virtual HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    // Runs after the window is gone; frames and views delete themselves here.
    virtual void PostNcDestroy() {}

private:
    UINT m_nID = 0;
    void OnToolkitSize(wxSizeEvent& event);
    void OnToolkitDestroy(wxWindowDestroyEvent& event);
};

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

inline WORD LOWORD(LPARAM value) { return static_cast<WORD>(value & 0xFFFF); }
inline WORD HIWORD(LPARAM value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline LPARAM MAKELPARAM(int low, int high)
{
    return static_cast<LPARAM>((static_cast<DWORD>(high & 0xFFFF) << 16) | static_cast<DWORD>(low & 0xFFFF));
}

// The toolkit's style for a top-level window of these window styles (caption, system menu with its close
// box, sizing border, minimise and maximise boxes).
long AfxToolkitWindowStyle(DWORD dwStyle);

// Marks the rectangle (the whole client area when null) of the window for repainting.
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
// Paints what is marked for repainting now.
BOOL UpdateWindow(HWND hWnd);

#define ON_WM_SIZE()                                                                                         \
    {WM_SIZE, 0, 0, 0, AfxSig_vwii,                                                                          \
     reinterpret_cast<AFX_PMSG>(static_cast<void (CWnd::*)(UINT, int, int)>(&ThisClass::OnSize))},

#define ON_WM_CLOSE()                                                                                        \
    {WM_CLOSE, 0, 0, 0, AfxSig_vv_msg, static_cast<AFX_PMSG>(static_cast<void (CWnd::*)()>(&ThisClass::OnClose))},

#define ON_WM_DESTROY()                                                                                      \
    {WM_DESTROY, 0, 0, 0, AfxSig_vv_msg,                                                                     \
     static_cast<AFX_PMSG>(static_cast<void (CWnd::*)()>(&ThisClass::OnDestroy))},

#define ON_WM_CREATE()                                                                                       \
    {WM_CREATE, 0, 0, 0, AfxSig_is,                                                                          \
     reinterpret_cast<AFX_PMSG>(static_cast<int (CWnd::*)(LPCREATESTRUCT)>(&ThisClass::OnCreate))},
