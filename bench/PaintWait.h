#pragma once
// Waiting for a real paint in the benchmarks. GTK draws at the ticks of its frame clock, so a repaint shows
// up to one frame (about 17 ms) after it was asked for; wxWindow::Update does not wait for it.

#include <wx/app.h>

// Handles events until the window counted in paints has been painted and nothing else is waiting.
inline void RunUntilPainted(int& paints)
{
    while (paints == 0)
        wxTheApp->Yield(true);
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->Yield(true);
}
