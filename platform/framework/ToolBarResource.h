#pragma once
// Toolbar resources: the button images' size and the buttons' commands in order, with the bitmap that
// holds the images side by side.

#include "WinDefs.h"

#include <vector>

class wxBitmap;

struct ToolBarResource
{
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    std::vector<WORD> items; // commands, ID_SEPARATOR for a separator
};

void AfxRegisterToolBar(UINT nID, ToolBarResource toolbar);
// The toolbar of that number, or null when there is none.
const ToolBarResource* AfxFindToolBar(UINT nID);

// One image per button, in button order, cut from the bitmap, with its light grey (192, 192, 192) in the
// system's button-face colour. Empty when the bitmap is missing or too small for the buttons.
std::vector<wxBitmap> AfxLoadToolBarImages(const ToolBarResource& toolbar, const wxBitmap& bitmap);
