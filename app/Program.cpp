// The program's two global objects, in this order: the status bar, then the application, which the
// framework's entry point finds and runs. At exit they go in the reverse order.

#include "AppStatusBar.h"
#include "TableApp.h"

CStatusBar g_wndStatusBar;
CTableApp theApp;
