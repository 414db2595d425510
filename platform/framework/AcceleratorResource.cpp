/*
 * Keeps accelerator tables by resource number and translates their Windows key codes and flags for
 * wx. A table can be used in two ways: AfxSetAccelerators installs it on a window and leaves the
 * matching to wx, while AfxTranslateAccelerator matches one key event itself and hands back the
 * command. Virtual-key entries go through AfxWxKeyFromVirtualKey on both paths.
 */
#include "AcceleratorResource.h"

#include "ResourceTable.h"
#include "WxIds.h"

#include <wx/accel.h>
#include <wx/window.h>

namespace {

// Empty, yet it has an effect: a wx handler that doesn't call Skip() ends the event's processing.
void TakeKey(wxCommandEvent&) {}

// With Num Lock off the keypad sends its navigation keys under codes of their own.
int WithoutKeypad(int keyCode)
{
    // Table keys are translated to the main-block codes, so WXK_NUMPAD_HOME must become WXK_HOME
    // to match an entry for VK_HOME.
    switch (keyCode) {
    case WXK_NUMPAD_INSERT:
        return WXK_INSERT;
    case WXK_NUMPAD_DELETE:
        return WXK_DELETE;
    case WXK_NUMPAD_LEFT:
        return WXK_LEFT;
    case WXK_NUMPAD_UP:
        return WXK_UP;
    case WXK_NUMPAD_RIGHT:
        return WXK_RIGHT;
    case WXK_NUMPAD_DOWN:
        return WXK_DOWN;
    case WXK_NUMPAD_HOME:
        return WXK_HOME;
    case WXK_NUMPAD_END:
        return WXK_END;
    case WXK_NUMPAD_PAGEUP:
        return WXK_PAGEUP;
    case WXK_NUMPAD_PAGEDOWN:
        return WXK_PAGEDOWN;
    default:
        return keyCode;
    }
}

} // namespace

void AfxRegisterAccelerators(UINT nID, std::vector<ACCEL> table)
{
    AfxResourceTable<std::vector<ACCEL>>().Register(nID, std::move(table));
}

const std::vector<ACCEL>* AfxFindAccelerators(UINT nID)
{
    return AfxResourceTable<std::vector<ACCEL>>().Find(nID);
}

int AfxWxKeyFromVirtualKey(UINT nVirtKey)
{
    // Digits and capital letters have the same code on both sides, their ASCII value.
    if ((nVirtKey >= '0' && nVirtKey <= '9') || (nVirtKey >= 'A' && nVirtKey <= 'Z'))
        return static_cast<int>(nVirtKey);
    constexpr UINT VK_F24 = 0x87;
    // Function keys are numbered without gaps on both sides, so the distance from F1 carries over:
    // VK_F5 lies 4 above VK_F1 and gives WXK_F5.
    if (nVirtKey >= VK_F1 && nVirtKey <= VK_F24)
        return WXK_F1 + static_cast<int>(nVirtKey - VK_F1);
    switch (nVirtKey) {
    case VK_BACK:
        return WXK_BACK;
    case VK_TAB:
        return WXK_TAB;
    case VK_RETURN:
        return WXK_RETURN;
    case VK_PAUSE:
        return WXK_PAUSE;
    case VK_ESCAPE:
        return WXK_ESCAPE;
    case VK_SPACE:
        return WXK_SPACE;
    case VK_PRIOR:
        return WXK_PAGEUP;
    case VK_NEXT:
        return WXK_PAGEDOWN;
    case VK_END:
        return WXK_END;
    case VK_HOME:
        return WXK_HOME;
    case VK_LEFT:
        return WXK_LEFT;
    case VK_UP:
        return WXK_UP;
    case VK_RIGHT:
        return WXK_RIGHT;
    case VK_DOWN:
        return WXK_DOWN;
    case VK_INSERT:
        return WXK_INSERT;
    case VK_DELETE:
        return WXK_DELETE;
    default:
        return 0;
    }
}

std::vector<wxAcceleratorEntry> AfxConvertAccelerators(const std::vector<ACCEL>& table)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const ACCEL& accel : table) {
        // Without FVIRTKEY the key is a character and is used as it stands.
        const int key = (accel.fVirt & FVIRTKEY) ? AfxWxKeyFromVirtualKey(accel.key) : accel.key;
        if (key == 0)
            continue;
        int flags = wxACCEL_NORMAL;
        if (accel.fVirt & FSHIFT)
            flags |= wxACCEL_SHIFT;
        if (accel.fVirt & FCONTROL)
            flags |= wxACCEL_CTRL;
        if (accel.fVirt & FALT)
            flags |= wxACCEL_ALT;
        entries.emplace_back(flags, key, AfxWxIdFromCommand(accel.cmd));
    }
    return entries;
}

wxAcceleratorTable AfxCreateAcceleratorTable(const std::vector<ACCEL>& table)
{
    const std::vector<wxAcceleratorEntry> entries = AfxConvertAccelerators(table);
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}

void AfxSetAccelerators(wxWindow* window, const std::vector<ACCEL>& table)
{
    window->SetAcceleratorTable(AfxCreateAcceleratorTable(table));
    // A command that no handler took comes back from wx as a button event of the window; taking that one
    // ends the key's way there.
    for (const ACCEL& accel : table) {
        const int id = AfxWxIdFromCommand(accel.cmd);
        // Unbinding first keeps one binding per command when a table is set again or two keys
        // share a command. Unbind does no harm if nothing was bound.
        window->Unbind(wxEVT_BUTTON, &TakeKey, id);
        window->Bind(wxEVT_BUTTON, &TakeKey, id);
    }
}

BOOL AfxTranslateAccelerator(const std::vector<ACCEL>& table, const wxKeyEvent& event, UINT& nCmd)
{
    const int keyCode = WithoutKeypad(event.GetKeyCode());
    for (const ACCEL& accel : table) {
        if (!(accel.fVirt & FVIRTKEY) || AfxWxKeyFromVirtualKey(accel.key) != keyCode)
            continue;
        // The modifiers must be equal, not merely present: Ctrl+Shift+Z doesn't match an entry for
        // Ctrl+Z. RawControlDown means the physical Ctrl key, on macOS as well.
        if (event.ShiftDown() != ((accel.fVirt & FSHIFT) != 0) ||
            event.RawControlDown() != ((accel.fVirt & FCONTROL) != 0) ||
            event.AltDown() != ((accel.fVirt & FALT) != 0))
            continue;
        // Written only on a match; otherwise the caller's value stays.
        nCmd = accel.cmd;
        return TRUE;
    }
    return FALSE;
}
