// The program's dialog templates, registered with the framework when the program starts.

#include "Resource.h"

#include "platform/framework/DialogTemplate.h"
#include "platform/framework/WxIds.h"

namespace {

// DS_SETFONT says that the template names its own font, which both tables do with their 8 and
// "Tahoma". Positions and sizes are in dialog units, which follow that font, so another face or
// size would resize the whole box.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
// WS_GROUP makes a label end the group of controls before it, so arrow keys do not move the focus
// across it.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr DWORD kNumberEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY pairs a spin control with the control just before it in the table, so
// IDC_SPIN_ROWS has to follow IDC_FROZEN_ROWS directly, and the same for the columns.
// UDS_SETBUDDYINT then writes the position into that edit box.
constexpr DWORD kSpin =
    WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;

// The tables as a resource script lays them out.
// clang-format off
const bool registered = [] {
    // The icon control names its picture by IDR_MAINFRAME in the last field. The button ends at
    // 178 + 50 = 228, which leaves a margin of 7 in the width of 235.
    AfxRegisterDialogTemplate(IDD_ABOUTBOX, {
        kDialogStyle, 0, 0, 235, 50, "About Parvane", 8, "Tahoma", {
            {WC_BUTTON, IDOK, "OK", 178, 7, 50, 14, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {WC_STATIC, IDC_STATIC, nullptr, 15, 8, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON, IDR_MAINFRAME},
            {WC_STATIC, IDC_VERSION, "Parvane Version 2.0\nAn editor for tab-separated text files", 45, 7, 119, 26,
             WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX},
        }});

    // Both margins are 7 here too: the buttons end at 186 + 50 = 236 of 243, the hint at 74 + 37 =
    // 111 of 118.
    AfxRegisterDialogTemplate(IDD_FROZEN_CELLS, {
        kDialogStyle, 0, 0, 243, 118, "Set Frozen Cells", 8, "Tahoma", {
            {WC_STATIC, IDC_STATIC, "Frozen cells will not scroll.  They are useful for header rows and name "
                                    "columns.  The effect is subtle, look for the dotted line.",
             7, 45, 172, 29, kLabel},
            {WC_STATIC, IDC_STATIC, "Frozen Rows:", 7, 9, 45, 8, kLabel},
            {WC_EDIT, IDC_FROZEN_ROWS, "", 67, 7, 40, 14, kNumberEdit},
            {UPDOWN_CLASS, IDC_SPIN_ROWS, "Spin1", 113, 7, 11, 14, kSpin},
            {WC_STATIC, IDC_STATIC, "Frozen Columns:", 7, 26, 54, 8, kLabel},
            {WC_EDIT, IDC_FROZEN_COLS, "", 67, 24, 40, 14, kNumberEdit},
            {UPDOWN_CLASS, IDC_SPIN_COLS, "Spin1", 113, 24, 11, 14, kSpin},
            {WC_STATIC, IDC_STATIC, "Hint: Use Ctrl+Cursor Up / Down while in the main editor to decrease / "
                                    "increase the number of frozen rows.  Use Ctrl+Cursor Left / Right to "
                                    "decrease / increase the number of frozen columns.",
             7, 74, 172, 37, kLabel},
            {WC_BUTTON, IDOK, "OK", 186, 7, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {WC_BUTTON, IDCANCEL, "Cancel", 186, 24, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
        }});
    return true;
}();
// clang-format on

} // namespace
