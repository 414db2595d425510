/*
 * Turns wx key events into Windows-style key messages and passes them to a grid's ProcessKeys.
 * FromEvent translates a key-down, key-up or character event one to one, while CharacterOf works
 * out from a key-down alone the character message that belongs to it. Both return nothing when the
 * event has no counterpart, so a caller must test the result before it calls SendTo. Both use the
 * same test to choose between the plain and the system (Alt) form of a message.
 */
#include "GXKeyMessage.h"

#include "GXGridCore.h"
#include "platform/framework/KeyState.h"

#include <wx/event.h>

namespace {
// The key-data flags of a key message: Alt held, and the key's state before and after a key-up.
constexpr UINT kContextCode = 0x2000;
// These are the top two bits of the upper half of a Windows lParam: 0x4000 says the key was down
// before, 0x8000 that it is being released.
constexpr UINT kKeyUpState = 0xC000;

constexpr UINT VK_APPS = 0x5D;
constexpr UINT VK_NUMPAD0 = 0x60;
constexpr UINT VK_MULTIPLY = 0x6A;
constexpr UINT VK_ADD = 0x6B;
constexpr UINT VK_SEPARATOR = 0x6C;
constexpr UINT VK_SUBTRACT = 0x6D;
constexpr UINT VK_DECIMAL = 0x6E;
constexpr UINT VK_DIVIDE = 0x6F;

// The US layout's punctuation keys, which wx reports by their unshifted character.
struct Punctuation
{
    int ch;
    UINT vk;
};
// Only unshifted characters are listed: ':' finds no entry here, and VirtualKey answers 0 for it.
constexpr Punctuation kPunctuation[] = {
    {';', 0xBA}, {'=', 0xBB}, {',', 0xBC},  {'-', 0xBD}, {'.', 0xBE},  {'/', 0xBF},
    {'`', 0xC0}, {'[', 0xDB}, {'\\', 0xDC}, {']', 0xDD}, {'\'', 0xDE},
};

bool IsSystem(const wxKeyEvent& event)
{
    // Alt together with Ctrl is AltGr, which types characters: not a system key. The Alt key itself is
    // one, also as it is let go.
    if (event.ControlDown())
        return false;
    return event.AltDown() || (event.GetKeyCode() == WXK_ALT && event.GetEventType() == wxEVT_KEY_UP);
}
} // namespace

// Returns 0 for a key without a virtual-key code. Characters cannot be passed through as they are,
// because the two numberings overlap: '.' is 0x2E, which is VK_DELETE, so it has to become 0xBE.
UINT CGXKeyMessage::VirtualKey(int code)
{
    if (code >= 'A' && code <= 'Z')
        return static_cast<UINT>(code);
    // Both cases of a letter give one key: 'a' is 97 - 97 + 65 = 65, the code of 'A'.
    if (code >= 'a' && code <= 'z')
        return static_cast<UINT>(code - 'a' + 'A');
    if (code >= '0' && code <= '9')
        return static_cast<UINT>(code);
    if (code >= WXK_F1 && code <= WXK_F24)
        return VK_F1 + static_cast<UINT>(code - WXK_F1);
    if (code >= WXK_NUMPAD0 && code <= WXK_NUMPAD9)
        return VK_NUMPAD0 + static_cast<UINT>(code - WXK_NUMPAD0);
    for (const Punctuation& key : kPunctuation) {
        if (key.ch == code)
            return key.vk;
    }
    // Navigation and editing keys of the number pad share the code of their main-keyboard twins,
    // so the grid cannot tell them apart; pad digits and operators keep codes of their own.
    switch (code) {
    case WXK_BACK:
        return VK_BACK;
    case WXK_TAB:
    case WXK_NUMPAD_TAB:
        return VK_TAB;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        return VK_RETURN;
    case WXK_ESCAPE:
        return VK_ESCAPE;
    case WXK_SPACE:
    case WXK_NUMPAD_SPACE:
        return VK_SPACE;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        return VK_DELETE;
    case WXK_INSERT:
    case WXK_NUMPAD_INSERT:
        return VK_INSERT;
    case WXK_SHIFT:
        return VK_SHIFT;
    case WXK_CONTROL:
        return VK_CONTROL;
    case WXK_ALT:
        return VK_MENU;
    case WXK_PAUSE:
        return VK_PAUSE;
    case WXK_CAPITAL:
        return VK_CAPITAL;
    case WXK_NUMLOCK:
        return VK_NUMLOCK;
    case WXK_SCROLL:
        return VK_SCROLL;
    case WXK_MENU:
    case WXK_WINDOWS_MENU:
        return VK_APPS;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        return VK_HOME;
    case WXK_END:
    case WXK_NUMPAD_END:
        return VK_END;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        return VK_PRIOR;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        return VK_NEXT;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return VK_LEFT;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return VK_UP;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return VK_RIGHT;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return VK_DOWN;
    case WXK_MULTIPLY:
    case WXK_NUMPAD_MULTIPLY:
        return VK_MULTIPLY;
    case WXK_ADD:
    case WXK_NUMPAD_ADD:
        return VK_ADD;
    case WXK_SEPARATOR:
    case WXK_NUMPAD_SEPARATOR:
        return VK_SEPARATOR;
    case WXK_SUBTRACT:
    case WXK_NUMPAD_SUBTRACT:
        return VK_SUBTRACT;
    case WXK_DECIMAL:
    case WXK_NUMPAD_DECIMAL:
        return VK_DECIMAL;
    case WXK_DIVIDE:
    case WXK_NUMPAD_DIVIDE:
        return VK_DIVIDE;
    default:
        return 0;
    }
}

