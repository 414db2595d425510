// Undo and redo of each kind of recorded step restore the grid exactly.

#include "GridFixture.h"

#include <functional>

namespace {
// Everything a step may change, as the grid shows it.
struct Snapshot
{
    std::vector<std::string> rows;
    ROWCOL frozenRows, headerRows, frozenCols, headerCols;
    std::vector<int> widths;
    std::vector<int> heights;

    // Compares member by member, so a field added to the struct takes part without further work.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Reads the grid into plain values that later changes cannot touch, so states before and after a
// step can be compared as a whole. Columns and rows are counted from 0 to include the headers.
Snapshot Take(const CGXGridCore& grid)
{
    // The values follow the order in which the members are declared, so the two must change
    // together. The empty lists at the end are filled by the loops below.
    Snapshot snapshot{Rows(grid),
                      grid.GetFrozenRows(),
                      grid.GetHeaderRows(),
                      grid.GetFrozenCols(),
                      grid.GetHeaderCols(),
                      {},
                      {}};
    for (ROWCOL col = 0; col <= grid.GetColCount(); ++col)
        snapshot.widths.push_back(grid.GetParam()->GetColWidthSetting(col));
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row)
        snapshot.heights.push_back(grid.GetRowHeight(row));
    return snapshot;
}

// GoogleTest finds this function through the argument's namespace, so it has to stay beside
// Snapshot. It shows texts, frozen counts and widths; heights and header counts take part in the
// comparison alone.
void PrintTo(const Snapshot& snapshot, std::ostream* out)
{
    for (const std::string& row : snapshot.rows)
        *out << row << " / ";
    *out << "frozen " << snapshot.frozenRows << "," << snapshot.frozenCols << " widths";
    for (int width : snapshot.widths)
        *out << " " << width;
}
} // namespace

class UndoTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        Prepare(grid);
    }

    // Three lines in 5 rows and 3 columns, a column header value, one column with a width and one row with
    // a height of its own, one frozen row; nothing recorded.
    static void Prepare(CGXGridCore& core)
    {
        Load(core, 4, 3, {"a\tb\tc", "d\t\tf", "g"});
        // The rest of the setup is done with recording off, and switching it off also drops what
        // was recorded before. The tests rely on an empty undo list: one Undo must leave CanUndo
        // false.
        core.GetParam()->EnableUndo(FALSE);
        core.SetValueRange(CGXRange(0, 3), "C");
        core.SetColWidth(2, 2, 50);
        // One height for each inserted row. The new row 5 follows the four loaded ones and gets a
        // height of 33.
        int heights[] = {33};
        core.InsertRows(5, 1, heights);
        core.SetFrozenRows(1, 0);
        core.GetParam()->EnableUndo(TRUE);
    }
};

