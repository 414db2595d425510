#include "Wnd.h"

#include <wx/window.h>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(m_hWnd, nullptr, bErase);
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase)
{
    if (!hWnd)
        return FALSE;
    if (lpRect) {
        const wxRect rect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
        hWnd->RefreshRect(rect, bErase != FALSE);
    } else {
        hWnd->Refresh(bErase != FALSE);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    if (!hWnd)
        return FALSE;
    hWnd->Update();
    return TRUE;
}
