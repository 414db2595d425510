// The main frame's menu and accelerator table, registered with the framework when the program starts.

#include "Resource.h"

#include "platform/framework/AcceleratorResource.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/MenuResource.h"

namespace {

// The tables as a resource script lays them out.
// clang-format off
const bool registered = [] {
    // An ampersand marks the letter that picks an entry from the keyboard. The part after a tab is
    // mere text: the key itself works through the accelerator table below, so a changed shortcut
    // has to be changed in both places. The recent-file entry starts greyed because there may be
    // no recent file yet.
    AfxRegisterMenu(IDR_MAINFRAME, {{
        {"&File", {
            {"&New\tCtrl+N", ID_FILE_NEW},
            {"&Open...\tCtrl+O", ID_FILE_OPEN},
            {"&Save\tCtrl+S", ID_FILE_SAVE},
            {"Save &As...", ID_FILE_SAVE_AS},
            MENU_SEPARATOR,
            {"Recent File", ID_FILE_MRU_FILE1, MF_GRAYED},
            MENU_SEPARATOR,
            {"E&xit", ID_APP_EXIT},
        }},
        {"&Edit", {
            {"Cu&t\tCtrl+X", ID_EDIT_CUT},
            {"&Copy\tCtrl+C", ID_EDIT_COPY},
            {"&Paste\tCtrl+V", ID_EDIT_PASTE},
            MENU_SEPARATOR,
            {"&Insert Row\tCtrl+Ins", ID_EDIT_INSERT_ROW},
            {"&Delete Row\tCtrl+Del", ID_EDIT_DELETE_ROW},
        }},
        {"&View", {
            {"&Frozen Cells...\tCtrl+K", ID_VIEW_FROZEN_CELLS},
            MENU_SEPARATOR,
            {"&Toolbar", ID_VIEW_TOOLBAR},
            {"&Status Bar", ID_VIEW_STATUS_BAR},
        }},
        {"&Help", {
            {"&About Parvane...", ID_APP_ABOUT},
        }},
    }});

    // FVIRTKEY makes the second field a virtual-key code. For letters that code equals the
    // capital's character code, so 'C' can stand beside VK_DELETE.
    constexpr BYTE ctrl = FVIRTKEY | FNOINVERT | FCONTROL;
    // Down and Right increase, Up and Left decrease. These four frozen-cell commands have no entry
    // in the menu above.
    AfxRegisterAccelerators(IDR_MAINFRAME, {
        {ctrl, 'C', ID_EDIT_COPY},
        {ctrl, 'K', ID_VIEW_FROZEN_CELLS},
        {ctrl, 'N', ID_FILE_NEW},
        {ctrl, 'O', ID_FILE_OPEN},
        {ctrl, 'S', ID_FILE_SAVE},
        {ctrl, 'V', ID_EDIT_PASTE},
        {ctrl, VK_DELETE, ID_EDIT_DELETE_ROW},
        {ctrl, VK_DOWN, ID_FROZEN_ROWS_INCREASE},
        {ctrl, VK_INSERT, ID_EDIT_INSERT_ROW},
        {ctrl, VK_LEFT, ID_FROZEN_COLS_DECREASE},
        {ctrl, VK_RIGHT, ID_FROZEN_COLS_INCREASE},
        {ctrl, VK_UP, ID_FROZEN_ROWS_DECREASE},
        {ctrl, 'X', ID_EDIT_CUT},
    });
    return true;
}();
// clang-format on

} // namespace
