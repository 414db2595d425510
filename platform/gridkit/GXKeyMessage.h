#pragma once
// CGXKeyMessage: a key event of the toolkit as the Windows key message that the grid kit's key processing
// takes — WM_KEYDOWN, WM_KEYUP or WM_CHAR, the SYS messages while Alt is held without Ctrl — with the
// virtual-key code (or, for a character, its code) and the modifiers held.

#include "GXDefs.h"

#include <optional>

class CGXGridCore;
class CWnd;
class wxKeyEvent;

class CGXKeyMessage
{
public:
    // None for a key that has no virtual-key code, or a character event without a character.
    static std::optional<CGXKeyMessage> FromEvent(const wxKeyEvent& event);
    // The character message that Windows makes from a key-down event: for a printable character, and for
    // Backspace, Tab, Enter and Escape, when Ctrl is not held. None for every other key.
    static std::optional<CGXKeyMessage> CharacterOf(const wxKeyEvent& keyDown);

    // Hands the message to the grid's key processing, with its modifiers as the key state that GetKeyState
    // answers meanwhile; TRUE when the grid used it.
    BOOL SendTo(CGXGridCore& grid, CWnd* pSender) const;

    // The virtual-key code of a toolkit key code; 0 for one that has none.
    static UINT VirtualKey(int wxKeyCode);

    UINT message = 0;
    UINT key = 0;
    UINT repeat = 1;
    UINT flags = 0;
    bool shift = false;
    bool control = false;
    bool alt = false;
};
