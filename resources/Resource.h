#pragma once
// The program's resource numbers: its resources, dialog controls and commands. The class library's own
// numbers are in platform/framework/FrameworkIds.h.

#include "platform/framework/WinDefs.h"

// The main frame's menu, accelerators, toolbar with its bitmap, icon and document string
constexpr UINT IDR_MAINFRAME = 128;

// Dialogs and their controls
constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDC_VERSION = 1015;

constexpr UINT IDD_FROZEN_CELLS = 131;
constexpr UINT IDC_FROZEN_ROWS = 1000;
constexpr UINT IDC_FROZEN_COLS = 1001;
constexpr UINT IDC_SPIN_ROWS = 1002;
constexpr UINT IDC_SPIN_COLS = 1003;

// Commands of the grid view
constexpr UINT ID_FROZEN_ROWS_INCREASE = 32771;
constexpr UINT ID_FROZEN_ROWS_DECREASE = 32772;
constexpr UINT ID_EDIT_DELETE_ROW = 32775;
constexpr UINT ID_EDIT_INSERT_ROW = 32777;
constexpr UINT ID_VIEW_FROZEN_CELLS = 32778;
constexpr UINT ID_FROZEN_COLS_INCREASE = 32779;
constexpr UINT ID_FROZEN_COLS_DECREASE = 32780;
