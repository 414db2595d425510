// The application's status bar for test programs that link the grid view without the application.
// (A program that links app/ has app's own definition, and this file stays out of it.)

#include "app/AppStatusBar.h"

CStatusBar g_wndStatusBar;
