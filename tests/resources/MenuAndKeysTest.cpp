// The main frame's menu and accelerator table, checked against the expected tables, as resources and as
// the wx menu bar and accelerator table the framework makes of them.

#include "platform/framework/AcceleratorResource.h"
#include "platform/framework/MenuResource.h"
#include "platform/framework/WxIds.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/menu.h>

#include <string>
#include <vector>

namespace {

// One menu line. Text, id and grayed state are expected of a command; for a separator the id and
// grayed values are never compared.
struct ExpectedItem
{
    std::string text; // empty: a separator
    UINT id;
    bool grayed;
};

struct ExpectedPopup
{
    std::string text;
    std::vector<ExpectedItem> items;
};

// Must stand above kMainMenu: these objects are initialised from top to bottom, and the menu table
// copies this one.
const ExpectedItem kSeparator{"", 0, false};

// A label holds the mnemonic sign and, after a tab, the key text, and is compared whole. So a
// changed shortcut needs an edit here as well as in kMainKeys.
const std::vector<ExpectedPopup> kMainMenu = {
    {"&File",
     {
         {"&New\tCtrl+N", 57600, false},
         {"&Open...\tCtrl+O", 57601, false},
         {"&Save\tCtrl+S", 57603, false},
         {"Save &As...", 57604, false},
         kSeparator,
         {"Recent File", 57616, true},
         kSeparator,
         {"E&xit", 57665, false},
     }},
    {"&Edit",
     {
         {"Cu&t\tCtrl+X", 57635, false},
         {"&Copy\tCtrl+C", 57634, false},
         {"&Paste\tCtrl+V", 57637, false},
         kSeparator,
         {"&Insert Row\tCtrl+Ins", 32777, false},
         {"&Delete Row\tCtrl+Del", 32775, false},
     }},
    {"&View",
     {
         {"&Frozen Cells...\tCtrl+K", 32778, false},
         kSeparator,
         {"&Toolbar", 59392, false},
         {"&Status Bar", 59393, false},
     }},
    {"&Help", {{"&About Parvane...", 57664, false}}},
};

// One key in both notations, so that a single table serves the resource test and the wx tests.
struct ExpectedKey
{
    BYTE flags;
    WORD virtualKey;
    WORD command;
    // Letters have the same code in both, 0x43 being 'C', while keys such as Delete differ: 0x2E
    // against WXK_DELETE.
    int wxKey; // the same key as wx names it
};

const std::vector<ExpectedKey> kMainKeys = {
    {0x0B, 0x43, 57634, 'C'},        {0x0B, 0x4B, 32778, 'K'},       {0x0B, 0x4E, 57600, 'N'},
    {0x0B, 0x4F, 57601, 'O'},        {0x0B, 0x53, 57603, 'S'},       {0x0B, 0x56, 57637, 'V'},
    {0x0B, 0x2E, 32775, WXK_DELETE}, {0x0B, 0x28, 32771, WXK_DOWN},  {0x0B, 0x2D, 32777, WXK_INSERT},
    {0x0B, 0x25, 32780, WXK_LEFT},   {0x0B, 0x27, 32779, WXK_RIGHT}, {0x0B, 0x26, 32772, WXK_UP},
    {0x0B, 0x58, 57635, 'X'},
};

TEST(MainMenu, HasTheFourPopupsWithTheirItemsInOrder)
{
    const MenuResource* menu = AfxFindMenu(128);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->popups.size(), kMainMenu.size());
    for (std::size_t p = 0; p < kMainMenu.size(); ++p) {
        const MenuPopupResource& popup = menu->popups[p];
        SCOPED_TRACE(kMainMenu[p].text);
        EXPECT_EQ(popup.text, kMainMenu[p].text);
        ASSERT_EQ(popup.items.size(), kMainMenu[p].items.size());
        for (std::size_t i = 0; i < popup.items.size(); ++i) {
            const MenuItemResource& item = popup.items[i];
            const ExpectedItem& expected = kMainMenu[p].items[i];
            SCOPED_TRACE(i);
            // A separator is known by its flag alone; the rest of the entry is skipped.
            if (expected.text.empty()) {
                EXPECT_TRUE(item.flags & MF_SEPARATOR);
                continue;
            }
            EXPECT_FALSE(item.flags & MF_SEPARATOR);
            EXPECT_EQ(item.text, expected.text);
            EXPECT_EQ(item.id, expected.id);
            // The masked value is turned into a bool to match grayed; other flag bits are left out
            // of the comparison.
            EXPECT_EQ((item.flags & MF_GRAYED) != 0, expected.grayed);
        }
    }
}

