// The frozen rows and columns commands and the Set Frozen Cells dialog.

#include "GridViewFixture.h"

#include "platform/framework/Dialog.h"
#include "support/DialogScript.h"
#include "resources/Resource.h"
#include "support/MessageBoxRecorder.h"

#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Sends the frozen cells commands to a grid view through OnCmdMsg and checks the view's counts and
// the document's modified flag. Lines builds the bytes for OpenDoc, each line ended by CR LF. The
// dialog runs inside the Command call, so a DialogScript has to be set up first; it types, presses
// buttons and closes the dialog before Command returns. MessageBoxRecorder collects the messages
// for bad input in the same way. Results are read after the command, but focus and selection are
// read inside the script while the dialog is still open.
std::string Lines(int count, const std::string& line)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += line + "\r\n";
    return bytes;
}

// The null handler info makes the view carry out the command; TRUE shows that it has a handler for
// it.
void Command(CGridView& view, UINT id)
{
    EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
}

TEST_F(GridViewTest, StepCommandsStopAtTheirBounds)
{
    CDoc& doc = OpenDoc(Lines(10, "a\tb\tc"));
    CGridView& view = *doc.GetGridView();
    // Ten lines of three fields give 11 rows and 4 columns, one spare of each. The bounds below
    // rest on these numbers, so the test stops if they are wrong.
    ASSERT_EQ(view.GetRowCount(), 11u);
    ASSERT_EQ(view.GetColCount(), 4u);
    EXPECT_EQ(view.GetFrozenRows(), 1u);

    // The file opens with one row frozen, so the first step gives 2 and the tenth reaches 11.
    for (ROWCOL expected = 2; expected <= 11; ++expected) {
        Command(view, ID_FROZEN_ROWS_INCREASE);
        EXPECT_EQ(view.GetFrozenRows(), expected);
    }
    EXPECT_TRUE(doc.IsModified());
    // Cleared so that the flag tells about the next step alone.
    doc.SetModifiedFlag(FALSE);
    Command(view, ID_FROZEN_ROWS_INCREASE);
    EXPECT_EQ(view.GetFrozenRows(), 11u) << "every row, the spare row included, and no more";
    EXPECT_FALSE(doc.IsModified()) << "a step at its bound changes nothing";

    for (int i = 0; i < 11; ++i)
        Command(view, ID_FROZEN_ROWS_DECREASE);
    EXPECT_EQ(view.GetFrozenRows(), 0u);
    doc.SetModifiedFlag(FALSE);
    Command(view, ID_FROZEN_ROWS_DECREASE);
    EXPECT_EQ(view.GetFrozenRows(), 0u);
    EXPECT_FALSE(doc.IsModified());

    // Two steps more than there are columns: from 0 the count goes to 4 and stays there.
    for (int i = 0; i < 6; ++i)
        Command(view, ID_FROZEN_COLS_INCREASE);
    EXPECT_EQ(view.GetFrozenCols(), 4u);
    Command(view, ID_FROZEN_COLS_DECREASE);
    EXPECT_EQ(view.GetFrozenCols(), 3u);
}

TEST_F(GridViewTest, StepCommandsOnANewDocument)
{
    CDoc& doc = NewDoc();
    CGridView& view = *doc.GetGridView();
    // The row count is already at its bound of 1, so this step changes nothing and leaves the
    // document unmodified. The columns start at 0, so their first step does count.
    Command(view, ID_FROZEN_ROWS_INCREASE);
    EXPECT_EQ(view.GetFrozenRows(), 1u);
    EXPECT_FALSE(doc.IsModified());
    Command(view, ID_FROZEN_COLS_INCREASE);
    EXPECT_EQ(view.GetFrozenCols(), 1u);
    EXPECT_TRUE(doc.IsModified());
    Command(view, ID_FROZEN_COLS_INCREASE);
    EXPECT_EQ(view.GetFrozenCols(), 1u);
}

// What the dialog showed when it opened.
struct Shown
{
    std::string rows, cols;
    bool rowsFocused = false;
};

// Reads the live controls, so it has to run before the script types anything or closes the dialog.
Shown Look(CDialog& dialog)
{
    return {TextOf(dialog, IDC_FROZEN_ROWS), TextOf(dialog, IDC_FROZEN_COLS),
            wxWindow::FindFocus() == dialog.GetDlgItem(IDC_FROZEN_ROWS)};
}

bool Focused(CDialog& dialog, UINT id)
{
    return wxWindow::FindFocus() == dialog.GetDlgItem(static_cast<int>(id));
}

// The dialog tests look at the keyboard focus, which needs the display to themselves.
class FrozenCellsDialogFocus : public GridViewTest
{
};

TEST_F(FrozenCellsDialogFocus, TheDialogShowsTheCountsAndAppliesBothOnOk)
{
    CDoc& doc = OpenDoc(Lines(5, "a\tb"));
    CGridView& view = *doc.GetGridView();
    Shown shown;
    DialogScript script([&](CDialog& dialog) {
        // Taken before OK, while the edits still hold what the dialog put there. The captured
        // variable outlives the script's run.
        shown = Look(dialog);
        PressButton(dialog, IDOK);
    });
    Command(view, ID_VIEW_FROZEN_CELLS);
    // Without this, a dialog that did not open would show up just as empty texts.
    ASSERT_EQ(script.runs(), 1);
    EXPECT_EQ(shown.rows, "1");
    EXPECT_EQ(shown.cols, "0");
    EXPECT_TRUE(shown.rowsFocused);
    // The counts are the same as before, yet OK marks the document modified, unlike a step command
    // at its bound.
    EXPECT_TRUE(doc.IsModified()) << "OK applies both counts again";
}

