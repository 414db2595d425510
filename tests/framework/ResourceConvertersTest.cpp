// The resource registry's converters to wx: ids, keys, accelerator tables, menu bars, toolbar images,
// icons; and the string table's part splitting.

#include "platform/framework/AcceleratorResource.h"
#include "platform/framework/BitmapResource.h"
#include "platform/framework/IconResource.h"
#include "platform/framework/MenuResource.h"
#include "platform/framework/String.h"
#include "platform/framework/StringTable.h"
#include "platform/framework/ToolBarResource.h"
#include "platform/framework/WxIds.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <vector>

namespace {

TEST(WxIds, CommandsCrossIntoWxsIdRangeAndBack)
{
    // Covers every command from 0x8000 to 0xFFFE, 32767 numbers for the 32767 ids from 0 to 32766,
    // so none is to spare. The way back also proves that no two commands share an id.
    for (UINT id = 0x8000; id <= 0xFFFE; ++id) {
        const int wxId = AfxWxIdFromCommand(id);
        ASSERT_GE(wxId, 0) << id;
        ASSERT_LT(wxId, 32767) << id;
        ASSERT_EQ(AfxCommandFromWxId(wxId), id);
    }
}

TEST(WxIds, ControlsKeepTheirIdsButSharedStaticsHaveNone)
{
    EXPECT_EQ(AfxWxIdFromControl(1), 1);
    EXPECT_EQ(AfxWxIdFromControl(2), 2);
    EXPECT_EQ(AfxWxIdFromControl(1000), 1000);
    // Static controls share 0xFFFF, which is -1 in 16 bits, so it cannot identify one window and
    // becomes wx's "any" id.
    EXPECT_EQ(AfxWxIdFromControl(0xFFFF), wxID_ANY);
}

TEST(VirtualKeys, BecomeTheWxKeysOfTheSameName)
{
    // Letters and digits have the same code on both sides; the others need translating. The last
    // two pairs give 0, the answer for a key without a counterpart here.
    const std::vector<std::pair<UINT, int>> keys = {
        {'A', 'A'},           {'Z', 'Z'},         {'0', '0'},         {'9', '9'},         {0x08, WXK_BACK},
        {0x09, WXK_TAB},      {0x0D, WXK_RETURN}, {0x1B, WXK_ESCAPE}, {0x20, WXK_SPACE},  {0x21, WXK_PAGEUP},
        {0x22, WXK_PAGEDOWN}, {0x23, WXK_END},    {0x24, WXK_HOME},   {0x25, WXK_LEFT},   {0x26, WXK_UP},
        {0x27, WXK_RIGHT},    {0x28, WXK_DOWN},   {0x2D, WXK_INSERT}, {0x2E, WXK_DELETE}, {0x70, WXK_F1},
        {0x7B, WXK_F12},      {0x87, WXK_F24},    {0x14, 0},          {0x10, 0},
    };
    for (const auto& [virtualKey, wxKey] : keys)
        EXPECT_EQ(AfxWxKeyFromVirtualKey(virtualKey), wxKey) << virtualKey;
}

TEST(Accelerators, ConvertFlagsKeysAndCommandsAndSkipKeysWxCannotName)
{
    const std::vector<ACCEL> table = {
        {FVIRTKEY | FSHIFT | FALT, 0x71, 0x9001}, // Shift+Alt+F2
        {FVIRTKEY | FCONTROL, 0x14, 0x9002},      // Caps Lock: no wx key
        {FVIRTKEY | FNOINVERT, 0x2E, 0x9003},     // Delete
        {FCONTROL | FVIRTKEY | FSHIFT, 'Q', 0x9004},
    };
    const std::vector<wxAcceleratorEntry> entries = AfxConvertAccelerators(table);
    // The entry without a wx key is dropped and the others keep their order, so Delete, third in
    // the table, is entries[1].
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].GetFlags(), wxACCEL_SHIFT | wxACCEL_ALT);
    EXPECT_EQ(entries[0].GetKeyCode(), WXK_F2);
    EXPECT_EQ(AfxCommandFromWxId(entries[0].GetCommand()), 0x9001u);
    // FVIRTKEY and FNOINVERT have no wx flag, so a key without Shift, Ctrl or Alt comes out as
    // normal.
    EXPECT_EQ(entries[1].GetFlags(), wxACCEL_NORMAL);
    EXPECT_EQ(entries[1].GetKeyCode(), WXK_DELETE);
    EXPECT_EQ(AfxCommandFromWxId(entries[1].GetCommand()), 0x9003u);
    EXPECT_EQ(entries[2].GetFlags(), wxACCEL_CTRL | wxACCEL_SHIFT);
    EXPECT_EQ(entries[2].GetKeyCode(), 'Q');
}

