#pragma once
// Icon resources: one icon in several sizes, each drawn as an XPM image.

#include "WinDefs.h"

#include <vector>

class wxIconBundle;

// The images stay where they are: XPM data of the program, alive for the whole run.
void AfxRegisterIcon(UINT nID, std::vector<const char* const*> images);
// Every size of the icon of that number; an empty bundle when there is none.
wxIconBundle AfxLoadIconBundle(UINT nID);
