// Insert Row and Delete Row on a file of nine lines: rows 1 to 10, row 10 the spare row.

#include "GridViewFixture.h"

#include "platform/gridkit/GXRange.h"
#include "resources/Resource.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Each line has two fields, so the grid gets 3 columns, the third being the spare one.
std::string NineLines()
{
    std::string bytes;
    for (int i = 1; i <= 9; ++i)
        bytes += "r" + std::to_string(i) + "\tx\r\n";
    return bytes;
}

// Column 1 and the header of every row, "header:value".
std::vector<std::string> Rows(CGridView& view)
{
    std::vector<std::string> rows;
    for (ROWCOL r = 1; r <= view.GetRowCount(); ++r) {
        const std::string header = view.GetValueRowCol(r, 0).str(); // each value lasts until the next call
        rows.push_back(header + ":" + view.GetValueRowCol(r, 1).str());
    }
    return rows;
}

// Sends the command through the view's command routing and expects it to be handled. That holds
// even where the command then changes nothing, as Delete Row does without a suitable selection.
void Command(CGridView& view, UINT id)
{
    EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr));
}

// A selection to make on a fresh grid and what the command must leave. In rows, a bare ":" is a
// row with neither number nor text, such as the spare row.
struct RowCase
{
    const char* name;
    std::function<void(CGridView&)> select;
    std::vector<std::string> rows; // after the command
    bool modified;
};

