#pragma once
// CWnd: a command target that stands for a window of the toolkit. The toolkit owns the window (its parent
// destroys it); the CWnd only refers to it.

#include "CmdTarget.h"

class CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    // Repaints the whole client area at the next paint.
    void Invalidate(BOOL bErase = TRUE);

    HWND m_hWnd = nullptr;
};

// Marks the rectangle (the whole client area when null) of the window for repainting.
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
// Paints what is marked for repainting now.
BOOL UpdateWindow(HWND hWnd);
