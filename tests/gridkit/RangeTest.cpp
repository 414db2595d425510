// Ranges, their kinds and expansion, and the selection list's column test.

#include "platform/gridkit/GXRangeList.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {
// Checks how CGXRange keeps its kind and bounds, how ExpandRange turns a kind into plain cells,
// and how CGXRangeList searches and walks its entries. Rows, Cols and Table each build a range of
// one kind from a default one. The tests work on these values alone and need no grid or window.
CGXRange Rows(ROWCOL top, ROWCOL bottom)
{
    return CGXRange().SetRows(top, bottom);
}

CGXRange Cols(ROWCOL left, ROWCOL right)
{
    return CGXRange().SetCols(left, right);
}

CGXRange Table()
{
    return CGXRange().SetTable();
}
} // namespace

TEST(Range, KindsCarryTheirBounds)
{
    const CGXRange cells(2, 3, 4, 5);
    EXPECT_TRUE(cells.IsCells() && cells.IsValid());
    EXPECT_EQ((std::array{cells.top, cells.left, cells.bottom, cells.right}),
              (std::array<ROWCOL, 4>{2, 3, 4, 5}));
    // The side that a kind does not use reads 0: whole rows have no columns of their own, and
    // whole columns have no rows.
    const CGXRange rows = Rows(3, 5);
    EXPECT_TRUE(rows.IsRows());
    EXPECT_EQ((std::array{rows.top, rows.left, rows.bottom, rows.right}),
              (std::array<ROWCOL, 4>{3, 0, 5, 0}));
    const CGXRange cols = Cols(2, 4);
    EXPECT_TRUE(cols.IsCols());
    EXPECT_EQ((std::array{cols.top, cols.left, cols.bottom, cols.right}),
              (std::array<ROWCOL, 4>{0, 2, 0, 4}));
    CGXRange table(7, 8, 9, 10);
    table.SetTable();
    EXPECT_TRUE(table.IsTable());
    EXPECT_EQ(table.top, 7u) << "making a range whole-table leaves its bounds";
    // A default range has no kind yet, which makes it invalid.
    EXPECT_FALSE(CGXRange().IsValid());
}

TEST(Range, ExpandRangeMakesCellsByKind)
{
    struct Case
    {
        const char* name;
        CGXRange range;
        CGXRange expanded;
    };
    // The expansion below gives rows 1 to 9 and column 0 as limits. Each kind takes the sides it
    // lacks from them: columns 2 to 4 become (1, 2, 9, 4), whole rows 3 to 5 become (3, 0, 5, 0),
    // and cells take nothing.
    const Case cases[] = {
        {"whole rows keep their rows", Rows(3, 5), CGXRange(3, 0, 5, 0)},
        {"whole columns get the rows", Cols(2, 4), CGXRange(1, 2, 9, 4)},
        {"whole table gets all bounds", Table(), CGXRange(1, 0, 9, 0)},
        {"cells keep their bounds", CGXRange(2, 3, 4, 5), CGXRange(2, 3, 4, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ExpandRange changes the range in place, so it works on a copy of the constant case.
        CGXRange range = c.range;
        range.ExpandRange(1, 0, 9, 0);
        EXPECT_EQ(range, c.expanded);
        EXPECT_TRUE(range.IsCells());
    }
}

TEST(RangeList, IsAnyCellFromColTakesValidRangesOnly)
{
    struct Case
    {
        const char* name;
        std::vector<CGXRange> ranges;
        ROWCOL col;
        BOOL expected;
    };
    // Whole rows and the whole table reach across the columns, so they count for column 0 whatever
    // their own bounds say. Columns and cells count if the column lies between left and right: 2
    // to 4 holds 3 but not 5. An invalid range does not count.
    const Case cases[] = {
        {"empty list", {}, 0, FALSE},
        {"whole rows", {Rows(2, 4)}, 0, TRUE},
        {"whole table", {Table()}, 0, TRUE},
        {"columns with column 0", {Cols(0, 2)}, 0, TRUE},
        {"columns without column 0", {Cols(1, 2)}, 0, FALSE},
        {"cells with column 0", {CGXRange(1, 0, 3, 2)}, 0, TRUE},
        {"cells without column 0", {CGXRange(1, 1, 3, 2)}, 0, FALSE},
        {"a later range counts", {CGXRange(1, 1, 3, 2), Rows(5, 5)}, 0, TRUE},
        {"column inside", {CGXRange(1, 2, 3, 4)}, 3, TRUE},
        {"column right of it", {CGXRange(1, 2, 3, 4)}, 5, FALSE},
        {"invalid range", {CGXRange()}, 0, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGXRangeList list;
        for (const CGXRange& range : c.ranges)
            list.AddTail(range);
        EXPECT_EQ(list.IsAnyCellFromCol(c.col), c.expected);
    }
}

TEST(RangeList, WalksFromTheHead)
{
    CGXRangeList list;
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail(Rows(1, 1));
    list.AddTail(CGXRange(2, 2));
    list.AddTail(Table());
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_TRUE(list.GetHead()->IsRows());
    std::vector<CGXRange::Kind> kinds;
    // GetNext returns the entry at the position and moves the position on; after the last entry it
    // is null, which ends the loop.
    for (POSITION position = list.GetHeadPosition(); position;)
        kinds.push_back(list.GetNext(position)->GetKind());
    EXPECT_EQ(kinds, (std::vector{CGXRange::Kind::Rows, CGXRange::Kind::Cells, CGXRange::Kind::Table}));
}
