#pragma once
// GetKeyState: whether Shift, Ctrl or Alt is held, as of the key message being processed. The toolkit reports
// the modifiers with each key event; while a key message is handed on, a CKeyMessageState scope holds them.
// Outside such a scope the keyboard itself is asked.

#include "WinDefs.h"

// The high-order bit (0x8000) of the result is set while the key is held. Answers for VK_SHIFT, VK_CONTROL
// and VK_MENU (Alt); 0 for every other key.
SHORT GetKeyState(int nVirtKey);

class CKeyMessageState
{
public:
    CKeyMessageState(bool shift, bool control, bool alt);
    ~CKeyMessageState();
    CKeyMessageState(const CKeyMessageState&) = delete;
    CKeyMessageState& operator=(const CKeyMessageState&) = delete;

    bool IsHeld(int nVirtKey) const;

private:
    bool m_shift, m_control, m_alt;
    const CKeyMessageState* m_previous;
};
