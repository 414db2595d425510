#pragma once
// Resource numbers of the class library's own texts and commands.

#include "WinDefs.h"

// Strings of the application that the class library loads by number
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;

// Commands that the class library handles or sends
constexpr UINT ID_SEPARATOR = 0;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr UINT ID_FILE_MRU_FILE1 = 57616;
constexpr UINT ID_FILE_MRU_FILE10 = 57625;
constexpr UINT ID_FILE_MRU_FILE16 = 57631;
constexpr UINT ID_APP_EXIT = 57665;

// Status bar indicators (their strings are the program's)
constexpr UINT ID_INDICATOR_CAPS = 59137;
constexpr UINT ID_INDICATOR_NUM = 59138;
constexpr UINT ID_INDICATOR_SCRL = 59139;

// Window identifier of the status bar
constexpr UINT AFX_IDW_STATUS_BAR = 59393;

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
