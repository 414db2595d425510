// The cell store against a plain model of rows of optional strings, through every kind of change.

#include "platform/gridkit/GXCellStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {
using Model = std::vector<std::vector<std::optional<std::string>>>;

// Model rows may differ in length. A cell past the end of its row, or in a row that does not
// exist, reads as one without value, as Read reports it for the store.
std::optional<std::string> At(const Model& model, std::size_t row, std::size_t col)
{
    if (row >= model.size() || col >= model[row].size())
        return std::nullopt;
    return model[row][col];
}

// A row that does not exist is ignored, not created. Cells added on the way to the column have no
// value: a put at column 5 of an empty row leaves columns 0 to 4 as nullopt. Putting nullopt is
// how the model removes a value.
void Put(Model& model, std::size_t row, std::size_t col, std::optional<std::string> value)
{
    if (row >= model.size())
        return;
    if (model[row].size() <= col)
        model[row].resize(col + 1);
    model[row][col] = std::move(value);
}

// The bytes are copied out of the view, so the result does not depend on the store's memory once
// the store changes.
std::optional<std::string> Read(const CGXCellStore& store, std::size_t row, std::size_t col)
{
    std::string_view value;
    if (!store.GetValue(row, col, value))
        return std::nullopt;
    return std::string(value);
}

// Compares columns 0 to cols - 1 of every row. A failed ASSERT returns from this helper only, so a
// caller that goes on working must ask HasFatalFailure itself.
void ExpectSame(const CGXCellStore& store, const Model& model, std::size_t cols)
{
    ASSERT_EQ(store.GetRowCount(), model.size());
    for (std::size_t row = 0; row < model.size(); ++row) {
        for (std::size_t col = 0; col < cols; ++col)
            ASSERT_EQ(Read(store, row, col), At(model, row, col)) << "cell " << row << "," << col;
    }
}
} // namespace

TEST(CellStore, EmptyValueAndNoValueAreKeptApart)
{
    CGXCellStore store;
    store.SetRowCount(2);
    // The value is empty but present, so it counts for the row's length: the last value in column
    // 3 makes the length 4.
    store.SetValue(0, 3, "");
    store.SetValue(1, 0, "x");
    EXPECT_EQ(Read(store, 0, 3), std::optional<std::string>(""));
    EXPECT_EQ(Read(store, 0, 2), std::nullopt);
    EXPECT_EQ(Read(store, 0, 9), std::nullopt);
    EXPECT_EQ(Read(store, 1, 0), std::optional<std::string>("x"));
    EXPECT_EQ(store.GetRowLength(0), 4u);
    // Columns 0 to 2 never had a value, so taking away the only one brings the length from 4
    // straight to 0, not to 3.
    store.RemoveValue(0, 3);
    EXPECT_EQ(store.GetRowLength(0), 0u) << "a row ends at its last value";
}

TEST(CellStore, ValuesKeepEveryByte)
{
    // The length is given because the text has a zero byte at index 1; without it the string would
    // end after "a".
    const std::string bytes("a\0b\xff\r\n\x1a", 7);
    CGXCellStore store;
    store.SetRowCount(1);
    store.SetValue(0, 1, bytes);
    EXPECT_EQ(Read(store, 0, 1), std::optional<std::string>(bytes));
}

