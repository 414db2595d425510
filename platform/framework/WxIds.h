#pragma once
// Ids at the border to wx. wx takes window and menu ids only below 32767, while the class library's
// commands and bar windows are numbered from 0x8000 up: they cross to wx 0x8000 lower. Dialog controls
// are numbered below 0x8000 and cross unchanged, but for the one id that many statics share.

#include "WinDefs.h"

#include <wx/defs.h>

// Command and bar-window ids: 0x8000 to 0xFFFE.
constexpr int AfxWxIdFromCommand(UINT nID)
{
    return static_cast<int>(nID) - 0x8000;
}
constexpr UINT AfxCommandFromWxId(int id)
{
    return static_cast<UINT>(id + 0x8000);
}

// The id of a static that no code addresses; all of them become wx's "any id".
constexpr UINT IDC_STATIC = 0xFFFF;

// Dialog-control ids: below 0x8000, or IDC_STATIC.
constexpr int AfxWxIdFromControl(UINT nID)
{
    return nID == IDC_STATIC ? wxID_ANY : static_cast<int>(nID);
}
