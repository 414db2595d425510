// Cut, copy and paste of a grid view through the real clipboard (the display's, shared by every program on
// it: the suite runs alone).

#include "GridViewFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/gridkit/GXClipboard.h"

#include <wx/clipbrd.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {
// The locker holds the clipboard open until the helper returns. The clipboard takes ownership of
// the data object, so it is not deleted here.
void PutText(const wxString& text)
{
    wxClipboardLocker locker;
    ASSERT_TRUE(!!locker);
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

wxString TextOnClipboard()
{
    wxClipboardLocker locker;
    wxTextDataObject data;
    if (!locker || !wxTheClipboard->GetData(data))
        return "<none>";
    return data.GetText();
}

void Command(CGXGridView& view, UINT id)
{
    EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
}

// Also fails the test when no handler answers the update, so a false result means a command that
// was found and is disabled.
bool Enabled(CGXGridView& view, UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(ui.DoUpdate(&view));
    return ui.IsEnabled() != FALSE;
}
} // namespace

// Starts each test with three filled rows in a grid of five rows and three columns. The same
// accented word stands in row 1 as UTF-8 and in row 2 as Latin-1 bytes; rows 4 and 5 are free as
// targets for pasting.
class GridClipboardFocus : public GridViewTest
{
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        view = MakeView();
        Load(*view, 5, 3, {"a\t\xc3\xa9t\xc3\xa9", "c\t\xe9t\xe9", "e\tf"});
        view->EnableHints(TRUE);
    }

    CGXGridView* view = nullptr;
};

