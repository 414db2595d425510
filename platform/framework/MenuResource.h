#pragma once
// Menu resources: a menu bar of popups, each a list of items, as the resource script gives them, and the
// wx menu bar made from one.

#include "WinDefs.h"

#include <memory>
#include <vector>

class wxMenuBar;

// Item flags
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_SEPARATOR = 0x0800;

struct MenuItemResource
{
    // "&" marks the mnemonic; after a tab comes the text of the item's accelerator.
    const char* text;
    UINT id;
    UINT flags = MF_STRING;
};

constexpr MenuItemResource MENU_SEPARATOR{nullptr, 0, MF_SEPARATOR};

struct MenuPopupResource
{
    const char* text;
    std::vector<MenuItemResource> items;
};

struct MenuResource
{
    std::vector<MenuPopupResource> popups;
};

void AfxRegisterMenu(UINT nID, MenuResource menu);
// The menu of that number, or null when there is none.
const MenuResource* AfxFindMenu(UINT nID);

// A new menu bar with the menu's popups and items, their ids the commands' (through AfxWxIdFromCommand).
// The text after a tab shows as the item's accelerator, but the keys are those of the frame's accelerator
// table (see AfxSetAccelerators).
std::unique_ptr<wxMenuBar> AfxCreateMenuBar(const MenuResource& menu);
