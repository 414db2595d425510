#include "MenuResource.h"

#include "ResourceTable.h"
#include "TextCodec.h"
#include "WxIds.h"

#include <wx/menu.h>

void AfxRegisterMenu(UINT nID, MenuResource menu)
{
    AfxResourceTable<MenuResource>().Register(nID, std::move(menu));
}

const MenuResource* AfxFindMenu(UINT nID)
{
    return AfxResourceTable<MenuResource>().Find(nID);
}

std::unique_ptr<wxMenuBar> AfxCreateMenuBar(const MenuResource& menu)
{
    auto bar = std::make_unique<wxMenuBar>();
    for (const MenuPopupResource& popup : menu.popups) {
        auto* items = new wxMenu;
        for (const MenuItemResource& item : popup.items) {
            if (item.flags & MF_SEPARATOR) {
                items->AppendSeparator();
                continue;
            }
            // wx on GTK also binds the key named after the tab to the item. The frame's accelerator table
            // sees every key first and keeps the ones it translates (AfxSetAccelerators), so that binding
            // is never reached and a key carries out its command once.
            wxMenuItem* added = items->Append(AfxWxIdFromCommand(item.id), AfxDecodeText(item.text));
            if (item.flags & MF_GRAYED)
                added->Enable(false);
        }
        bar->Append(items, AfxDecodeText(popup.text));
    }
    return bar;
}
