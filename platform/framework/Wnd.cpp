/*
 * Ties a framework object to a toolkit window and turns that window's events into window messages.
 * Attach enters the pair in one shared map and binds the size and destroy events; their handlers,
 * like Create, hand a message to OnWndMsg, which searches the message maps for a handler. The
 * destroy event ends the pairing: it sends WM_DESTROY, clears the map entry and the handle, and
 * finishes with PostNcDestroy.
 */
#include "Wnd.h"

#include "FrameWnd.h"

#include <unordered_map>

#include <wx/panel.h>
#include <wx/toplevel.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

std::unordered_map<HWND, CWnd*>& PermanentMap()
{
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

} // namespace

// Only the tie is cut and the window lives on; without this its bound events would call into a
// deleted object.
CWnd::~CWnd()
{
    Detach();
}

void CWnd::Attach(HWND hWnd)
{
    Detach();
    m_hWnd = hWnd;
    if (!m_hWnd)
        return;
    PermanentMap()[m_hWnd] = this;
    m_hWnd->Bind(wxEVT_SIZE, &CWnd::OnToolkitSize, this);
    m_hWnd->Bind(wxEVT_DESTROY, &CWnd::OnToolkitDestroy, this);
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd) {
        hWnd->Unbind(wxEVT_SIZE, &CWnd::OnToolkitSize, this);
        hWnd->Unbind(wxEVT_DESTROY, &CWnd::OnToolkitDestroy, this);
        // Another object may have attached to the same window since and replaced the entry; that
        // newer entry must stay.
        if (const auto found = PermanentMap().find(hWnd);
            found != PermanentMap().end() && found->second == this)
            PermanentMap().erase(found);
    }
    m_hWnd = nullptr;
    return hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    const auto found = PermanentMap().find(hWnd);
    return found == PermanentMap().end() ? nullptr : found->second;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    if (!m_hWnd)
        return nullptr;
    // The walk starts at the parent, so a frame never finds itself, and it passes over toolkit
    // windows that no CWnd stands for.
    for (HWND parent = m_hWnd->GetParent(); parent; parent = parent->GetParent()) {
        CWnd* wnd = FromHandlePermanent(parent);
        if (wnd && wnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(wnd);
    }
    return nullptr;
}

void CWnd::OnToolkitSize(wxSizeEvent& event)
{
    event.Skip(); // the toolkit lays the window out as well
    const wxSize size = m_hWnd->GetClientSize();
    LRESULT result = 0;
    // Width and height travel as 16-bit halves: 640 by 480 becomes 0x01E00280, which OnWndMsg
    // splits into 640 and 480 again.
    OnWndMsg(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.GetWidth(), size.GetHeight()), &result);
}

void CWnd::OnToolkitDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != m_hWnd)
        return; // a child window going
    // While the window and those around it still stand
    OnWndMsg(WM_DESTROY, 0, 0, nullptr);
    PermanentMap().erase(m_hWnd);
    // The handle must be null before PostNcDestroy, which may delete this object: the destructor's
    // Detach then leaves the dying window alone. No member may be touched after that call.
    m_hWnd = nullptr;
    PostNcDestroy();
}

BOOL CWnd::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    HWND window = CreateToolkitWindow(pParentWnd ? pParentWnd->m_hWnd : nullptr, nID, rect, dwStyle);
    if (!window)
        return FALSE;
    Attach(window);
    m_nID = nID;
    CREATESTRUCT create{pContext, pParentWnd ? pParentWnd->m_hWnd : nullptr, static_cast<LONG>(dwStyle),
                        lpszWindowName};
    LRESULT result = 0;
    // Only a handler's -1 is a failure; with no WM_CREATE handler the window stands. Detaching
    // first keeps the destroy event from this object, so PostNcDestroy does not run.
    if (OnWndMsg(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create), &result) && result == -1) {
        Detach();
        window->Destroy();
        return FALSE;
    }
    return TRUE;
}

HWND CWnd::CreateToolkitWindow(HWND parent, UINT, const RECT& rect, DWORD)
{
    if (!parent)
        return nullptr;
    // The framework's window ids lie above the toolkit's range of window ids, so they stay with the CWnd.
    return new wxPanel(parent, wxID_ANY, wxPoint(rect.left, rect.top),
                       wxSize(rect.right - rect.left, rect.bottom - rect.top));
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return 0;
}

void CWnd::OnSize(UINT, int, int) {}

// The search goes from the object's own class to its bases, and the first entry found wins. Its
// nSig selects the cast, so it must match the handler's real signature; an unknown one ends the
// search with FALSE. Handlers that return nothing give the result 0.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(map->lpEntries, message, 0, 0);
        if (!entry)
            continue;
        LRESULT result = 0;
        switch (entry->nSig) {
        case AfxSig_vwii:
            (this->*reinterpret_cast<void (CWnd::*)(UINT, int, int)>(entry->pfn))(
                static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
            break;
        case AfxSig_is:
            result = (this->*reinterpret_cast<int (CWnd::*)(LPCREATESTRUCT)>(entry->pfn))(
                reinterpret_cast<LPCREATESTRUCT>(lParam));
            break;
        case AfxSig_vv_msg:
            (this->*entry->pfn)();
            break;
        default:
            return FALSE;
        }
        if (pResult)
            *pResult = result;
        return TRUE;
    }
    return FALSE;
}

// Returns whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return FALSE;
    const bool wasVisible = m_hWnd->IsShown();
    m_hWnd->Show(nCmdShow != SW_HIDE);
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_hWnd && m_hWnd->IsShown();
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return m_hWnd->Destroy(); // the destroy event ends in PostNcDestroy
}

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(m_hWnd, nullptr, bErase);
}

long AfxToolkitWindowStyle(DWORD dwStyle)
{
    long style = 0;
    // WS_CAPTION is two bits, one of them WS_BORDER, so both are required: a style with only
    // WS_BORDER (0x00800000) gets no title bar.
    if ((dwStyle & WS_CAPTION) == WS_CAPTION)
        style |= wxCAPTION;
    // Without a system menu the title bar has no close box.
    if (dwStyle & WS_SYSMENU)
        style |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (dwStyle & WS_THICKFRAME)
        style |= wxRESIZE_BORDER;
    if (dwStyle & WS_MINIMIZEBOX)
        style |= wxMINIMIZE_BOX;
    if (dwStyle & WS_MAXIMIZEBOX)
        style |= wxMAXIMIZE_BOX;
    return style;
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
