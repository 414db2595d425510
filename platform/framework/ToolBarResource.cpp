/*
 * Keeps toolbar descriptions by number and cuts a toolbar's bitmap into one image per button.
 * Lookups and registration go through the shared resource table, while the cutting needs only the
 * description and the bitmap passed in.
 */
#include "ToolBarResource.h"

#include "FrameworkIds.h"
#include "ResourceTable.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>

void AfxRegisterToolBar(UINT nID, ToolBarResource toolbar)
{
    AfxResourceTable<ToolBarResource>().Register(nID, std::move(toolbar));
}

const ToolBarResource* AfxFindToolBar(UINT nID)
{
    return AfxResourceTable<ToolBarResource>().Find(nID);
}

std::vector<wxBitmap> AfxLoadToolBarImages(const ToolBarResource& toolbar, const wxBitmap& bitmap)
{
    const auto buttons = static_cast<int>(std::count_if(toolbar.items.begin(), toolbar.items.end(),
                                                        [](WORD id) { return id != ID_SEPARATOR; }));
    const int width = toolbar.wWidth;
    const int height = toolbar.wHeight;
    // Separators take no room in the bitmap: three buttons 16 wide need at least 48 pixels, and
    // anything beyond that is ignored.
    if (!bitmap.IsOk() || bitmap.GetWidth() < buttons * width || bitmap.GetHeight() < height)
        return {};

    wxImage strip = bitmap.ConvertToImage();
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    strip.Replace(192, 192, 192, face.Red(), face.Green(), face.Blue());
    std::vector<wxBitmap> images;
    for (int button = 0; button < buttons; ++button)
        images.emplace_back(strip.GetSubImage(wxRect(button * width, 0, width, height)));
    return images;
}