TEST_F(FrozenCellsDialogFocus, TheDialogTakesCountsAboveTheGridSize)
{
    CDoc& doc = OpenDoc(Lines(4, "a"));
    CGridView& view = *doc.GetGridView();
    // The dialog's limit of 100 does not depend on the grid, so 100 rows are accepted for a file
    // of four lines. The blank and the tab around the 7 are ignored.
    DialogScript script([](CDialog& dialog) {
        TypeInto(dialog, IDC_FROZEN_ROWS, "100");
        TypeInto(dialog, IDC_FROZEN_COLS, " 7\t");
        PressButton(dialog, IDOK);
    });
    MessageBoxRecorder boxes;
    Command(view, ID_VIEW_FROZEN_CELLS);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(view.GetFrozenRows(), 100u);
    EXPECT_EQ(view.GetFrozenCols(), 7u);
    // Above the grid's size, an increase leaves the count as it is and does not pull it back to
    // the number of rows. A decrease takes off one, from 100 to 99.
    Command(view, ID_FROZEN_ROWS_INCREASE);
    EXPECT_EQ(view.GetFrozenRows(), 100u);
    Command(view, ID_FROZEN_ROWS_DECREASE);
    EXPECT_EQ(view.GetFrozenRows(), 99u);
}

TEST_F(FrozenCellsDialogFocus, CancelAppliesNothing)
{
    CDoc& doc = OpenDoc(Lines(3, "a"));
    CGridView& view = *doc.GetGridView();
    DialogScript script([](CDialog& dialog) {
        // A valid row count beside a bad column count: the failed OK must not apply the 2 on its
        // own. The dialog stays open, so the script can go on and cancel.
        TypeInto(dialog, IDC_FROZEN_ROWS, "2");
        TypeInto(dialog, IDC_FROZEN_COLS, "x");
        PressButton(dialog, IDOK); // fails on the columns
        TypeInto(dialog, IDC_FROZEN_COLS, "1");
        PressButton(dialog, IDCANCEL);
    });
    MessageBoxRecorder boxes;
    Command(view, ID_VIEW_FROZEN_CELLS);
    // One message from the failed OK; Cancel applies nothing and adds none.
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(view.GetFrozenRows(), 1u);
    EXPECT_EQ(view.GetFrozenCols(), 0u);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(FrozenCellsDialogFocus, BadInputIsReportedColumnsFirst)
{
    // The columns are checked first and the first failure ends the check, so two bad fields give
    // one message. For 200 and -0 it is the message about the columns, not the one about the
    // range. -1 is read as an integer outside the range, while -0 is refused as no integer.
    struct Case
    {
        const char* rows;
        const char* cols;
        std::vector<std::string> messages;
    } cases[] = {
        {"1", "", {"Please enter an integer."}},
        {"1", "abc", {"Please enter an integer."}},
        {"1", "3x", {"Please enter an integer."}},
        {"1", "-1", {"Please enter an integer between 0 and 100."}},
        {"1", "101", {"Please enter an integer between 0 and 100."}},
        {"x", "y", {"Please enter an integer."}},
        {"200", "-0", {"Please enter an integer."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " / " + c.cols);
        CDoc& doc = OpenDoc(Lines(3, "a"));
        CGridView& view = *doc.GetGridView();
        bool colsFocused = false;
        DialogScript script([&](CDialog& dialog) {
            TypeInto(dialog, IDC_FROZEN_ROWS, c.rows);
            TypeInto(dialog, IDC_FROZEN_COLS, c.cols);
            PressButton(dialog, IDOK);
            // Read before Cancel closes the dialog: the failed OK must have put the focus on the
            // columns edit.
            colsFocused = Focused(dialog, IDC_FROZEN_COLS);
            PressButton(dialog, IDCANCEL);
        });
        MessageBoxRecorder boxes;
        Command(view, ID_VIEW_FROZEN_CELLS);
        EXPECT_EQ(boxes.texts(), c.messages);
        EXPECT_TRUE(colsFocused);
        EXPECT_EQ(view.GetFrozenRows(), 1u);
    }
}

TEST_F(FrozenCellsDialogFocus, ARowCountAboveTheRangeIsShownAndRefused)
{
    CDoc& doc = OpenDoc(Lines(150, "a"));
    CGridView& view = *doc.GetGridView();
    // Set directly on the view, where the dialog's limit does not apply; 150 lines leave room for
    // 120 frozen rows.
    view.SetFrozenRows(120);
    Shown shown;
    bool rowsFocused = false;
    std::string rowsSelection;
    DialogScript script([&](CDialog& dialog) {
        shown = Look(dialog);
        // The columns still read 0 and pass, so the check gets as far as the rows and fails there.
        PressButton(dialog, IDOK);
        rowsFocused = Focused(dialog, IDC_FROZEN_ROWS);
        // The selection has to be read before Cancel too, through the text control behind the
        // dialog item.
        rowsSelection = static_cast<wxTextCtrl*>(dialog.GetDlgItem(IDC_FROZEN_ROWS))->GetStringSelection().utf8_string();
        PressButton(dialog, IDCANCEL);
    });
    MessageBoxRecorder boxes;
    Command(view, ID_VIEW_FROZEN_CELLS);
    EXPECT_EQ(shown.rows, "120");
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"Please enter an integer between 0 and 100."});
    EXPECT_TRUE(rowsFocused);
    EXPECT_EQ(rowsSelection, "120") << "the failing edit's whole text is selected";
    EXPECT_EQ(view.GetFrozenRows(), 120u);
}

} // namespace
