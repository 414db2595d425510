#pragma once
// CStatusBar: the bar of panes along the bottom of the main frame. The object lives without a window as
// well (before the frame creates it, after the frame is gone): its pane texts are kept and read back at
// once either way, and shown when there is a window.
//
// Painting a pane costs about 0.6 ms, so a text that differs from the one on screen only in its digits (a
// progress count) is painted at most once per 30 ms; it is painted at the next such text after that, or
// when the program is idle, so the last text always shows. Any other text is painted at once.

#include "ControlBar.h"
#include "FrameworkIds.h"
#include "String.h"

#include <chrono>
#include <functional>
#include <vector>

class wxStatusBar;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar();
    ~CStatusBar() override;

    // Makes the bar's window along the bottom of the parent (a frame takes it as its status bar). nID is
    // the bar's identifier among the frame's bars (GetDlgCtrlID).
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);

    // One pane per identifier. A first pane of ID_SEPARATOR takes the width the others leave and has no
    // border; every other identifier's string is the pane's text and sets its width. FALSE when a string
    // is missing (the panes stay as they were).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;

    // Keeps the text at once; with bUpdate it is painted (see above), without at the next idle time.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;

    // Test hooks: every text given to SetPaneText, and every text painted into a pane.
    using PaneTextHook = std::function<void(int nIndex, const CString& text)>;
    void SetTextHook(PaneTextHook hook) { m_textHook = std::move(hook); }
    void SetPaintHook(PaneTextHook hook) { m_paintHook = std::move(hook); }
    // Replaces the clock that the paint interval is measured with.
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    // Replaces the toolkit's answer whether a lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on.
    using KeyState = std::function<bool(UINT nVirtualKey)>;
    void SetKeyState(KeyState keyState) { m_keyState = std::move(keyState); }

    struct Pane
    {
        UINT nID = ID_SEPARATOR;
        CString strText;      // what the pane says
        CString strIndicator; // an indicator's string, shown while its key is on
        CString strShown;     // what the window shows
    };

protected:
    HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle) override;

private:
    wxStatusBar* Bar() const;
    void ApplyPanes();
    bool IsThrottled(const Pane& pane, const CString& text) const;
    // Hands the window the texts it does not show yet (every text with bAllPanes).
    void Paint(bool bAllPanes = false);
    void OnIdle();
    void UpdateLockKeys();

    std::vector<Pane> m_panes;
    bool m_bPaintPending = false;
    std::chrono::steady_clock::time_point m_lastPaint{};
    Clock m_clock;
    KeyState m_keyState;
    PaneTextHook m_textHook;
    PaneTextHook m_paintHook;
};