TEST(CellStore, RowsOfEverySizeKeepTheirCells)
{
    // Around the sizes at which a row's record changes its layout, with cells without value between.
    for (const std::size_t rowBytes : {0x7FFEu, 0x7FFFu, 0x8000u, 0x8001u, 0x10000u, 0x20000u}) {
        CGXCellStore store;
        store.SetRowCount(3);
        // Together with the three bytes of "abc" the row's values come to exactly rowBytes: for
        // 0x8000 that is 32765 + 3 = 32768. The two empty values add cells but no bytes.
        const std::string first(rowBytes - 3, 'f');
        store.SetValue(1, 0, first);
        store.SetValue(1, 2, "");
        store.SetValue(1, 4, "abc");
        // An empty value ends the row, so that the length of 6 checked below depends on a cell
        // that has no bytes.
        store.SetValue(1, 5, "");
        // The neighbouring rows hold values in other columns, so a row that spills over or is
        // found at a wrong place shows in them.
        store.SetValue(0, 1, "before");
        store.SetValue(2, 6, "after");
        store.InsertRows(0, 1); // the rows are sealed into records and moved
        EXPECT_EQ(Read(store, 2, 0), std::optional<std::string>(first)) << rowBytes;
        EXPECT_EQ(Read(store, 2, 1), std::nullopt) << rowBytes;
        EXPECT_EQ(Read(store, 2, 2), std::optional<std::string>("")) << rowBytes;
        EXPECT_EQ(Read(store, 2, 3), std::nullopt) << rowBytes;
        EXPECT_EQ(Read(store, 2, 4), std::optional<std::string>("abc")) << rowBytes;
        EXPECT_EQ(Read(store, 2, 5), std::optional<std::string>("")) << rowBytes;
        EXPECT_EQ(store.GetRowLength(2), 6u) << rowBytes;
        EXPECT_EQ(Read(store, 1, 1), std::optional<std::string>("before")) << rowBytes;
        EXPECT_EQ(Read(store, 3, 6), std::optional<std::string>("after")) << rowBytes;
        // a value of the same length is written into the record itself
        store.SetValue(2, 4, "xyz");
        EXPECT_EQ(Read(store, 2, 4), std::optional<std::string>("xyz")) << rowBytes;
        // Taking out the long first value shrinks the row to a few bytes, while the values behind
        // it must still be found under their columns.
        store.RemoveValue(2, 0);
        EXPECT_EQ(Read(store, 2, 0), std::nullopt) << rowBytes;
        EXPECT_EQ(Read(store, 2, 4), std::optional<std::string>("xyz")) << rowBytes;
    }
}

TEST(CellStore, RowsMoveWithTheirCells)
{
    CGXCellStore store;
    store.SetRowCount(4);
    for (std::size_t row = 0; row < 4; ++row)
        store.SetValue(row, 0, std::to_string(row));
    // The rows now read 0, none, none, 1, 2, 3. Removing three from the top below leaves 1, 2, 3,
    // so the cut takes both an old row and the inserted ones.
    store.InsertRows(1, 2);
    ASSERT_EQ(store.GetRowCount(), 6u);
    EXPECT_EQ(Read(store, 0, 0), std::optional<std::string>("0"));
    EXPECT_EQ(Read(store, 1, 0), std::nullopt);
    EXPECT_EQ(Read(store, 2, 0), std::nullopt);
    EXPECT_EQ(Read(store, 3, 0), std::optional<std::string>("1"));
    store.RemoveRows(0, 3);
    ASSERT_EQ(store.GetRowCount(), 3u);
    EXPECT_EQ(Read(store, 0, 0), std::optional<std::string>("1"));
    EXPECT_EQ(Read(store, 2, 0), std::optional<std::string>("3"));
}

TEST(CellStore, ExtractedRowsGoBackWhole)
{
    CGXCellStore store;
    store.SetRowCount(3);
    store.SetValue(0, 0, "a");
    store.SetValue(1, 2, "b");
    // Written after column 2 on purpose of the order: a value may come in before those already in
    // its row, and column 1 between them stays without value.
    store.SetValue(1, 0, "");
    store.SetValue(2, 1, "c");
    CGXCellStore taken;
    store.ExtractRows(1, 2, taken);
    ASSERT_EQ(store.GetRowCount(), 1u);
    ASSERT_EQ(taken.GetRowCount(), 2u);
    // Row 1 is the end of the store by now, as only "a" is left in it, so this appends the taken
    // rows and restores the first arrangement.
    store.InsertRowsFrom(1, taken);
    EXPECT_EQ(Read(store, 1, 2), std::optional<std::string>("b"));
    EXPECT_EQ(Read(store, 1, 0), std::optional<std::string>(""));
    EXPECT_EQ(Read(store, 1, 1), std::nullopt);
    EXPECT_EQ(Read(store, 2, 1), std::optional<std::string>("c"));
}

TEST(CellStore, LargeLoadStaysCompact)
{
    // A stored cell costs its bytes plus a few: 100,000 cells of 5 bytes in 10,000 rows.
    CGXCellStore store;
    store.SetRowCount(10000);
    for (std::size_t row = 0; row < 10000; ++row) {
        for (std::size_t col = 0; col < 10; ++col)
            store.SetValue(row, col, "abcde");
    }
    EXPECT_EQ(Read(store, 9999, 9), std::optional<std::string>("abcde"));
    // Allows two bytes on top of each cell's five and twelve for each row, plus one mebibyte of
    // slack: 700,000 + 120,000 + 1,048,576 = 1,868,576 bytes in all.
    EXPECT_LT(store.GetMemoryUsage(), 100000u * (5 + 2) + 10000 * (8 + 4) + (1u << 20));
}

