// The grid core on a grid with no window: start-up, ownership, counts, values, styles, rows, the current
// cell, frozen counts and the selection.

#include "GridFixture.h"

#include "platform/framework/Exception.h"

#include <algorithm>

namespace {
// Reports its own destruction through a flag that lives outside it, so a test can still read the
// answer once the object is gone.
class TrackedParam : public CGXGridParam
{
public:
    explicit TrackedParam(bool& deleted) : m_deleted(deleted) {}
    ~TrackedParam() override { m_deleted = true; }

private:
    // A reference, so the bool must outlive the object: the ownership test declares it before both
    // the object and the grid that may delete it.
    bool& m_deleted;
};
} // namespace

// SetParam alone leaves the object as its constructor made it, with no base styles and no
// properties. The initial update then fills in that same object, which is why each state is
// checked on both sides of that call.
TEST_F(GridTest, NewParamIsCompletedByTheInitialUpdate)
{
    CGXGridParam param;
    EXPECT_FALSE(param.IsInitialized());
    EXPECT_EQ(param.GetBaseStyles(), nullptr);
    EXPECT_EQ(param.GetProperties(), nullptr);
    // FALSE leaves ownership with the test. The object is a local variable, so a grid that owned
    // it would delete memory that did not come from new.
    grid.SetParam(&param, FALSE);
    // Before the initial update the call reports failure by its result. The same call with the
    // same count succeeds below, once the parameter object is complete.
    EXPECT_FALSE(grid.SetRowCount(3)) << "no cell store yet";
    grid.OnGridInitialUpdate();
    EXPECT_EQ(grid.GetParam(), &param) << "the attached object is kept and completed";
    ASSERT_TRUE(param.IsInitialized());
    ASSERT_NE(param.GetBaseStyles(), nullptr);
    for (const char* name : {"Standard", "Row Header", "Column Header"})
        EXPECT_NE(param.GetBaseStyles()->Lookup(name), nullptr) << name;
    EXPECT_TRUE(grid.SetRowCount(3));
    EXPECT_EQ(grid.GetRowCount(), 3u);
}

TEST_F(GridTest, InitialUpdateWithoutParamMakesOneItOwns)
{
    grid.OnGridInitialUpdate();
    ASSERT_NE(grid.GetParam(), nullptr);
    EXPECT_TRUE(grid.GetParam()->IsInitialized());
}

