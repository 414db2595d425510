#pragma once
// Bitmap resources, drawn as XPM images.

#include "WinDefs.h"

class wxBitmap;

// The image stays where it is: XPM data of the program, alive for the whole run.
void AfxRegisterBitmap(UINT nID, const char* const* xpm);
// The bitmap of that number; one that is not IsOk() when there is none.
wxBitmap AfxLoadBitmap(UINT nID);