// Rows are deleted only for a single selected range that takes in column 0; a current cell, a
// block without column 0 or two separate ranges leave the grid alone. The rows that remain are
// renumbered, so deleting 3 to 5 turns r6 into row 3. When the spare row goes too, the row that
// becomes last still shows its number.
TEST_F(GridViewTest, DeleteRowBySelection)
{
    const RowCase cases[] = {
        {"rows 3 to 5 by their headers", [](CGridView& v) { v.SelectRange(CGXRange(3, 0, 5, 0)); },
         {"1:r1", "2:r2", "3:r6", "4:r7", "5:r8", "6:r9", ":"}, true},
        {"nothing selected, a current cell", [](CGridView& v) { v.SetCurrentCell(4, 1); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9", ":"}, false},
        {"a block of cells in columns 1 to 3", [](CGridView& v) { v.SelectRange(CGXRange(2, 1, 4, 3)); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9", ":"}, false},
        {"rows 2 and 5 as two ranges",
         [](CGridView& v) {
             v.SelectRange(CGXRange(2, 0, 2, 0));
             // TRUE keeps the first range and adds this one. Were the first replaced, row 5 alone
             // would be selected and deleted.
             v.SelectRange(CGXRange(5, 0, 5, 0), TRUE);
         },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9", ":"}, false},
        {"the whole table", [](CGridView& v) { v.SelectRange(CGXRange(0, 0, 0, 0)); }, {}, true},
        {"whole columns from column 0", [](CGridView& v) { v.SelectRange(CGXRange().SetCols(0, 2)); }, {}, true},
        {"whole columns without column 0", [](CGridView& v) { v.SelectRange(CGXRange(0, 1, 0, 2)); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9", ":"}, false},
        {"cells including column 0", [](CGridView& v) { v.SelectRange(CGXRange(7, 0, 8, 0).SetCells(7, 0, 8, 2)); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r9", ":"}, true},
        {"only the spare row", [](CGridView& v) { v.SelectRange(CGXRange(10, 0, 10, 0)); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9"}, true},
        {"rows 8 to 10", [](CGridView& v) { v.SelectRange(CGXRange(8, 0, 10, 0)); },
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case, because the command changes the grid and the modified
        // flag.
        CDoc& doc = OpenDoc(NineLines());
        CGridView& view = *doc.GetGridView();
        c.select(view);
        Command(view, ID_EDIT_DELETE_ROW);
        EXPECT_EQ(Rows(view), c.rows);
        // IsModified gives a BOOL, so it is compared with FALSE first to get a bool that matches
        // the expected one.
        EXPECT_EQ(doc.IsModified() != FALSE, c.modified);
    }
}

// Deleting the whole table takes the spare row as well, down to 0 rows. The row then inserted is
// at once the last row, so it has no number and is not saved.
TEST_F(GridViewTest, DeletingEverythingSavesAnEmptyFileAndInsertMakesTheOnlyRow)
{
    CDoc& doc = OpenDoc(NineLines());
    CGridView& view = *doc.GetGridView();
    view.SelectRange(CGXRange(0, 0, 0, 0));
    Command(view, ID_EDIT_DELETE_ROW);
    EXPECT_EQ(view.GetRowCount(), 0u);
    EXPECT_EQ(SaveBytes(doc), "");

    Command(view, ID_EDIT_INSERT_ROW);
    EXPECT_EQ(view.GetRowCount(), 1u);
    EXPECT_EQ(view.GetValueRowCol(1, 0), "");
    EXPECT_EQ(SaveBytes(doc), "");
}

// With the spare row deleted, r9 is in last place. A save leaves out the last row whatever it
// holds, so only r1 to r8 reach the file.
TEST_F(GridViewTest, ASavedFileLeavesOutWhatBecameTheLastRow)
{
    CDoc& doc = OpenDoc(NineLines());
    CGridView& view = *doc.GetGridView();
    view.SelectRange(CGXRange(10, 0, 10, 0));
    Command(view, ID_EDIT_DELETE_ROW);
    EXPECT_EQ(view.GetValueRowCol(9, 0), "9") << "the new last row keeps its number";
    std::string eight;
    for (int i = 1; i <= 8; ++i)
        eight += "r" + std::to_string(i) + "\tx\r\n";
    EXPECT_EQ(SaveBytes(doc), eight);
}

TEST_F(GridViewTest, InsertRowPlacement)
{
    const std::vector<std::string> numbered = {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5",
                                               "6:r6", "7:r7", "8:r8", "9:r9"};
    // Builds the expected rows with a blank one inserted at the zero-based index at, followed by
    // tail. For at = 3 the new row is "4:", r1 to r3 keep their numbers and r4 becomes "5:r4".
    auto with = [&](std::size_t at, std::vector<std::string> tail) {
        std::vector<std::string> rows;
        for (std::size_t i = 0; i < numbered.size(); ++i) {
            if (i == at)
                rows.push_back(std::to_string(at + 1) + ":");
            // A row above the insertion has number i + 1, and one at or below it is pushed down by
            // one more, to i + 2.
            const int number = static_cast<int>(i + (i >= at ? 2 : 1));
            rows.push_back(std::to_string(number) + ":r" + std::to_string(i + 1));
        }
        // Index 9 lies past the last of the nine rows, so the loop never reaches it and the blank
        // row is added here as "10:".
        if (at >= numbered.size())
            rows.push_back(std::to_string(at + 1) + ":");
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    };
    // One row is inserted however many are selected, above the first of them: rows 4 to 6 give a
    // new row 4. A whole column or the whole table counts from the top, so the new row is row 1.
    // Without a selection the current cell's row decides.
    const RowCase cases[] = {
        {"rows 4 to 6 selected", [](CGridView& v) { v.SelectRange(CGXRange(4, 0, 6, 0)); }, with(3, {":"}), true},
        {"only the spare row", [](CGridView& v) { v.SelectRange(CGXRange(10, 0, 10, 0)); }, with(9, {":"}), true},
        {"a whole column", [](CGridView& v) { v.SelectRange(CGXRange(0, 2, 0, 2)); }, with(0, {":"}), true},
        {"the whole table", [](CGridView& v) { v.SelectRange(CGXRange(0, 0, 0, 0)); }, with(0, {":"}), true},
        {"current cell in row 7", [](CGridView& v) { v.SetCurrentCell(7, 1); }, with(6, {":"}), true},
        {"nothing selected, no current cell", [](CGridView&) {},
         {"1:r1", "2:r2", "3:r3", "4:r4", "5:r5", "6:r6", "7:r7", "8:r8", "9:r9", "10:", ":"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDoc& doc = OpenDoc(NineLines());
        CGridView& view = *doc.GetGridView();
        c.select(view);
        Command(view, ID_EDIT_INSERT_ROW);
        EXPECT_EQ(Rows(view), c.rows);
        EXPECT_TRUE(doc.IsModified());
    }
}

// The only row is the spare one, so there is nothing to number. Even writing an unchanged value
// could mark the document as modified, which is why the flag is checked along with the header.
TEST_F(GridViewTest, NumberingWritesNothingInAGridOfOneRow)
{
    CDoc& doc = NewDoc();
    CGridView& view = *doc.GetGridView();
    view.NumberRowHeaders();
    EXPECT_EQ(view.GetValueRowCol(1, 0), "");
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
