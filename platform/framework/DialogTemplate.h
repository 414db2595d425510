#pragma once
// Dialog templates: a dialog's caption, font, size and styles, and its controls in template order (which
// is also the tab order), and the wx dialog made from one. Positions and sizes are in dialog units.

#include "WinDefs.h"

#include <memory>
#include <vector>

class wxDialog;
class wxWindow;

// Dialog styles (with the window styles of WinDefs.h)
constexpr DWORD DS_SETFONT = 0x00000040;
constexpr DWORD DS_MODALFRAME = 0x00000080;

// Control window classes
constexpr const char* WC_BUTTON = "Button";
constexpr const char* WC_EDIT = "Edit";
constexpr const char* WC_STATIC = "Static";
constexpr const char* UPDOWN_CLASS = "msctls_updown32";

// Button styles
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_TYPEMASK = 0x000F;
// Edit styles
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
// Static styles
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_TYPEMASK = 0x001F;
constexpr DWORD SS_NOPREFIX = 0x0080;
// Up-down styles
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;

struct DialogControl
{
    const char* windowClass; // compared without regard to case, as the platform does
    UINT id;
    const char* text;
    short x, y, cx, cy;
    DWORD style;
    UINT imageId = 0; // the icon of an SS_ICON static

    bool IsClass(const char* className) const;
};

struct DialogTemplate
{
    DWORD style;
    short x, y, cx, cy;
    const char* caption;
    WORD pointSize; // with DS_SETFONT
    const char* faceName;
    std::vector<DialogControl> controls;
};

void AfxRegisterDialogTemplate(UINT nID, DialogTemplate dialog);
// The dialog template of that number, or null when there is none.
const DialogTemplate* AfxFindDialogTemplate(UINT nID);

// A new dialog, hidden, owned by owner (may be null), of the template's client size, with its font and its
// controls in template order. Control ids cross to wx through AfxWxIdFromControl.
std::unique_ptr<wxDialog> AfxCreateDialog(const DialogTemplate& dialog, wxWindow* owner);