TEST_F(GridClipboardFocus, CopyAndPasteCarryRangesOfCellsAsTabsAndLines)
{
    EXPECT_FALSE(Enabled(*view, ID_EDIT_COPY)) << "nothing selected and no current cell";
    view->SelectRange(CGXRange(1, 1, 2, 2));
    EXPECT_TRUE(Enabled(*view, ID_EDIT_COPY));
    EXPECT_TRUE(Enabled(*view, ID_EDIT_CUT));
    Command(*view, ID_EDIT_COPY);
    EXPECT_EQ(TextOnClipboard(), wxString::FromUTF8("a\t\xc3\xa9t\xc3\xa9\r\nc\t\xc3\xa9t\xc3\xa9"))
        << "cells that are not UTF-8 read as Latin-1, the others as UTF-8";
    EXPECT_TRUE(Enabled(*view, ID_EDIT_PASTE));

    view->ClearSelection();
    view->SetCurrentCell(4, 2);
    // Drops what was recorded before the paste, so that the check below sees the paste's call
    // alone.
    m_doc.m_calls.clear();
    Command(*view, ID_EDIT_PASTE);
    // The first field is the row header and "-" stands for a cell without value: row 4 was not
    // loaded from a line, so it has no number.
    EXPECT_EQ(Rows(*view)[4], "-|-|a|\xc3\xa9t\xc3\xa9");
    // The source cell held Latin-1 bytes, but the clipboard carries text, so the pasted cell is
    // stored as UTF-8.
    EXPECT_EQ(Rows(*view)[5], "-|-|c|\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(view->GetRowCount(), 5u);
    EXPECT_EQ(view->GetColCount(), 3u) << "the column that did not fit is left out, the grid does not grow";
    EXPECT_EQ(m_doc.m_calls, std::vector<BOOL>{TRUE});
    // The window counts from 0 and leaves out the headers: its cell (3, 1) is the grid's (4, 2).
    EXPECT_EQ(Window().GetCellValue(3, 1), "a");

    EXPECT_TRUE(view->Undo()) << "a paste is one step";
    EXPECT_EQ(Rows(*view)[4], "-|-|-|-");
    EXPECT_EQ(Rows(*view)[5], "-|-|-|-");
}

TEST_F(GridClipboardFocus, TextFromOtherProgramsPastesAsCellsWithLfOrCrLfRows)
{
    struct Case
    {
        const char* name;
        wxString text;
    };
    // One text ends with a line break and the other does not. Both must give two rows, so a final
    // break adds no empty third row.
    const Case kCases[] = {{"lf rows", "1\t2\n3\t4\n"}, {"cr lf rows", "1\t2\r\n3\t4"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        PutText(c.text);
        view->SelectRange(CGXRange().SetRows(2, 3));
        Command(*view, ID_EDIT_PASTE);
        EXPECT_EQ(Rows(*view)[2], "2|1|2|-") << "whole rows paste from their first column";
        EXPECT_EQ(Rows(*view)[3], "3|3|4|-");
        EXPECT_EQ(Rows(*view)[4], "-|-|-|-");
        // Puts the loaded rows back, so that the second case does not pass on what the first one
        // pasted.
        view->Undo();
    }
}

TEST_F(GridClipboardFocus, CutPutsTheCellsOnTheClipboardAndClearsThemInOneStep)
{
    view->SelectRange(CGXRange(2, 1, 3, 2));
    Command(*view, ID_EDIT_CUT);
    EXPECT_EQ(TextOnClipboard(), wxString("c\t") + wxString::From8BitData("\xe9t\xe9") + "\r\ne\tf");
    EXPECT_EQ(Rows(*view)[2], "2|-|-|-");
    EXPECT_EQ(Rows(*view)[3], "3|-|-|-");
    // One undo has to bring back both rows of the cut.
    EXPECT_TRUE(view->Undo());
    EXPECT_EQ(Stored(*view, 2, 2), "\xe9t\xe9") << "the cell gets its own bytes back";
    EXPECT_EQ(Stored(*view, 3, 2), "f");
}

TEST_F(GridClipboardFocus, ShiftDeleteCutsAndShiftInsertPastes)
{
    // The simulator sends real key strokes to whichever window has the focus, so the grid must
    // have it, and the events must have run, before the first key.
    m_frame->Raise();
    Window().SetFocus();
    RunEventsFor(50);
    view->SetCurrentCell(3, 2);
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_DELETE, wxMOD_SHIFT);
    // The key reaches the view only through the event loop; the clipboard cannot be checked before
    // that.
    RunEventsFor(100);
    EXPECT_EQ(TextOnClipboard(), "f") << "the current cell alone, with nothing selected";
    EXPECT_EQ(Stored(*view, 3, 2), std::nullopt);
    view->SetCurrentCell(5, 1);
    keyboard.Char(WXK_INSERT, wxMOD_SHIFT);
    RunEventsFor(100);
    EXPECT_EQ(Stored(*view, 5, 1), "f");
}

TEST_F(GridClipboardFocus, WhileACellIsEditedTheCommandsWorkOnTheEditorsText)
{
    PutText("pasted");
    view->SetCurrentCell(3, 2);
    view->ProcessKeys(view, WM_KEYDOWN, VK_F2, 1, 0);
    wxTextCtrl* editor = Window().GetOpenEditorText();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(Enabled(*view, ID_EDIT_COPY));
    // At position 0 the pasted text comes before the cell's own "f", which shows that it was
    // inserted and did not replace the content.
    editor->SetInsertionPoint(0);
    Command(*view, ID_EDIT_PASTE);
    EXPECT_EQ(editor->GetValue(), "pastedf");
    EXPECT_EQ(Stored(*view, 3, 2), "f") << "nothing reaches the cells until the editor is left";
}

TEST_F(GridClipboardFocus, TheEditorTakesTheFirstCellOfPastedTextWithoutTabsOrLineBreaks)
{
    struct Case
    {
        const char* name;
        wxString clipboard;
        wxString edited; // "f" with the clipboard's text pasted before it
    };
    // The text is cut at the first tab, LF or CR LF. A CR with no LF after it stays, and a text
    // that starts with a tab inserts nothing.
    const Case kCases[] = {
        {"one cell whole", "pasted text", "pasted textf"},
        {"cells of a row", "one\ttwo", "onef"},
        {"rows with CR LF", "one\r\ntwo", "onef"},
        {"rows with LF", "one\ntwo\tthree", "onef"},
        {"a lone CR is text", "one\rtwo", "one\rtwof"},
        {"a first cell that is empty", "\ttwo", "f"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        PutText(c.clipboard);
        view->SetCurrentCell(3, 2);
        view->ProcessKeys(view, WM_KEYDOWN, VK_F2, 1, 0);
        wxTextCtrl* editor = Window().GetOpenEditorText();
        ASSERT_NE(editor, nullptr);
        editor->SetInsertionPoint(0);
        Command(*view, ID_EDIT_PASTE);
        EXPECT_EQ(editor->GetValue(), c.edited);
        // Escape leaves the editor without storing its text, so the next case finds "f" in the
        // cell again.
        view->ProcessKeys(view, WM_KEYDOWN, VK_ESCAPE, 1, 0);
    }
}
