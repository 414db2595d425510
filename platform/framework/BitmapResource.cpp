#include "BitmapResource.h"

#include "ResourceTable.h"

#include <wx/bitmap.h>

namespace {

ResourceTable<const char* const*>& Bitmaps()
{
    static ResourceTable<const char* const*> bitmaps;
    return bitmaps;
}

} // namespace

void AfxRegisterBitmap(UINT nID, const char* const* xpm)
{
    Bitmaps().Register(nID, xpm);
}

wxBitmap AfxLoadBitmap(UINT nID)
{
    const char* const* const* xpm = Bitmaps().Find(nID);
    return xpm ? wxBitmap(*xpm) : wxBitmap();
}