// The key field holds a character for wxEVT_CHAR, but a virtual-key code for key-down and key-up.
std::optional<CGXKeyMessage> CGXKeyMessage::FromEvent(const wxKeyEvent& event)
{
    CGXKeyMessage message;
    message.shift = event.ShiftDown();
    message.control = event.ControlDown();
    message.alt = event.AltDown();
    const bool system = IsSystem(event);
    message.flags = system ? kContextCode : 0;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CHAR) {
        int ch = event.GetUnicodeKey();
        if (ch == WXK_NONE && event.GetKeyCode() < WXK_START)
            ch = event.GetKeyCode();
        // An arrow key ends here: it has no character, and its code lies above WXK_START.
        if (ch == WXK_NONE)
            return std::nullopt;
        message.message = system ? WM_SYSCHAR : WM_CHAR;
        message.key = static_cast<UINT>(ch);
        return message;
    }
    message.key = VirtualKey(event.GetKeyCode());
    if (message.key == 0)
        return std::nullopt;
    if (type == wxEVT_KEY_DOWN) {
        message.message = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    } else if (type == wxEVT_KEY_UP) {
        message.message = system ? WM_SYSKEYUP : WM_KEYUP;
        // Added to the flags rather than assigned, so that Alt's bit survives: releasing F with
        // Alt held gives 0x2000 | 0xC000 = 0xE000.
        message.flags |= kKeyUpState;
    } else {
        return std::nullopt;
    }
    return message;
}

std::optional<CGXKeyMessage> CGXKeyMessage::CharacterOf(const wxKeyEvent& keyDown)
{
    if (keyDown.ControlDown())
        return std::nullopt;
    UINT ch = 0;
    // These four codes are already the control characters 8, 9, 13 and 27. They need their own
    // cases because the default branch refuses everything below 0x20.
    switch (keyDown.GetKeyCode()) {
    case WXK_BACK:
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_ESCAPE:
        ch = static_cast<UINT>(keyDown.GetKeyCode());
        break;
    case WXK_NUMPAD_ENTER:
        ch = WXK_RETURN;
        break;
    default:
        // Delete has the code 0x7F in wx, yet it types no character.
        if (keyDown.GetUnicodeKey() == WXK_NONE || keyDown.GetUnicodeKey() < 0x20 ||
            keyDown.GetUnicodeKey() == 0x7F)
            return std::nullopt;
        ch = static_cast<UINT>(keyDown.GetUnicodeKey());
        // Letter keys report their capital; the character is the one that Shift makes of the key.
        if (ch >= 'A' && ch <= 'Z' && !keyDown.ShiftDown())
            ch += 'a' - 'A';
        break;
    }
    CGXKeyMessage message;
    message.shift = keyDown.ShiftDown();
    message.alt = keyDown.AltDown();
    // With Ctrl ruled out above, a key-down is a system key exactly when Alt is held: Alt+X gives
    // WM_SYSCHAR with 'x' and the flag 0x2000.
    message.message = IsSystem(keyDown) ? WM_SYSCHAR : WM_CHAR;
    message.flags = IsSystem(keyDown) ? kContextCode : 0;
    message.key = ch;
    return message;
}

BOOL CGXKeyMessage::SendTo(CGXGridCore& grid, CWnd* pSender) const
{
    // This must stay a named object: it lives until ProcessKeys has returned, whereas a temporary
    // would be destroyed before the call.
    const CKeyMessageState state(shift, control, alt);
    return grid.ProcessKeys(pSender, message, key, repeat, flags);
}
