#include "StatusBar.h"

#include "TextCodec.h"

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <ctime>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

constexpr auto kPaintInterval = std::chrono::milliseconds(30);
constexpr int kIndicatorPadding = 12; // pixels beside an indicator's text

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "Reading line 5/11" and "Reading line 10/11" are the same message with other numbers: the texts are
// equal once their digits are left out.
bool SameBesidesDigits(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        // Alike bytes go by at once, eight at a time; where the texts differ, what follows the digits there
        // must agree.
        while (i + 8 <= a.size() && j + 8 <= b.size()) {
            std::uint64_t x, y;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + j, 8);
            if (x != y) {
                const int alike = (std::endian::native == std::endian::little ? std::countr_zero(x ^ y)
                                                                                : std::countl_zero(x ^ y)) /
                                  8;
                i += static_cast<std::size_t>(alike);
                j += static_cast<std::size_t>(alike);
                break;
            }
            i += 8;
            j += 8;
        }
        while (i < a.size() && j < b.size() && a[i] == b[j]) {
            ++i;
            ++j;
        }
        const std::size_t differedAt = i, otherDifferedAt = j;
        while (i < a.size() && IsDigit(a[i]))
            ++i;
        while (j < b.size() && IsDigit(b[j]))
            ++j;
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (i == differedAt && j == otherDifferedAt)
            return false;
    }
}

// The lock key an indicator pane follows, or 0.
UINT LockKey(UINT nID)
{
    switch (nID) {
    case ID_INDICATOR_CAPS:
        return VK_CAPITAL;
    case ID_INDICATOR_NUM:
        return VK_NUMLOCK;
    case ID_INDICATOR_SCRL:
        return VK_SCROLL;
    default:
        return 0;
    }
}

bool IsLockKeyOn(UINT nVirtualKey)
{
    switch (nVirtualKey) {
    case VK_CAPITAL:
        return wxGetKeyState(WXK_CAPITAL);
    case VK_NUMLOCK:
        return wxGetKeyState(WXK_NUMLOCK);
    case VK_SCROLL:
        return wxGetKeyState(WXK_SCROLL);
    default:
        return false;
    }
}

// The monotonic clock at the kernel's tick: a few milliseconds are precise enough for the pacing of the
// paints, and a busy loop asks for the time with each of its texts.
std::chrono::steady_clock::time_point CoarseNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::steady_clock::time_point(std::chrono::seconds(now.tv_sec) +
                                                 std::chrono::nanoseconds(now.tv_nsec));
}

} // namespace

// One message pane from the start, so that a bar without indicators or window still keeps its text.
CStatusBar::CStatusBar() : m_panes(1), m_clock(CoarseNow), m_keyState(IsLockKeyOn) {}

CStatusBar::~CStatusBar()
{
    // The window calls back into this object when idle, so it must not outlive it; and the frame must
    // not delete it a second time. (The frame may be halfway through its own destruction: only its base
    // is asked.)
    if (m_hWnd)
        if (auto* frame = dynamic_cast<wxFrameBase*>(m_hWnd->GetParent()); frame && frame->GetStatusBar() == Bar())
            frame->SetStatusBar(nullptr);
    DestroyWindow();
}

wxStatusBar* CStatusBar::Bar() const
{
    return static_cast<wxStatusBar*>(m_hWnd);
}

HWND CStatusBar::CreateToolkitWindow(HWND parent, UINT, const RECT&, DWORD)
{
    return parent ? new wxStatusBar(parent, wxID_ANY, wxSTB_DEFAULT_STYLE) : nullptr;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (m_hWnd || !pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    if (!CWnd::Create(nullptr, nullptr, dwStyle, RECT{}, pParentWnd, nID))
        return FALSE;
    m_hWnd->Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        OnIdle();
        event.Skip();
    });
    if (!(dwStyle & WS_VISIBLE))
        m_hWnd->Hide();
    if (auto* frame = wxDynamicCast(pParentWnd->GetSafeHwnd(), wxFrame))
        frame->SetStatusBar(Bar());
    ApplyPanes();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (!lpIDArray || nIDCount < 1)
        return FALSE;
    std::vector<Pane> panes(static_cast<std::size_t>(nIDCount));
    for (std::size_t i = 0; i < panes.size(); ++i) {
        Pane& pane = panes[i];
        pane.nID = lpIDArray[i];
        if (pane.nID == ID_SEPARATOR)
            continue;
        if (!pane.strIndicator.LoadString(pane.nID))
            return FALSE;
        pane.strText = pane.strIndicator;
    }
    m_panes = std::move(panes);
    if (m_hWnd)
        ApplyPanes();
    return TRUE;
}

void CStatusBar::ApplyPanes()
{
    wxStatusBar* bar = Bar();
    const int count = GetCount();
    std::vector<int> widths;
    std::vector<int> styles;
    for (int i = 0; i < count; ++i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        if (i == 0 && pane.nID == ID_SEPARATOR) {
            widths.push_back(-1);
            styles.push_back(wxSB_FLAT);
        } else {
            widths.push_back(bar->GetTextExtent(AfxDecodeText(pane.strIndicator.view())).x +
                             kIndicatorPadding);
            styles.push_back(wxSB_SUNKEN);
        }
    }
    bar->SetFieldsCount(count, widths.data());
    bar->SetStatusStyles(count, styles.data());
    Paint(/*bAllPanes=*/true);
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].nID : ID_SEPARATOR;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].strText : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.strText = lpszNewText;
    if (m_textHook)
        m_textHook(nIndex, pane.strText);
    if (!m_hWnd)
        return TRUE;
    if (bUpdate && !IsThrottled(pane, pane.strText))
        Paint();
    else
        m_bPaintPending = true;
    return TRUE;
}

bool CStatusBar::IsThrottled(const Pane& pane, const CString& text) const
{
    return m_clock() - m_lastPaint < kPaintInterval && SameBesidesDigits(pane.strShown.view(), text.view());
}

void CStatusBar::Paint(bool bAllPanes)
{
    wxStatusBar* bar = Bar();
    m_bPaintPending = false;
    if (!bar)
        return;
    bool painted = false;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        Pane& pane = m_panes[i];
        if (!bAllPanes && pane.strText == pane.strShown)
            continue;
        bar->SetStatusText(AfxDecodeText(pane.strText.view()), static_cast<int>(i));
        pane.strShown = pane.strText;
        painted = true;
        if (m_paintHook)
            m_paintHook(static_cast<int>(i), pane.strText);
    }
    if (!painted)
        return;
    bar->Update();
    m_lastPaint = m_clock();
}

void CStatusBar::OnIdle()
{
    UpdateLockKeys();
    if (m_bPaintPending)
        Paint();
}

void CStatusBar::UpdateLockKeys()
{
    for (Pane& pane : m_panes) {
        const UINT key = LockKey(pane.nID);
        if (key == 0)
            continue;
        const CString text = m_keyState(key) ? pane.strIndicator : CString();
        if (pane.strText != text) {
            pane.strText = text;
            m_bPaintPending = true;
        }
    }
}
