// The program's string table, registered with the framework when the program starts.

#include "Resource.h"

#include "platform/framework/FrameworkIds.h"
#include "platform/framework/StringTable.h"

namespace {

// The lambda runs while the program's static objects are initialised, before main. The language
// sets no order between source files for this, so the registration must not count on the menu,
// toolbar or dialogs being registered already.
const bool registered = [] {
    // Line feeds split a text into numbered parts, so their count and order matter. For
    // IDR_MAINFRAME the second part, "Parvane", names new documents, as in "Parvane1", and the
    // text stops after the fourth part, so asking for a filter extension fails. For a command,
    // "Create a new document\nNew" gives the prompt and then the tooltip; the recent files have a
    // prompt alone. Their ten entries match the ten names that the recent-file list has room for.
    // The main frame cannot be made without the CAP, NUM and SCRL texts, which its status bar
    // needs. AfxSysCommandPromptId turns a system command into the number under which its prompt
    // is kept.
    AfxRegisterStrings({
        // Window title, document name, new-file name, filter name; no filter extension or file type
        {IDR_MAINFRAME, "Parvane\nParvane\nParvane\nParvane Files (*.*)"},
        {AFX_IDS_APP_TITLE, "Parvane"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ID_INDICATOR_CAPS, "CAP"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "SCRL"},

        // Command prompts: the status-bar prompt, then after a line feed the tooltip
        {ID_FILE_NEW, "Create a new document\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_SAVE, "Save the active document\nSave"},
        {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
        {ID_FILE_MRU_FILE1, "Open this document"},
        {ID_FILE_MRU_FILE2, "Open this document"},
        {ID_FILE_MRU_FILE3, "Open this document"},
        {ID_FILE_MRU_FILE4, "Open this document"},
        {ID_FILE_MRU_FILE5, "Open this document"},
        {ID_FILE_MRU_FILE6, "Open this document"},
        {ID_FILE_MRU_FILE7, "Open this document"},
        {ID_FILE_MRU_FILE8, "Open this document"},
        {ID_FILE_MRU_FILE9, "Open this document"},
        {ID_FILE_MRU_FILE10, "Open this document"},
        {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
        {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
        {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
        {ID_EDIT_INSERT_ROW, "Insert row\nInsert row"},
        {ID_EDIT_DELETE_ROW, "Delete row\nDelete row"},
        {ID_VIEW_FROZEN_CELLS, "Set Frozen Cells\nSet frozen cells options"},
        {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
        {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
        {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
        {ID_FROZEN_ROWS_INCREASE, "Increase the number of fixed rows displayed"},
        {ID_FROZEN_ROWS_DECREASE, "Decrease the number of fixed rows displayed"},

        // Prompts of the system menus' commands
        {AfxSysCommandPromptId(SC_SIZE), "Change the window size"},
        {AfxSysCommandPromptId(SC_MOVE), "Change the window position"},
        {AfxSysCommandPromptId(SC_MINIMIZE), "Reduce the window to an icon"},
        {AfxSysCommandPromptId(SC_MAXIMIZE), "Enlarge the window to full size"},
        {AfxSysCommandPromptId(SC_NEXTWINDOW), "Switch to the next document window"},
        {AfxSysCommandPromptId(SC_PREVWINDOW), "Switch to the previous document window"},
        {AfxSysCommandPromptId(SC_CLOSE), "Close the active window and prompts to save the documents"},
        {AfxSysCommandPromptId(SC_RESTORE), "Restore the window to normal size"},
        {AfxSysCommandPromptId(SC_TASKLIST), "Activate Task List"},
    });
    // The value fills the constant; what counts is the registration above.
    return true;
}();

} // namespace
