#pragma once
// The application's one status bar. It lives for the whole run; the main frame makes its window, and the
// grid view writes its load progress into pane 0.

#include "platform/framework/StatusBar.h"

extern CStatusBar g_wndStatusBar;