TEST(MenuBars, KeepMnemonicsAcceleratorTextSeparatorsAndGrayedItems)
{
    const MenuResource menu{{
        {"&Tools", {{"&Run\tCtrl+R", 0x9100}, MENU_SEPARATOR, {"Stop", 0x9101, MF_GRAYED}}},
        {"&Other", {{"O&ne", 0x9102}}},
    }};
    const std::unique_ptr<wxMenuBar> bar = AfxCreateMenuBar(menu);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    // GetMenuLabel returns the text with its mnemonic sign and GetMenuLabelText without it; for
    // items the latter also drops the tab and the accelerator.
    EXPECT_EQ(bar->GetMenuLabel(0), "&Tools");
    EXPECT_EQ(bar->GetMenuLabelText(0), "Tools");
    wxMenuItem* run = bar->FindItem(AfxWxIdFromCommand(0x9100));
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->GetItemLabel(), "&Run\tCtrl+R");
    EXPECT_EQ(run->GetItemLabelText(), "Run");
    EXPECT_TRUE(run->IsEnabled());
    EXPECT_TRUE(bar->GetMenu(0)->FindItemByPosition(1)->IsSeparator());
    wxMenuItem* stop = bar->FindItem(AfxWxIdFromCommand(0x9101));
    ASSERT_NE(stop, nullptr);
    EXPECT_FALSE(stop->IsEnabled());
    EXPECT_NE(bar->FindItem(AfxWxIdFromCommand(0x9102)), nullptr);
}

// The keys come from the X server, as a person's would, so the frame needs the keyboard focus (the suite
// runs alone); a key that went astray all the same is sent again.
TEST(AcceleratorsFocus, AKeyCarriesOutItsCommandOnceAndGoesNoFurther)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "accelerators", wxPoint(0, 0), wxSize(300, 200));
    // The frame takes ownership of the menu bar, hence the release. Ctrl+N is named both in the
    // item's label and in the table below, so one press could be dispatched twice; the test allows
    // one command only.
    frame->SetMenuBar(AfxCreateMenuBar(MenuResource{{{"&File", {{"&New\tCtrl+N", 0x9200}}}}}).release());
    AfxSetAccelerators(frame, {{FVIRTKEY | FCONTROL | FNOINVERT, 'N', 0x9200}});
    auto* panel = new wxPanel(frame);
    int commands = 0;
    int keysInPanel = 0;
    // The handler passes the command on, as a command no one carries out is passed on.
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent& event) {
        EXPECT_EQ(AfxCommandFromWxId(event.GetId()), 0x9200u);
        ++commands;
        event.Skip();
    });
    panel->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        // Ctrl sends a key-down event of its own, so only N is counted.
        keysInPanel += event.GetKeyCode() == 'N';
        event.Skip();
    });
    frame->Show();

    wxUIActionSimulator keyboard;
    // Sends the key again only while no command has arrived, at most five times, so a lost key
    // does not fail the test and a successful one is not repeated.
    for (int attempt = 0; attempt < 5 && commands == 0; ++attempt) {
        frame->Raise();
        panel->SetFocus();
        RunEventsFor(50);
        keyboard.Char('n', wxMOD_CONTROL);
        RunEventsUntil([&] { return commands > 0; }, 1000);
        RunEventsFor(100); // room for a second, wrong dispatch
    }
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(keysInPanel, 0);
    frame->Destroy();
    // Destroy only schedules the deletion of a top-level window; the event loop has to run for it
    // to happen.
    RunEventsFor(10);
}