TEST(MainMenu, BecomesAMenuBarWithTheSameLabelsCommandsAndSeparators)
{
    // The bar isn't attached to a frame, so the unique_ptr stays its owner and deletes it with its
    // menus at the end of the test.
    const std::unique_ptr<wxMenuBar> bar = AfxCreateMenuBar(*AfxFindMenu(128));
    ASSERT_EQ(bar->GetMenuCount(), kMainMenu.size());
    for (std::size_t p = 0; p < kMainMenu.size(); ++p) {
        SCOPED_TRACE(kMainMenu[p].text);
        EXPECT_EQ(bar->GetMenuLabel(p).utf8_string(), kMainMenu[p].text);
        const wxMenuItemList& items = bar->GetMenu(p)->GetMenuItems();
        ASSERT_EQ(items.size(), kMainMenu[p].items.size());
        // The item list is walked without an index, so i keeps pace with it. It advances in the
        // lookup itself, so that the continue after a separator can't leave it behind.
        std::size_t i = 0;
        for (const wxMenuItem* item : items) {
            const ExpectedItem& expected = kMainMenu[p].items[i++];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(item->IsSeparator(), expected.text.empty());
            if (expected.text.empty())
                continue;
            EXPECT_EQ(item->GetItemLabel().utf8_string(), expected.text);
            // The wx id need not equal the command number, so it is translated back before
            // comparing.
            EXPECT_EQ(AfxCommandFromWxId(item->GetId()), expected.id);
            EXPECT_EQ(item->IsEnabled(), !expected.grayed);
        }
    }
}

TEST(MainMenu, HasNoWindowPopup)
{
    const std::unique_ptr<wxMenuBar> bar = AfxCreateMenuBar(*AfxFindMenu(128));
    // Both spellings must miss, the one with the mnemonic sign and the one without it.
    EXPECT_EQ(bar->FindMenu("&Window"), wxNOT_FOUND);
    EXPECT_EQ(bar->FindMenu("Window"), wxNOT_FOUND);
}

TEST(MainAccelerators, AreTheThirteenCtrlKeysInOrder)
{
    const std::vector<ACCEL>* table = AfxFindAccelerators(128);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), kMainKeys.size());
    for (std::size_t i = 0; i < kMainKeys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*table)[i].fVirt, kMainKeys[i].flags);
        EXPECT_EQ((*table)[i].key, kMainKeys[i].virtualKey);
        EXPECT_EQ((*table)[i].cmd, kMainKeys[i].command);
    }
}

TEST(MainAccelerators, BecomeWxEntriesWithCtrlAndTheSameKeysAndCommands)
{
    const std::vector<wxAcceleratorEntry> entries = AfxConvertAccelerators(*AfxFindAccelerators(128));
    ASSERT_EQ(entries.size(), kMainKeys.size());
    for (std::size_t i = 0; i < kMainKeys.size(); ++i) {
        SCOPED_TRACE(i);
        // Equality, not a bit test: an entry that also asked for Shift or Alt would fail.
        EXPECT_EQ(entries[i].GetFlags(), wxACCEL_CTRL);
        EXPECT_EQ(entries[i].GetKeyCode(), kMainKeys[i].wxKey);
        EXPECT_EQ(AfxCommandFromWxId(entries[i].GetCommand()), kMainKeys[i].command);
    }
}

TEST(MainAccelerators, TheTableFindsEachCommandByItsKeyAndNothingWithoutCtrl)
{
    const wxAcceleratorTable table = AfxCreateAcceleratorTable(*AfxFindAccelerators(128));
    for (const ExpectedKey& key : kMainKeys) {
        SCOPED_TRACE(key.command);
        // A new event for each key starts without modifiers, which the first check relies on. Ctrl
        // and then Shift are added to the same event: C gives -1, Ctrl+C gives 57634 and
        // Ctrl+Shift+C gives -1 again.
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = key.wxKey;
        EXPECT_EQ(table.GetCommand(event), -1);
        event.SetControlDown(true);
        EXPECT_EQ(AfxCommandFromWxId(table.GetCommand(event)), key.command);
        event.SetShiftDown(true);
        EXPECT_EQ(table.GetCommand(event), -1);
    }
}

} // namespace
