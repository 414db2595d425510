/*
 * Keeps pointers to XPM images by resource number and builds a new wxBitmap from one at each load.
 */
#include "BitmapResource.h"

#include "ResourceTable.h"

#include <wx/bitmap.h>

void AfxRegisterBitmap(UINT nID, const char* const* xpm)
{
    AfxResourceTable<const char* const*>().Register(nID, xpm);
}

wxBitmap AfxLoadBitmap(UINT nID)
{
    const char* const* const* xpm = AfxResourceTable<const char* const*>().Find(nID);
    return xpm ? wxBitmap(*xpm) : wxBitmap();
}
