#pragma once
// Accelerator tables: the keys that stand for commands, in the resource's order, and the wx table made
// from one.

#include "WinDefs.h"

#include <vector>

class wxAcceleratorEntry;
class wxAcceleratorTable;
class wxKeyEvent;
class wxWindow;

// Entry flags
constexpr BYTE FVIRTKEY = 0x01;  // key is a virtual-key code, not a character
constexpr BYTE FNOINVERT = 0x02; // the menu bar is not highlighted (wx never highlights it)
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

struct ACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

void AfxRegisterAccelerators(UINT nID, std::vector<ACCEL> table);
// The accelerator table of that number, or null when there is none.
const std::vector<ACCEL>* AfxFindAccelerators(UINT nID);

// The wx key code of a virtual key, or 0 for a key that wx has no code for.
int AfxWxKeyFromVirtualKey(UINT nVirtKey);
// The entries as wx has them, in order, their commands through AfxWxIdFromCommand; an entry whose key wx
// has no code for is left out.
std::vector<wxAcceleratorEntry> AfxConvertAccelerators(const std::vector<ACCEL>& table);
wxAcceleratorTable AfxCreateAcceleratorTable(const std::vector<ACCEL>& table);
// Gives the window the table. A key of the table is then always taken by it, as the platform's translation
// does, even when no one carries out its command: it reaches neither the focused window nor wx's
// key bindings of the menu items.
void AfxSetAccelerators(wxWindow* window, const std::vector<ACCEL>& table);
// The command of the first virtual-key entry that the key-down matches, with exactly its Shift, Ctrl and
// Alt, as the platform's translation finds it. The keypad's navigation keys count as the keys they stand
// for. FALSE when no entry matches.
BOOL AfxTranslateAccelerator(const std::vector<ACCEL>& table, const wxKeyEvent& event, UINT& nCmd);
