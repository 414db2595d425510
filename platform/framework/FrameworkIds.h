#pragma once
// Resource numbers of the class library's own texts and commands.

#include "WinDefs.h"

// Strings of the application that the class library loads by number
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// The class library's own strings
constexpr UINT AFX_IDS_OPENFILE = 0xF000;
constexpr UINT AFX_IDS_SAVEFILE = 0xF001;
constexpr UINT AFX_IDS_ALLFILTER = 0xF002;
constexpr UINT AFX_IDS_UNTITLED = 0xF003;
constexpr UINT AFX_IDS_MEMORY_EXCEPTION = 0xF006;
constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103;
constexpr UINT AFX_IDP_UNREG_DONE = 0xF10C;
constexpr UINT AFX_IDP_PARSE_INT = 61712;
constexpr UINT AFX_IDP_PARSE_INT_RANGE = 61714;
constexpr UINT AFX_IDP_FILE_NONE = 61856;
constexpr UINT AFX_IDP_FILE_GENERIC = 61857;
constexpr UINT AFX_IDP_FILE_NOT_FOUND = 61858;
constexpr UINT AFX_IDP_FILE_BAD_PATH = 61859;
constexpr UINT AFX_IDP_FILE_TOO_MANY_OPEN = 61860;
constexpr UINT AFX_IDP_FILE_ACCESS_DENIED = 61861;
constexpr UINT AFX_IDP_FILE_INVALID_FILE = 61862;
constexpr UINT AFX_IDP_FILE_REMOVE_CURRENT = 61863;
constexpr UINT AFX_IDP_FILE_DIR_FULL = 61864;
constexpr UINT AFX_IDP_FILE_BAD_SEEK = 61865;
constexpr UINT AFX_IDP_FILE_HARD_IO = 61866;
constexpr UINT AFX_IDP_FILE_SHARING = 61867;
constexpr UINT AFX_IDP_FILE_LOCKING = 61868;
constexpr UINT AFX_IDP_FILE_DISKFULL = 61869;
constexpr UINT AFX_IDP_FILE_EOF = 61870;

// The class library's standard commands
constexpr UINT ID_SEPARATOR = 0; // a toolbar separator, or a status-bar pane without a text of its own
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE2 = 57617;
constexpr UINT ID_FILE_MRU_FILE3 = 57618;
constexpr UINT ID_FILE_MRU_FILE4 = 57619;
constexpr UINT ID_FILE_MRU_FILE5 = 57620;
constexpr UINT ID_FILE_MRU_FILE6 = 57621;
constexpr UINT ID_FILE_MRU_FILE7 = 57622;
constexpr UINT ID_FILE_MRU_FILE8 = 57623;
constexpr UINT ID_FILE_MRU_FILE9 = 57624;
constexpr UINT ID_FILE_MRU_FILE10 = 57625;
constexpr UINT ID_FILE_MRU_FILE11 = 57626;
constexpr UINT ID_FILE_MRU_FILE12 = 57627;
constexpr UINT ID_FILE_MRU_FILE13 = 57628;
constexpr UINT ID_FILE_MRU_FILE14 = 57629;
constexpr UINT ID_FILE_MRU_FILE15 = 57630;
constexpr UINT ID_FILE_MRU_FILE16 = 57631;
constexpr UINT ID_EDIT_COPY = 57634;
constexpr UINT ID_EDIT_CUT = 57635;
constexpr UINT ID_EDIT_PASTE = 57637;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_VIEW_TOOLBAR = 59392;
constexpr UINT ID_VIEW_STATUS_BAR = 59393;

// Status-bar indicators; each is also the number of the string the pane shows
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;

// Window ids of the control bars, the same numbers as the commands that show and hide them
constexpr UINT AFX_IDW_TOOLBAR = 59392;
constexpr UINT AFX_IDW_STATUS_BAR = 59393;
// Window id of a frame's view
constexpr UINT AFX_IDW_PANE_FIRST = 59648;

// System commands of a window's system menu
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_NEXTWINDOW = 0xF040;
constexpr UINT SC_PREVWINDOW = 0xF050;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;
constexpr UINT SC_TASKLIST = 0xF130;

// The prompt of system command nSysCommand (0xF000 up to 0xF1EF) is the string of this number.
constexpr UINT AFX_IDS_SCFIRST = 61184;
constexpr UINT AfxSysCommandPromptId(UINT nSysCommand)
{
    return AFX_IDS_SCFIRST + (nSysCommand - SC_SIZE) / 16;
}
