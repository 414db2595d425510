/*
 * Answers modifier-key queries from a chain of scopes. Each CKeyMessageState remembers the one
 * before it and is current until destroyed; GetKeyState asks the current one, or the live keyboard
 * when there is none.
 */
#include "KeyState.h"

#include <wx/utils.h>

namespace {
// Key messages are handled on the one user-interface thread, and scopes nest as messages are handed on.
const CKeyMessageState* g_current = nullptr;

// SHORT is signed, so this value is negative: a caller may test the sign or the high bit.
constexpr SHORT kHeld = static_cast<SHORT>(0x8000);
} // namespace

CKeyMessageState::CKeyMessageState(bool shift, bool control, bool alt)
    : m_shift(shift), m_control(control), m_alt(alt), m_previous(g_current)
{
    g_current = this;
}

CKeyMessageState::~CKeyMessageState()
{
    // Scopes must end in reverse order of creation, or g_current would point at a destroyed one.
    g_current = m_previous;
}

bool CKeyMessageState::IsHeld(int nVirtKey) const
{
    switch (static_cast<UINT>(nVirtKey)) {
    case VK_SHIFT:
        return m_shift;
    case VK_CONTROL:
        return m_control;
    case VK_MENU:
        return m_alt;
    default:
        return false;
    }
}

SHORT GetKeyState(int nVirtKey)
{
    if (g_current)
        return g_current->IsHeld(nVirtKey) ? kHeld : 0;
    switch (static_cast<UINT>(nVirtKey)) {
    case VK_SHIFT:
        return wxGetKeyState(WXK_SHIFT) ? kHeld : 0;
    case VK_CONTROL:
        return wxGetKeyState(WXK_CONTROL) ? kHeld : 0;
    case VK_MENU:
        return wxGetKeyState(WXK_ALT) ? kHeld : 0;
    default:
        return 0;
    }
}