TEST(ToolBarImages, AreCutPerButtonWithTheLightGreyInTheButtonFace)
{
    // Two 2 x 1 images: light grey and black, then red and light grey.
    static const char* const strip[] = {"4 1 3 1", ". c #C0C0C0", "# c #000000", "r c #FF0000", ".#r."};
    // The 0 between the two commands takes no image, so three items give two images, and the
    // second command gets the second image.
    const ToolBarResource toolbar{1, 2, 1, {0x9300, 0, 0x9301}};
    const std::vector<wxBitmap> images = AfxLoadToolBarImages(toolbar, wxBitmap(strip));
    ASSERT_EQ(images.size(), 2u);
    // The face colour comes from the desktop theme, so the test asks for it instead of fixing a
    // value.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxImage first = images[0].ConvertToImage();
    const wxImage second = images[1].ConvertToImage();
    EXPECT_EQ(wxColour(first.GetRed(0, 0), first.GetGreen(0, 0), first.GetBlue(0, 0)), face);
    EXPECT_EQ(wxColour(first.GetRed(1, 0), first.GetGreen(1, 0), first.GetBlue(1, 0)), *wxBLACK);
    EXPECT_EQ(wxColour(second.GetRed(0, 0), second.GetGreen(0, 0), second.GetBlue(0, 0)), *wxRED);
    EXPECT_EQ(wxColour(second.GetRed(1, 0), second.GetGreen(1, 0), second.GetBlue(1, 0)), face);
}

TEST(ToolBarImages, NoneWhenTheBitmapIsMissingOrTooSmall)
{
    // Two buttons of 2 pixels need 4, and the strip has 3. The result is then empty, not one image
    // for the button that would fit.
    static const char* const narrow[] = {"3 1 1 1", ". c #C0C0C0", "..."};
    const ToolBarResource toolbar{1, 2, 1, {0x9300, 0x9301}};
    EXPECT_TRUE(AfxLoadToolBarImages(toolbar, wxBitmap(narrow)).empty());
    EXPECT_TRUE(AfxLoadToolBarImages(toolbar, wxBitmap()).empty());
}

TEST(Registry, FindsWhatWasRegisteredByNumberAndNothingElse)
{
    static const char* const dot[] = {"1 1 1 1", "x c #FF0000", "x"};
    // Bitmap, icon and toolbar all use 0x7F01 here without getting in each other's way: each kind
    // is looked up by itself.
    AfxRegisterBitmap(0x7F01, dot);
    AfxRegisterIcon(0x7F01, {dot});
    EXPECT_TRUE(AfxLoadBitmap(0x7F01).IsOk());
    EXPECT_EQ(AfxLoadIconBundle(0x7F01).GetIconCount(), 1u);
    // An unknown number is no error: it gives an invalid bitmap, an empty icon bundle or a null
    // pointer, which the caller has to check for.
    EXPECT_FALSE(AfxLoadBitmap(0x7F02).IsOk());
    EXPECT_TRUE(AfxLoadIconBundle(0x7F02).IsEmpty());
    EXPECT_EQ(AfxFindMenu(0x7F02), nullptr);
    EXPECT_EQ(AfxFindAccelerators(0x7F02), nullptr);
    EXPECT_EQ(AfxFindToolBar(0x7F02), nullptr);

    AfxRegisterToolBar(0x7F01, {1, 16, 15, {1}});
    AfxRegisterToolBar(0x7F01, {1, 16, 15, {2}});
    EXPECT_EQ(AfxFindToolBar(0x7F01)->items, std::vector<WORD>{2}) << "a later registration replaces";
}

TEST(ExtractSubString, TakesThePartsBetweenSeparators)
{
    struct Case
    {
        const char* text;
        int part;
        bool found;
        const char* result;
    };
    // Parts count from 0, and n separators make n + 1 parts. Neighbouring separators are not
    // merged, so "a\n\nc" has an empty part 1 and "c" as part 2; likewise "a\n" ends in an empty
    // part, which is found, while part 1 of "prompt" is not.
    const Case cases[] = {
        {"prompt\ntip", 0, true, "prompt"},
        {"prompt\ntip", 1, true, "tip"},
        {"prompt\ntip", 2, false, ""},
        {"prompt", 0, true, "prompt"},
        {"prompt", 1, false, ""},
        {"a\n\nc", 1, true, ""},
        {"a\n\nc", 2, true, "c"},
        {"a\n", 1, true, ""},
        {"", 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " part " << c.part);
        // Starts out filled, so the cases with an empty result show that the old text is cleared,
        // even when the part is not found.
        CString part("left over");
        EXPECT_EQ(AfxExtractSubString(part, c.text, c.part) != FALSE, c.found);
        EXPECT_EQ(part.str(), c.result);
    }
    CString part;
    // The separator is a line break unless another one is passed.
    EXPECT_TRUE(AfxExtractSubString(part, "a|b", 1, '|'));
    EXPECT_EQ(part.str(), "b");
}

} // namespace
