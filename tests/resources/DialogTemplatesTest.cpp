// The About box and Set Frozen Cells templates, checked against the expected tables.

#include "platform/framework/DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of an expected table, compared field by field with the control at the same index. Rows
// are filled by position in braces, so moving a field here shifts the values in all of them.
struct ExpectedControl
{
    const char* windowClass;
    // 0xFFFF occurs several times in one dialog, so a row is matched by its place, not by this id.
    UINT id;
    // Empty also matches a control whose template has no text, because the test reads a null text
    // as "".
    std::string text;
    short x, y, cx, cy;
    DWORD style;
};

struct ExpectedDialog
{
    UINT id;
    std::string caption;
    short cx, cy;
    std::vector<ExpectedControl> controls;
};

constexpr DWORD kChild = 0x40000000 | 0x10000000;                  // WS_CHILD, WS_VISIBLE
constexpr DWORD kLabel = kChild | 0x00020000 | 0x0000;             // WS_GROUP, SS_LEFT
// Adds up to 0x50810080. The styles are compared whole, so one bit too many fails as much as a
// missing one.
constexpr DWORD kEdit = kChild | 0x00800000 | 0x00010000 | 0x0080; // WS_BORDER, WS_TABSTOP, ES_AUTOHSCROLL
// 0x02 + 0x04 + 0x10 + 0x20 gives 0x36, so a spin control must have exactly 0x50000036.
constexpr DWORD kSpin =
    kChild | 0x02 | 0x04 | 0x10 | 0x20; // UDS_SETBUDDYINT, ALIGNRIGHT, AUTOBUDDY, ARROWKEYS

// clang-format off
const std::vector<ExpectedDialog> kDialogs = {
    {100, "About Parvane", 235, 50,
     {
         {"button", 1, "OK", 178, 7, 50, 14, kChild | 0x00020000 | 0x00010000 | 0x0001},
         {"static", 0xFFFF, "", 15, 8, 20, 20, kChild | 0x0003},
         {"static", 1015, "Parvane Version 2.0", 45, 7, 119, 26, kChild | 0x00020000 | 0x0080},
     }},
    {131, "Set Frozen Cells", 243, 118,
     {
         {"static", 0xFFFF,
          "Frozen cells will not scroll.  They are useful for header rows and name columns.  The effect is "
          "subtle, look for the dotted line.",
          7, 45, 172, 29, kLabel},
         {"static", 0xFFFF, "Frozen Rows:", 7, 9, 45, 8, kLabel},
         {"edit", 1000, "", 67, 7, 40, 14, kEdit},
         {"msctls_updown32", 1002, "Spin1", 113, 7, 11, 14, kSpin},
         {"static", 0xFFFF, "Frozen Columns:", 7, 26, 54, 8, kLabel},
         {"edit", 1001, "", 67, 24, 40, 14, kEdit},
         {"msctls_updown32", 1003, "Spin1", 113, 24, 11, 14, kSpin},
         {"static", 0xFFFF,
          "Hint: Use Ctrl+Cursor Up / Down while in the main editor to decrease / increase the number of "
          "frozen rows.  Use Ctrl+Cursor Left / Right to decrease / increase the number of frozen columns.",
          7, 74, 172, 37, kLabel},
         {"button", 1, "OK", 186, 7, 50, 14, kChild | 0x00010000 | 0x0001},
         {"button", 2, "Cancel", 186, 24, 50, 14, kChild | 0x00010000 | 0x0000},
     }},
};
// clang-format on

TEST(DialogTemplates, HaveTheirCaptionFontSizeAndStyles)
{
    for (const ExpectedDialog& expected : kDialogs) {
        SCOPED_TRACE(expected.caption);
        const DialogTemplate* dialog = AfxFindDialogTemplate(expected.id);
        // The pointer is used below, so a missing template ends the test here instead of crashing
        // it.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->caption, expected.caption);
        EXPECT_EQ(dialog->faceName, std::string("Tahoma"));
        EXPECT_EQ(dialog->pointSize, 8);
        EXPECT_EQ(dialog->x, 0);
        EXPECT_EQ(dialog->y, 0);
        EXPECT_EQ(dialog->cx, expected.cx);
        EXPECT_EQ(dialog->cy, expected.cy);
        // WS_POPUP, WS_CAPTION, DS_MODALFRAME, DS_SETFONT; no system menu, not visible
        EXPECT_EQ(dialog->style, 0x80000000 | 0x00C00000 | 0x80 | 0x40);
    }
}

TEST(DialogTemplates, HaveTheirControlsInTemplateOrder)
{
    for (const ExpectedDialog& expected : kDialogs) {
        SCOPED_TRACE(expected.caption);
        const DialogTemplate* dialog = AfxFindDialogTemplate(expected.id);
        ASSERT_NE(dialog, nullptr);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(dialog->controls.size(), expected.controls.size());
        for (std::size_t i = 0; i < expected.controls.size(); ++i) {
            const DialogControl& control = dialog->controls[i];
            const ExpectedControl& want = expected.controls[i];
            // Counts from 1, so a failure marked 3 concerns controls[2].
            SCOPED_TRACE(i + 1);
            EXPECT_TRUE(control.IsClass(want.windowClass)) << control.windowClass;
            EXPECT_EQ(control.id, want.id);
            // A std::string can't be built from a null pointer, hence the "". For control 1015
            // only the part before the first line feed is compared; without a line feed, find
            // gives npos and substr keeps the whole text.
            const std::string text = control.text ? control.text : "";
            // The About text's lines after the version line are the program's own.
            EXPECT_EQ(want.id == 1015 ? text.substr(0, text.find('\n')) : text, want.text);
            EXPECT_EQ(control.x, want.x);
            EXPECT_EQ(control.y, want.y);
            EXPECT_EQ(control.cx, want.cx);
            EXPECT_EQ(control.cy, want.cy);
            EXPECT_EQ(control.style, want.style);
        }
    }
}

TEST(DialogTemplates, TheAboutBoxShowsTheApplicationIcon)
{
    // The second row of the About table, the 20 by 20 static; the order test above checks that
    // place.
    const DialogControl& icon = AfxFindDialogTemplate(100)->controls[1];
    // The mask drops the window style bits: 0x50000003 leaves 0x03.
    EXPECT_EQ(icon.style & SS_TYPEMASK, SS_ICON);
    EXPECT_EQ(icon.imageId, 128u);
}

} // namespace