TEST(CellStore, FollowsAModelThroughRandomChanges)
{
    // The fixed seed makes a failing sequence of steps come again on the next run.
    std::mt19937 random(20240611);
    // Gives 0 to n - 1. n must not be 0, since n - 1 would wrap around; this is why the branches
    // that pick an existing row ask for rows > 0 first.
    const auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    constexpr std::size_t kCols = 12;
    CGXCellStore store;
    Model model;
    store.SetRowCount(30);
    model.resize(30);
    for (int step = 0; step < 40000; ++step) {
        const std::size_t rows = model.size();
        // Out of 100 steps about 55 set a value, 20 remove one, and the rest change rows, columns
        // or blocks. With no rows left, a kind below 75 falls through to the insertion, so an
        // emptied store fills again.
        const std::size_t kind = pick(100);
        if (kind < 55 && rows > 0) {
            // values of every length, so that rows are rewritten in place, grown and shrunk
            const std::size_t row = pick(rows), col = pick(kCols);
            // now and then one long enough to take a row past the bytes a short record holds
            const std::size_t length = pick(60) == 0 ? 20000 + pick(20000) : pick(3) == 0 ? pick(300) : pick(6);
            std::string value(length, static_cast<char>('a' + pick(26)));
            store.SetValue(row, col, value);
            Put(model, row, col, value);
        } else if (kind < 75 && rows > 0) {
            const std::size_t row = pick(rows), col = pick(kCols);
            store.RemoveValue(row, col);
            Put(model, row, col, std::nullopt);
        } else if (kind < 82) {
            // rows + 1 lets the insertion fall behind the last row as well, and the count may be
            // 0, which must change nothing.
            const std::size_t row = pick(rows + 1), count = pick(4);
            store.InsertRows(row, count);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(row), count, {});
        } else if (kind < 89 && rows > 0) {
            const std::size_t row = pick(rows), count = std::min(pick(4), rows - row);
            store.RemoveRows(row, count);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(row),
                        model.begin() + static_cast<std::ptrdiff_t>(row + count));
        } else if (kind < 92) {
            // A pick of 0 takes every value away but keeps the rows.
            const std::size_t cols = pick(kCols);
            store.TruncateCols(cols);
            for (auto& cells : model) {
                if (cells.size() > cols)
                    cells.resize(cols);
            }
        } else if (kind < 95) {
            const std::size_t count = 20 + pick(30);
            store.SetRowCount(count);
            model.resize(count);
        } else if (kind < 98 && rows > 0) {
            const std::size_t row = pick(rows), count = std::min(1 + pick(5), rows - row);
            CGXCellStore taken;
            store.ExtractRows(row, count, taken);
            // Picked from the rows that remain after the extraction, so the model too has to erase
            // the rows before it inserts them at this place.
            const std::size_t at = pick(store.GetRowCount() + 1);
            store.InsertRowsFrom(at, taken);
            // The rows are copied before the erase, which would destroy them.
            Model moved(model.begin() + static_cast<std::ptrdiff_t>(row),
                        model.begin() + static_cast<std::ptrdiff_t>(row + count));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(row),
                        model.begin() + static_cast<std::ptrdiff_t>(row + count));
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
        } else if (rows > 0) {
            // The block may reach past the last row and column. Such cells have no value, and
            // writing them clears their targets.
            const std::size_t row = pick(rows), col = pick(kCols), height = 1 + pick(4), width = 1 + pick(4);
            CGXCellStore block;
            store.CopyBlock(row, col, height, width, block);
            const std::size_t toRow = pick(rows), toCol = pick(kCols);
            store.WriteBlock(toRow, toCol, block, width);
            const Model source = model; // the block holds the cells as they were before the write
            // Block rows that would fall below the last row are dropped: with 30 rows, a block of
            // 4 written at row 28 changes rows 28 and 29 only.
            for (std::size_t i = 0; i < height && toRow + i < model.size(); ++i) {
                for (std::size_t j = 0; j < width; ++j)
                    Put(model, toRow + i, toCol + j, At(source, row + i, col + j));
            }
        }
        // The extra column takes in column 12, which a block write can reach although single
        // values go to columns 0 to 11 only.
        if (step % 500 == 0)
            ExpectSame(store, model, kCols + 1);
        // A mismatch ends only ExpectSame; without this the loop would go on changing two tables
        // that already differ.
        if (HasFatalFailure())
            return;
    }
    ExpectSame(store, model, kCols + 1);
}