TEST_F(UndoTest, EachStepIsTakenBackAndRedoneExactly)
{
    struct Case
    {
        const char* name;
        std::function<BOOL(CGXGridCore&)> change;
    };
    // The cells are chosen from the data of Prepare: (3, 3) lies beyond the single text "g" of its
    // line, while (2, 2) is the empty text between two tabs. Other cases remove the last rows or
    // drop columns, so the undo must also bring back heights, widths and the header value.
    const Case cases[] = {
        {"a value", [](CGXGridCore& g) { return g.SetValueRange(CGXRange(1, 1), "new"); }},
        {"a value where there was none", [](CGXGridCore& g) { return g.SetValueRange(CGXRange(3, 3), "n"); }},
        {"an empty value", [](CGXGridCore& g) { return g.SetValueRange(CGXRange(2, 2), "x"); }},
        {"a block of values", [](CGXGridCore& g) { return g.SetValueRange(CGXRange(1, 1, 3, 2), "z"); }},
        {"a header value", [](CGXGridCore& g) { return g.SetValueRange(CGXRange(2, 0), "9"); }},
        {"paste", [](CGXGridCore& g) { return g.PasteCellsText("p\tq\r\nr\ts", 2, 1); }},
        {"clear",
         [](CGXGridCore& g) {
             // Mixes whole rows with a single cell; clearing both must still be one step.
             CGXRangeList ranges;
             ranges.AddTail(CGXRange().SetRows(1, 2));
             ranges.AddTail(CGXRange(3, 1));
             return g.ClearCells(ranges);
         }},
        {"rows inserted", [](CGXGridCore& g) { return g.InsertRows(2, 2); }},
        {"rows removed", [](CGXGridCore& g) { return g.RemoveRows(1, 2); }},
        {"the last rows removed", [](CGXGridCore& g) { return g.RemoveRows(4, 5); }},
        {"a row appended", [](CGXGridCore& g) { return g.SetRowCount(g.GetRowCount() + 1); }},
        {"rows dropped by the count", [](CGXGridCore& g) { return g.SetRowCount(1); }},
        {"columns added", [](CGXGridCore& g) { return g.SetColCount(5); }},
        {"columns dropped by the count", [](CGXGridCore& g) { return g.SetColCount(1); }},
        {"frozen rows", [](CGXGridCore& g) { return g.SetFrozenRows(3, 1); }},
        {"frozen columns", [](CGXGridCore& g) { return g.SetFrozenCols(2, 0); }},
        {"column widths", [](CGXGridCore& g) { return g.SetColWidth(1, 2, 99); }},
        {"fitted widths", [](CGXGridCore& g) { return g.ResizeColWidthsToFit(CGXRange(0, 0, 5, 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A grid of its own for each case, so that no step from another case is left to undo.
        CGXGridCore core;
        Prepare(core);

        const Snapshot before = Take(core);
        ASSERT_TRUE(c.change(core));
        const Snapshot after = Take(core);
        // A change without effect would pass the comparisons below, so the two states must differ.
        EXPECT_NE(before, after);
        EXPECT_TRUE(core.Undo());
        EXPECT_EQ(Take(core), before);
        // One call makes one step, even where it touches several cells, rows or columns.
        EXPECT_FALSE(core.CanUndo());
        EXPECT_TRUE(core.Redo());
        EXPECT_EQ(Take(core), after);
        // The second undo shows that the redo put back a complete step and not just the visible
        // result.
        EXPECT_TRUE(core.Undo());
        EXPECT_EQ(Take(core), before);
    }
}

TEST_F(UndoTest, StepsAreTakenBackLatestFirst)
{
    const Snapshot start = Take(grid);
    grid.InsertRows(2, 1);
    // The insertion makes 6 rows and the loop stops before the last, so it writes the numbers 1 to
    // 5, each as a step of its own.
    for (ROWCOL row = 1; row < grid.GetRowCount(); ++row)
        grid.SetValueRange(CGXRange(row, 0), std::to_string(row).c_str());
    grid.SetValueRange(CGXRange(2, 1), "typed");
    grid.RemoveRows(4, 4);
    grid.SetFrozenCols(1, 0);
    const Snapshot end = Take(grid);
    int undone = 0;
    // Undo returns FALSE once nothing is left, which ends the loop; Redo below does the same.
    while (grid.Undo())
        ++undone;
    EXPECT_EQ(undone, 9) << "one insertion, five row numbers, a value, a removal, a frozen count";
    EXPECT_EQ(Take(grid), start);
    while (grid.Redo())
        ;
    EXPECT_EQ(Take(grid), end);
}

TEST_F(UndoTest, ANewChangeDropsWhatWasTakenBack)
{
    grid.SetValueRange(CGXRange(1, 1), "one");
    grid.Undo();
    // Checked first, since the test would mean nothing if there were no step to drop.
    ASSERT_TRUE(grid.CanRedo());
    grid.SetValueRange(CGXRange(1, 2), "two");
    EXPECT_FALSE(grid.CanRedo());
    EXPECT_FALSE(grid.Redo());
}

TEST_F(UndoTest, NothingIsRecordedWhileUndoIsOff)
{
    grid.SetValueRange(CGXRange(1, 1), "kept");
    grid.GetParam()->EnableUndo(FALSE);
    EXPECT_FALSE(grid.CanUndo()) << "turning recording off drops the steps";
    // These three changes happen while recording is off; switching it on again must not make them
    // undoable.
    grid.SetValueRange(CGXRange(1, 1), "off");
    grid.InsertRows(1, 1);
    grid.SetFrozenRows(2, 0);
    grid.GetParam()->EnableUndo(TRUE);
    EXPECT_FALSE(grid.Undo());
    // The row inserted at 1 moved the text down from row 1 to row 2, and since nothing was undone
    // it is still there.
    EXPECT_STREQ(grid.GetValueRowCol(2, 1), "off");
}

TEST_F(UndoTest, TheUndoListKeepsWithinItsBudget)
{
    // One mebibyte for each text, so that 80 steps are more than the list may keep. The step
    // number at the end tells the values apart.
    const std::string large(std::size_t{1} << 20, 'x');
    constexpr int kSteps = 80;
    for (int step = 0; step < kSteps; ++step)
        grid.SetValueRange(CGXRange(1, 1), CString(large + std::to_string(step)));
    int undone = 0;
    while (grid.Undo())
        ++undone;
    // The bounds leave the exact budget open: more than 8 steps must survive, but not all 80.
    EXPECT_GT(undone, 8);
    EXPECT_LT(undone, kSteps) << "the oldest steps beyond the budget are dropped";
    // Each undo goes back one value. If 60 steps could be undone, the cell would hold the text of
    // step 79 - 60 = 19, the newest one whose own step was dropped.
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString(large + std::to_string(kSteps - 1 - undone)));
}
