// Change reporting: nothing reaches the document while it is off; once on, every change made through the
// grid marks the document modified, and nothing clears the mark.

#include "GridFixture.h"

#include <functional>

namespace {
// Runs one table of changes twice, each entry on a fresh CGXGridCore linked to a
// RecordingDocument: with hints off the document must hear nothing, with hints on it must hear
// TRUE and nothing else. Prepare links and loads while hints are still off, so that the load does
// not count as a report. A last test turns hints on and then reads, moves, selects and copies,
// which must stay silent.
struct Change
{
    // Names the entry in failure output, and the hints-off test also compares it with "undo" and
    // "redo" to leave those two out. Renaming either one means changing that test too.
    const char* name;
    std::function<void(CGXGridCore&)> make;
};

// The changes act on the grid of 3 rows and 2 columns from Prepare, where cell (1, 1) already
// holds "a". Some entries set what is there already; they still count as changes and must be
// reported.
const Change kChanges[] = {
    {"a value", [](CGXGridCore& g) { g.SetValueRange(CGXRange(1, 1), "v"); }},
    {"the same value again", [](CGXGridCore& g) { g.SetValueRange(CGXRange(1, 1), "a"); }},
    {"a row number", [](CGXGridCore& g) { g.SetValueRange(CGXRange(2, 0), "2"); }},
    {"a value through its style",
     [](CGXGridCore& g) {
         CGXStyle style;
         style.SetValue("s");
         g.SetStyleRange(CGXRange(1, 2), style);
     }},
    {"the standard style",
     [](CGXGridCore& g) {
         CGXStyle style;
         style.SetFont(CGXFont().SetFaceName("Tahoma").SetSize(8));
         g.ChangeStandardStyle(style);
     }},
    {"the row count", [](CGXGridCore& g) { g.SetRowCount(g.GetRowCount() + 1); }},
    {"the column count", [](CGXGridCore& g) { g.SetColCount(1); }},
    {"rows inserted", [](CGXGridCore& g) { g.InsertRows(1, 1); }},
    {"rows removed", [](CGXGridCore& g) { g.RemoveRows(1, 1); }},
    {"frozen rows", [](CGXGridCore& g) { g.SetFrozenRows(2, 0); }},
    {"frozen rows set again unchanged", [](CGXGridCore& g) { g.SetFrozenRows(g.GetFrozenRows(), 0); }},
    {"frozen columns set again unchanged", [](CGXGridCore& g) { g.SetFrozenCols(g.GetFrozenCols(), 0); }},
    {"a column width", [](CGXGridCore& g) { g.SetColWidth(1, 1, 80); }},
    {"a row height", [](CGXGridCore& g) { g.SetRowHeight(1, 1, 30); }},
    {"fitted widths", [](CGXGridCore& g) { g.ResizeColWidthsToFit(CGXRange(0, 0, 3, 2)); }},
    {"typing in an editor", [](CGXGridCore& g) { g.OnEditorTextChanged(); }},
    {"paste", [](CGXGridCore& g) { g.PasteCellsText("p", 1, 1); }},
    {"clear",
     [](CGXGridCore& g) {
         CGXRangeList ranges;
         ranges.AddTail(CGXRange(1, 1));
         g.ClearCells(ranges);
     }},
    {"undo",
     [](CGXGridCore& g) {
         // The value is set with hints off, so a report can come from the Undo alone.
         g.EnableHints(FALSE);
         g.SetValueRange(CGXRange(1, 1), "u");
         g.EnableHints(TRUE);
         g.Undo();
     }},
    {"redo",
     [](CGXGridCore& g) {
         // Both the value and its undo stay unreported here, which leaves the Redo as the one
         // possible source.
         g.EnableHints(FALSE);
         g.SetValueRange(CGXRange(1, 1), "u");
         g.Undo();
         g.EnableHints(TRUE);
         g.Redo();
     }},
};
} // namespace

class HintsTest : public GridTest
{
protected:
    // A loaded grid of two lines, linked to the document; undo recording on, hints as a new grid has them.
    static void Prepare(CGXGridCore& core, RecordingDocument& document)
    {
        core.SetDocumentLink(&document);
        Load(core, 3, 2, {"a\tb", "c\td"});
    }
};

TEST_F(HintsTest, ChangesAreNotReportedWhileHintsAreOff)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        // A new grid and document for each entry keep one change's reports and undo steps out of
        // the next.
        CGXGridCore core;
        RecordingDocument document;
        Prepare(core, document);
        EXPECT_FALSE(core.IsHintsEnabled()) << "a new grid reports nothing";
        if (std::string_view(change.name) == "undo" || std::string_view(change.name) == "redo")
            continue; // these switch hints on themselves
        change.make(core);
        EXPECT_TRUE(document.m_calls.empty());
    }
}

TEST_F(HintsTest, EveryChangeIsReportedOnceHintsAreOn)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        CGXGridCore core;
        RecordingDocument document;
        Prepare(core, document);
        core.EnableHints(TRUE);
        change.make(core);
        // Has to come first, because all_of is true for an empty list and would let a missing
        // report pass.
        ASSERT_FALSE(document.m_calls.empty());
        EXPECT_TRUE(std::all_of(document.m_calls.begin(), document.m_calls.end(), [](BOOL b) {
            return b == TRUE;
        })) << "the grid only ever sets the flag";
        EXPECT_TRUE(document.IsModified());
    }
}

TEST_F(HintsTest, ReadingAndMovingReportNothing)
{
    RecordingDocument document;
    Prepare(grid, document);
    // Without this the silence below would prove nothing.
    grid.EnableHints(TRUE);
    grid.GetValueRowCol(1, 1);
    grid.SetCurrentCell(1, 1);
    grid.MoveCurrentCell(GX_DOWN);
    grid.SelectRange(CGXRange(1, 1, 2, 2));
    CGXRangeList list;
    grid.CopyRangeList(list, TRUE);
    grid.CopyCellsText(CGXRange(1, 1, 2, 2));
    grid.LockUpdate(TRUE);
    grid.LockUpdate(FALSE);
    // Setting the row count to its present value is no change and reports nothing, unlike setting
    // the frozen rows again.
    grid.SetRowCount(grid.GetRowCount());
    EXPECT_TRUE(document.m_calls.empty());
}
