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
