// The application's status bar for test programs. The program's own is defined beside theApp in
// app/Program.cpp, which no test program links.

#include "app/AppStatusBar.h"

CStatusBar g_wndStatusBar;