// SetUp has already started the kit, so the test stops it first. TearDown calls GXTerminate once
// more afterwards, so a second call in a row must do no harm.
TEST_F(GridTest, InitialUpdateNeedsTheKitStarted)
{
    GXTerminate(nullptr);
    CGXGridParam param;
    grid.SetParam(&param, FALSE);
    // Carries the outcome out of the handler, so the test also fails when nothing is thrown at
    // all.
    bool raised = false;
    try {
        grid.OnGridInitialUpdate();
    } catch (CException* e) {
        // The exception is thrown as a pointer that the catcher must release with Delete, so its
        // class has to be read before that.
        raised = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
        e->Delete();
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(param.IsInitialized());
}

// The mode and pen style are copied when the object is constructed, while the header styles exist
// only after the initial update. The two groups are therefore checked at different moments, with
// the kit's defaults changed in between.
TEST_F(GridTest, GridLineDefaultsAreCopiedWhenAParamIsMade)
{
    struct Case
    {
        const char* name;
        int mode;
        UINT pen;
        BOOL noHeaderBorders;
        // The header flag counts only together with the grid-line mode: the third case sets the
        // flag to 1 but the mode to 0, and its headers keep their borders.
        bool headersWithoutBorders;
    };
    const Case cases[] = {
        {"the program's defaults", 1, PS_DOT, 1, true},
        {"header borders kept", 1, PS_DOT, 0, false},
        {"no grid-line mode", 0, PS_DOT, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GXSetGridLineDefaults(c.mode, c.pen, c.noHeaderBorders);
        CGXGridParam param;
        GXSetGridLineDefaults(0, PS_SOLID, 0); // later defaults do not reach an object already made
        EXPECT_EQ(param.GetGridLineMode(), c.mode);
        EXPECT_EQ(param.GetGridLinePenStyle(), c.pen);
        // The case's defaults are put back because the header styles are still to be made by the
        // initial update below. The border checks therefore do not tell which of the two moments
        // supplied the flag.
        GXSetGridLineDefaults(c.mode, c.pen, c.noHeaderBorders);
        // Declared after param, so it is destroyed first and does not outlive the object it points
        // to.
        CGXGridCore core;
        core.SetParam(&param, FALSE);
        core.OnGridInitialUpdate();
        for (const char* name : {"Row Header", "Column Header"}) {
            const CGXStyle& header = *param.GetBaseStyles()->Lookup(name);
            for (GXBorder side : {GXBorder::Left, GXBorder::Top, GXBorder::Right, GXBorder::Bottom}) {
                // A side counts as borderless only when the style includes that border and its pen
                // is PS_NULL. With mode 1 and flag 1 this holds for both headers on all four
                // sides; in the other two cases it must fail for each of them.
                EXPECT_EQ(header.GetIncludeBorders(side) && header.GetBorders(side).GetStyle() == PS_NULL,
                          c.headersWithoutBorders)
                    << name;
            }
        }
        // The standard style stays without a left border of its own in each case, so the
        // borderless setting is confined to the two headers.
        EXPECT_FALSE(param.GetBaseStyles()->GetStandardStyle().GetIncludeBorders(GXBorder::Left));
    }
}

TEST_F(GridTest, OnlyAnOwningGridDeletesItsParam)
{
    struct Case
    {
        const char* name;
        BOOL owns;
        bool attachAnother;
        bool deleted;
    };
    const Case cases[] = {
        {"not owned, grid destroyed", FALSE, false, false},
        {"not owned, another attached", FALSE, true, false},
        {"owned, grid destroyed", TRUE, false, true},
        {"owned, another attached", TRUE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool deleted = false;
        auto* param = new TrackedParam(deleted);
        // Declared outside the inner block, so it outlives the grid it may be attached to.
        CGXGridParam other;
        {
            // The inner block ends the grid's life before the last check, so a deletion made by
            // its destructor shows up there.
            CGXGridCore core;
            core.SetParam(param, c.owns);
            if (c.attachAnother) {
                core.SetParam(&other, FALSE);
                // Checked while the grid still lives: an owned object must go as soon as another
                // takes its place, not only when the grid is destroyed.
                EXPECT_EQ(deleted, c.deleted);
            }
        }
        EXPECT_EQ(deleted, c.deleted);
        // Frees the object only where the grid did not, so it is deleted exactly once in each of
        // the four cases.
        if (!deleted)
            delete param;
    }
}

TEST_F(GridTest, CountsGrowAndShrink)
{
    Load(grid, 3, 3, {"a\tb\tc", "d\te\tf", "g\th\ti"});
    // Shrinking discards the values beyond the new counts. Row 3 goes with its header number, and
    // column 3 goes with "c" and "f".
    grid.SetRowCount(2);
    grid.SetColCount(2);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-", "1|a|b", "2|d|e"}));
    // Growing back to 4 rows and 3 columns must not bring the old values back: (1, 3) held "c"
    // before and now has no value.
    grid.SetRowCount(4);
    grid.SetColCount(3);
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-|-", "1|a|b|-", "2|d|e|-", "-|-|-|-", "-|-|-|-"}))
        << "rows and columns that come back are empty";
    grid.SetRowCount(0);
    grid.SetColCount(0);
    EXPECT_EQ(grid.GetRowCount(), 0u);
    EXPECT_EQ(grid.GetColCount(), 0u);
    // Row 0 and column 0 are the headers and do not count, so a grid with zero rows and zero
    // columns still has the one corner cell.
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-"}));
}

TEST_F(GridTest, ValuesEmptyValuesAndNoValueReadBack)
{
    Load(grid, 2, 3);
    EXPECT_TRUE(grid.SetValueRange(CGXRange(1, 1), "x"));
    EXPECT_TRUE(grid.SetValueRange(CGXRange(1, 2), ""));
    // The length is given explicitly because the text has a zero byte in the middle. The check
    // below compares lengths, since a C string comparison would stop after "a".
    EXPECT_TRUE(grid.SetValueRange(CGXRange(2, 3), CString(std::string("a\0b", 3))));
    EXPECT_STREQ(grid.GetValueRowCol(1, 1), "x");
    EXPECT_EQ(grid.GetValueRowCol(1, 2), CString(""));
    EXPECT_EQ(grid.GetValueRowCol(1, 3), CString("")) << "no value reads as the empty text";
    EXPECT_EQ(grid.GetValueRowCol(2, 3).GetLength(), 3);
    // GetValueRowCol answers with empty text for both cells, so the stored state is read directly:
    // (1, 2) holds an empty value, (1, 3) holds none.
    EXPECT_EQ(Stored(grid, 1, 2), StoredCell(""));
    EXPECT_EQ(Stored(grid, 1, 3), std::nullopt);
    // The grid has 2 rows and 3 columns, so row 3 and column 4 are the first ones outside. Writing
    // there is refused, while reading there gives empty text.
    EXPECT_FALSE(grid.SetValueRange(CGXRange(3, 1), "outside"));
    EXPECT_FALSE(grid.SetValueRange(CGXRange(1, 4), "outside"));
    EXPECT_EQ(grid.GetValueRowCol(3, 1), CString(""));
}

TEST_F(GridTest, ValueRangeFillsEveryCellOfTheRange)
{
    Load(grid, 3, 3);
    // The arguments are top, left, bottom and right, so this covers the four cells from (2, 2) to
    // (3, 3).
    grid.SetValueRange(CGXRange(2, 2, 3, 3), "v");
    // A range of whole rows reaches from column 1 to the last column. The row header in column 0
    // keeps having no value.
    grid.SetValueRange(CGXRange().SetRows(1, 1), "r");
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-|-", "-|r|r|r", "-|-|v|v", "-|-|v|v"}));
}

TEST_F(GridTest, StyleRangeStoresValuesOnly)
{
    Load(grid, 2, 2);
    CGXStyle value;
    value.SetValue("v");
    EXPECT_TRUE(grid.SetStyleRange(CGXRange(1, 1), value, gxOverride, 0, nullptr, GX_UPDATENOW, gxDo));
    EXPECT_STREQ(grid.GetValueRowCol(1, 1), "v");
    EXPECT_EQ(value.GetValueType(), 0);
    // This style still carries the value "v" besides its font. The call is refused as a whole, so
    // not even the value reaches the cell.
    CGXStyle withFont = value;
    withFont.SetFont(CGXFont().SetSize(20));
    EXPECT_FALSE(grid.SetStyleRange(CGXRange(2, 2), withFont));
    EXPECT_EQ(Stored(grid, 2, 2), std::nullopt);
}

TEST_F(GridTest, ChangeStandardStyleOverridesOnlyWhatTheStyleSets)
{
    Load(grid, 2, 2);
    // A reference to the live style, so the checks below see what ChangeStandardStyle did without
    // fetching it again.
    CGXStyle& standard = grid.GetParam()->GetBaseStyles()->GetStandardStyle();
    // Gives the style an attribute that the later changes do not mention, to show that overriding
    // leaves it alone.
    standard.SetBorders(GXBorder::Top, CGXPen(PS_DASH));
    CGXStyle font;
    font.SetFont(CGXFont().SetFaceName("Tahoma").SetSize(8));
    EXPECT_TRUE(grid.ChangeStandardStyle(font, gxOverride, GX_UPDATENOW, gxDo));
    EXPECT_STREQ(standard.GetFont().GetFaceName(), "Tahoma");
    EXPECT_EQ(standard.GetFont().GetSize(), 8);
    EXPECT_EQ(standard.GetBorders(GXBorder::Top).GetStyle(), PS_DASH);
    CGXStyle size;
    // The merge goes down to the parts of a font: this one sets only a size, so 8 becomes 10 and
    // the face name stays.
    size.SetFont(CGXFont().SetSize(10));
    grid.ChangeStandardStyle(size);
    EXPECT_STREQ(standard.GetFont().GetFaceName(), "Tahoma") << "the face stays when only the size is set";
    EXPECT_EQ(standard.GetFont().GetSize(), 10);
}

TEST_F(GridTest, CellsWithoutValueTakeTheBaseStylesValue)
{
    Load(grid, 2, 2);
    // Stores an empty value before the base style has one, to set this cell apart from (2, 2),
    // which never gets a value and so falls back to "base".
    grid.SetValueRange(CGXRange(1, 1), "");
    CGXStyle value;
    value.SetValue("base");
    grid.ChangeStandardStyle(value);
    EXPECT_STREQ(grid.GetValueRowCol(2, 2), "base");
    EXPECT_STREQ(grid.GetValueRowCol(1, 1), "") << "a stored empty value is the cell's own";
}

TEST_F(GridTest, InsertAndRemoveRowsMoveHeaderValuesWithTheirRows)
{
    // Three lines for four rows: rows 1 to 3 get their numbers as header values, row 4 gets none.
    Load(grid, 4, 1, {"a", "b", "c"});
    // The new row takes position 2 and the old row 2 becomes row 3. Its header still reads "2",
    // because header values travel with the row and are not numbered anew.
    EXPECT_TRUE(grid.InsertRows(2, 1));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-", "1|a", "-|-", "2|b", "3|c", "-|-"}));
    // Both ends are included, so rows 3 and 4 go and 5 rows become 3.
    EXPECT_TRUE(grid.RemoveRows(3, 4));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-", "1|a", "-|-", "-|-"}));
    // With 3 rows, position 4 is the last one allowed, which appends to the end.
    EXPECT_TRUE(grid.InsertRows(4, 2)) << "after the last row";
    EXPECT_EQ(grid.GetRowCount(), 5u);
    // The end is cut from 99 to 5, the last row, so rows 2 to 5 go and only row 1 is left.
    EXPECT_TRUE(grid.RemoveRows(2, 99)) << "limited to the row count";
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-", "1|a"}));
}

TEST_F(GridTest, InsertAndRemoveRowsRefuseRowsOutsideTheGrid)
{
    Load(grid, 3, 1);
    // Serves only as a pointer that is not null. It does not point to a CObArray, so InsertRows
    // must refuse the call before it looks inside.
    CObArray* const someArray = reinterpret_cast<CObArray*>(&grid);
    EXPECT_FALSE(grid.InsertRows(0, 1));
    // The grid has 3 rows, so position 4 would still append and 5 is the first one refused.
    EXPECT_FALSE(grid.InsertRows(5, 1));
    EXPECT_FALSE(grid.InsertRows(1, 0));
    EXPECT_FALSE(grid.InsertRows(1, 1, nullptr, someArray));
    EXPECT_FALSE(grid.RemoveRows(0, 1));
    EXPECT_FALSE(grid.RemoveRows(3, 2));
    // Only the end of a range is cut to the row count. A range that starts after the last row is
    // refused.
    EXPECT_FALSE(grid.RemoveRows(4, 4));
    EXPECT_EQ(grid.GetRowCount(), 3u);
}

TEST_F(GridTest, InsertedRowsTakeTheGivenHeights)
{
    Load(grid, 2, 1);
    // One height for each inserted row, in order: 30 goes to row 2 and 40 to row 3. The old row 2
    // moves to row 4 with its own height.
    int heights[] = {30, 40};
    grid.InsertRows(2, 2, heights);
    EXPECT_EQ(grid.GetRowHeight(2), 30);
    EXPECT_EQ(grid.GetRowHeight(3), 40);
    EXPECT_EQ(grid.GetRowHeight(4), grid.GetRowHeight(1));
}

TEST_F(GridTest, CurrentCellStaysWithItsRow)
{
    Load(grid, 6, 2);
    grid.SetCurrentCell(4, 2);
    // Two rows come in above the current row 4, so it becomes row 6, and the grid grows to 8 rows.
    grid.InsertRows(2, 2);
    ROWCOL row, col;
    EXPECT_TRUE(grid.GetCurrentCell(row, col));
    EXPECT_EQ(row, 6u);
    grid.RemoveRows(1, 2);
    grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 4u);
    // The current row 4 is among the removed rows this time. The current cell goes to row 3, the
    // first position of the removed block, and 4 rows remain.
    grid.RemoveRows(3, 4);
    grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 3u) << "a removed current row leaves the current cell on the row that takes its place";
    // Only rows 1 and 2 remain, so there is no row 3 to take over and the current cell falls back
    // to row 2.
    grid.RemoveRows(3, 4);
    grid.GetCurrentCell(row, col);
    EXPECT_EQ(row, 2u) << "or on the last row";
    grid.RemoveRows(1, 2);
    EXPECT_FALSE(grid.GetCurrentCell(row, col)) << "no row left, no current cell";
}

TEST_F(GridTest, HeldPositionIsZeroBeforeAnyCellWasCurrent)
{
    Load(grid, 3, 3);
    // Starts from values other than zero, so the zeros below prove that the call writes both
    // outputs even when it returns FALSE.
    ROWCOL row = 7, col = 7;
    EXPECT_FALSE(grid.GetCurrentCell(row, col, FALSE));
    EXPECT_EQ(row, 0u);
    EXPECT_EQ(col, 0u);
}

TEST_F(GridTest, MoveCurrentCellGoesAsFarAsTheGridAllows)
{
    struct Case
    {
        const char* name;
        // When false, no cell is made current first and the row and col of the case are not used.
        bool current;
        ROWCOL row, col;
        int direction;
        BOOL result;
        ROWCOL toRow, toCol;
    };
    // A grid of 4 rows and 3 columns.
    const Case cases[] = {
        {"down", true, 2, 2, GX_DOWN, TRUE, 3, 2},
        {"down at the last row", true, 4, 2, GX_DOWN, TRUE, 4, 2},
        {"up", true, 2, 2, GX_UP, TRUE, 1, 2},
        {"up at row 1", true, 1, 2, GX_UP, TRUE, 1, 2},
        {"right", true, 2, 2, GX_RIGHT, TRUE, 2, 3},
        {"right at the last column", true, 2, 3, GX_RIGHT, TRUE, 2, 3},
        {"left", true, 2, 2, GX_LEFT, TRUE, 2, 1},
        {"left at column 1", true, 2, 1, GX_LEFT, TRUE, 2, 1},
        {"first column", true, 3, 3, GX_FIRSTCOL, TRUE, 3, 1},
        {"last column", true, 3, 1, GX_LASTCOL, TRUE, 3, 3},
        {"last cell", true, 1, 1, GX_LASTCELL, TRUE, 4, 3},
        {"last cell from the last cell", true, 4, 3, GX_LASTCELL, TRUE, 4, 3},
        {"first cell", true, 4, 3, GX_FIRSTCELL, TRUE, 1, 1},
        {"none current, down", false, 0, 0, GX_DOWN, TRUE, 1, 1},
        {"none current, right", false, 0, 0, GX_RIGHT, TRUE, 1, 1},
        {"none current, up", false, 0, 0, GX_UP, TRUE, 1, 1},
        {"none current, last cell", false, 0, 0, GX_LASTCELL, TRUE, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid for each case, so that no current cell is left over for the cases that must
        // start without one.
        CGXGridCore core;
        Load(core, 4, 3);
        if (c.current) {
            ASSERT_TRUE(core.SetCurrentCell(c.row, c.col));
        }
        EXPECT_EQ(core.MoveCurrentCell(c.direction, 1, TRUE), c.result);
        ROWCOL row, col;
        EXPECT_TRUE(core.GetCurrentCell(row, col));
        EXPECT_EQ(row, c.toRow);
        EXPECT_EQ(col, c.toCol);
    }
}

TEST_F(GridTest, MoveCurrentCellFailsWhereNoCellCanBeCurrent)
{
    // Columns without rows: column 1 exists, but there is no cell for it to meet, so both moving
    // and setting must fail.
    Load(grid, 0, 3);
    EXPECT_FALSE(grid.MoveCurrentCell(GX_DOWN));
    EXPECT_FALSE(grid.SetCurrentCell(1, 1));
    ROWCOL row, col;
    EXPECT_FALSE(grid.GetCurrentCell(row, col));
}

namespace {
// A window whose open editor holds text for the current cell, and refuses to give it up when told to.
class EditingGrid : public CGXGridCore
{
public:
    CString m_editorText;
    bool m_refuse = false;
    std::vector<std::pair<ROWCOL, ROWCOL>> m_madeCurrent;

protected:
    // Called with the cell that is about to be left. FALSE stops the move; TRUE lets it go on,
    // after the text has been written to that cell and the editor emptied.
    BOOL OnLeaveCurrentCell(ROWCOL row, ROWCOL col) override
    {
        if (m_refuse)
            return FALSE;
        if (!m_editorText.IsEmpty())
            SetValueRange(CGXRange(row, col), m_editorText);
        m_editorText.Empty();
        return TRUE;
    }
    void OnCurrentCellChanged(ROWCOL row, ROWCOL col, BOOL) override { m_madeCurrent.emplace_back(row, col); }
};
} // namespace

TEST_F(GridTest, ARefusedMoveLeavesTheCurrentCell)
{
    EditingGrid editing;
    Load(editing, 3, 3);
    editing.SetCurrentCell(2, 3);
    editing.m_refuse = true;
    EXPECT_FALSE(editing.MoveCurrentCell(GX_LEFT));
    ROWCOL row, col;
    editing.GetCurrentCell(row, col);
    EXPECT_EQ((std::pair(row, col)), (std::pair<ROWCOL, ROWCOL>(2, 3)));
    // The grid is still set to refuse, but (2, 3) lies in the last of 3 columns. The target is the
    // current cell, so the leave hook has no say and the move reports TRUE.
    EXPECT_TRUE(editing.MoveCurrentCell(GX_RIGHT)) << "no other cell to go to: nothing to refuse";
    editing.m_refuse = false;
    editing.m_editorText = "typed";
    EXPECT_TRUE(editing.MoveCurrentCell(GX_DOWN));
    EXPECT_STREQ(editing.GetValueRowCol(2, 3), "typed") << "the cell left gets the editor's text";
    EXPECT_EQ(editing.m_madeCurrent.back(), (std::pair<ROWCOL, ROWCOL>(3, 3)));
}

TEST_F(GridTest, FrozenCountsAreKeptAsGiven)
{
    Load(grid, 5, 3);
    EXPECT_TRUE(grid.SetFrozenRows(100, 0));
    EXPECT_TRUE(grid.SetFrozenCols(7, 0));
    EXPECT_EQ(grid.GetFrozenRows(), 100u);
    EXPECT_EQ(grid.GetFrozenCols(), 7u);
    // The first scrolling column follows the frozen ones: 7 + 1 = 8 here, and 0 + 1 = 1 at the
    // end, even though the grid has only 3 columns.
    EXPECT_EQ(grid.GetLeftCol(), 8u);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetFrozenRows(), 100u) << "fewer rows leave the count alone";
    grid.SetFrozenRows(1, 0);
    grid.SetFrozenCols(0, 0);
    EXPECT_EQ(grid.GetFrozenRows(), 1u);
    EXPECT_EQ(grid.GetLeftCol(), 1u);
}

TEST_F(GridTest, CopyRangeListTakesTheSelectionOrTheCurrentCell)
{
    Load(grid, 5, 3);
    CGXRangeList list;
    EXPECT_FALSE(grid.CopyRangeList(list, TRUE)) << "nothing selected, no current cell";
    EXPECT_TRUE(list.IsEmpty());

    grid.SetCurrentCell(4, 2);
    // The second argument decides whether the current cell may stand in for a missing selection;
    // with FALSE it may not.
    EXPECT_FALSE(grid.CopyRangeList(list, FALSE));
    ASSERT_TRUE(grid.CopyRangeList(list, TRUE));
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(*list.GetHead(), CGXRange(4, 2));

    grid.SelectRange(CGXRange(0, 2, 3, 2));
    // TRUE adds this range to the selection instead of replacing it. The first range starts in row
    // 0 and becomes a column range, this one starts in column 0 and becomes a row range.
    grid.SelectRange(CGXRange(2, 0, 3, 3), TRUE);
    CGXRangeList selected;
    ASSERT_TRUE(grid.CopyRangeList(selected, TRUE));
    ASSERT_EQ(selected.GetCount(), 2) << "the current cell does not count once something is selected";
    EXPECT_TRUE(selected.GetHead()->IsCols());
    POSITION position = selected.GetHeadPosition();
    // GetNext returns the entry at the position and then advances, so this call only skips the
    // head to reach the second range.
    selected.GetNext(position);
    EXPECT_TRUE(selected.GetNext(position)->IsRows());
}

TEST_F(GridTest, SelectingFromTheHeadersMakesWholeRowsColumnsOrTable)
{
    struct Case
    {
        const char* name;
        CGXRange range;
        CGXRange::Kind kind;
    };
    const Case cases[] = {
        {"from the row header", CGXRange(2, 0, 4, 3), CGXRange::Kind::Rows},
        {"from the column header", CGXRange(0, 2, 4, 3), CGXRange::Kind::Cols},
        {"from the corner", CGXRange(0, 0, 4, 3), CGXRange::Kind::Table},
        {"inside", CGXRange(1, 1, 4, 3), CGXRange::Kind::Cells},
    };
    Load(grid, 5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the second argument each selection replaces the one before, so the count stays 1
        // although the cases share one grid.
        grid.SelectRange(c.range);
        ASSERT_EQ(grid.GetParam()->GetRangeList()->GetCount(), 1);
        EXPECT_EQ(grid.GetParam()->GetRangeList()->GetHead()->GetKind(), c.kind);
    }
}

TEST_F(GridTest, RowChangesDropTheSelection)
{
    Load(grid, 5, 3);
    grid.SelectRange(CGXRange().SetRows(2, 3));
    // The new row comes in above the selected rows 2 and 3. The selection is dropped rather than
    // moved down to rows 3 and 4.
    grid.InsertRows(1, 1);
    EXPECT_TRUE(grid.GetParam()->GetRangeList()->IsEmpty());
}

TEST_F(GridTest, ClearCopyAndPasteCells)
{
    Load(grid, 3, 3, {"a\tb\tc", "d\te\tf", "g\th\ti"});
    // Tabs separate columns and a carriage return with a line feed separates rows, with nothing
    // after the last row.
    EXPECT_EQ(grid.CopyCellsText(CGXRange(1, 2, 2, 3)), "b\tc\r\ne\tf");
    CGXRangeList ranges;
    ranges.AddTail(CGXRange().SetRows(1, 1));
    ranges.AddTail(CGXRange(3, 3));
    EXPECT_TRUE(grid.ClearCells(ranges));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-|-", "1|-|-|-", "2|d|e|f", "3|g|h|-"}))
        << "whole rows clear their cells, not their headers";
    // Both kinds of line ending are accepted. The block is two columns wide, so the line "z" also
    // writes an empty value to (3, 3), which shows as nothing after the last bar instead of '-'.
    EXPECT_TRUE(grid.PasteCellsText("x\ty\r\nz\n", 2, 2));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-|-", "1|-|-|-", "2|d|x|y", "3|g|z|"}))
        << "a shorter line fills its row of the block with empty values";
    // Starting at (3, 2), only "1" and "2" fit. The "3" would need column 4 and the other lines
    // rows 4 to 6, yet the paste succeeds.
    EXPECT_TRUE(grid.PasteCellsText("1\t2\t3\n4\n5\n6", 3, 2));
    EXPECT_EQ(Rows(grid), (std::vector<std::string>{"-|-|-|-", "1|-|-|-", "2|d|x|y", "3|g|1|2"}))
        << "what falls outside the grid is left out";
    // Here the starting cell itself is outside the 3 rows, so nothing can be pasted and the call
    // fails.
    EXPECT_FALSE(grid.PasteCellsText("x", 4, 1));
    EXPECT_FALSE(grid.PasteCellsText("", 1, 1)) << "an empty clipboard pastes nothing";
}
