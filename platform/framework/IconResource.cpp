/*
 * Keeps each icon's list of XPM images in a resource table under its number, and builds a new
 * wxIconBundle from them at every load.
 */
#include "IconResource.h"

#include "ResourceTable.h"

#include <wx/iconbndl.h>

void AfxRegisterIcon(UINT nID, std::vector<const char* const*> images)
{
    AfxResourceTable<std::vector<const char* const*>>().Register(nID, std::move(images));
}

wxIconBundle AfxLoadIconBundle(UINT nID)
{
    wxIconBundle bundle;
    if (const auto* images = AfxResourceTable<std::vector<const char* const*>>().Find(nID))
        for (const char* const* xpm : *images)
            bundle.AddIcon(wxIcon(xpm));
    return bundle;
}
