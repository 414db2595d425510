#include "IconResource.h"

#include "ResourceTable.h"

#include <wx/iconbndl.h>

namespace {

ResourceTable<std::vector<const char* const*>>& Icons()
{
    static ResourceTable<std::vector<const char* const*>> icons;
    return icons;
}

} // namespace

void AfxRegisterIcon(UINT nID, std::vector<const char* const*> images)
{
    Icons().Register(nID, std::move(images));
}

wxIconBundle AfxLoadIconBundle(UINT nID)
{
    wxIconBundle bundle;
    if (const auto* images = Icons().Find(nID))
        for (const char* const* xpm : *images)
            bundle.AddIcon(wxIcon(xpm));
    return bundle;
}
