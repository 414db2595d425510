#pragma once
// CGXCellStore: the cell values of a grid as bytes, row by row. A row is one packed record — its cell count,
// the end offset of each cell, then the cells' bytes — laid into large shared blocks, so a stored cell costs
// its bytes plus two (plus four in a row of more than 32 KB); the rows are reached through a vector of row
// handles, so inserting or removing rows moves handles, not cells. The row being written stays open in a
// buffer and is packed when another row is touched: storing a table row by row, left to right, costs O(1) a
// cell and no allocation per row.
//
// A cell holds either no value or a value, which may be empty. Rows and columns count from 0 here.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CGXCellStore
{
public:
    CGXCellStore() = default;
    CGXCellStore(CGXCellStore&& other) noexcept;
    CGXCellStore& operator=(CGXCellStore&& other) noexcept;
    CGXCellStore(const CGXCellStore&) = delete;
    CGXCellStore& operator=(const CGXCellStore&) = delete;
    ~CGXCellStore() = default;

    std::size_t GetRowCount() const { return m_rows.size(); }
    // Rows that the store gains are empty; rows that it loses take their cells with them.
    void SetRowCount(std::size_t rows);
    void InsertRows(std::size_t row, std::size_t count);
    void RemoveRows(std::size_t row, std::size_t count);
    // Drops every cell in column cols and right of it.
    void TruncateCols(std::size_t cols);

    // FALSE (and the value untouched) when the cell holds no value. The view stays valid until the store
    // is next changed.
    bool GetValue(std::size_t row, std::size_t col, std::string_view& value) const;
    // The value must not point into this store. A row outside the store is ignored.
    void SetValue(std::size_t row, std::size_t col, std::string_view value);
    void RemoveValue(std::size_t row, std::size_t col);
    // One past the last column of the row that holds a value; 0 for a row without values.
    std::size_t GetRowLength(std::size_t row) const;

    // Makes block a copy of the rows x cols cells from (row, col) on, block cell (0, 0) being (row, col).
    void CopyBlock(std::size_t row, std::size_t col, std::size_t rows, std::size_t cols,
                   CGXCellStore& block) const;
    // Writes the block's rows, cols cells of each, from (row, col) on; a cell without value in the block
    // loses its value here.
    void WriteBlock(std::size_t row, std::size_t col, const CGXCellStore& block, std::size_t cols);
    // Moves the rows [row, row + count) into rows, which held nothing, and removes them here.
    void ExtractRows(std::size_t row, std::size_t count, CGXCellStore& rows);
    // Inserts every row of rows, with its cells, at row.
    void InsertRowsFrom(std::size_t row, const CGXCellStore& rows);

    // Bytes the store holds on to.
    std::size_t GetMemoryUsage() const;

private:
    using Offset = std::uint64_t;

    void Swap(CGXCellStore& other) noexcept;
    // Makes the row the open row: its record is unpacked into the buffer.
    void Open(std::size_t row);
    // Packs the open row, if any, into a record.
    void Seal();
    void PutOpen(std::size_t col, std::string_view value, bool hasValue);
    char* PlaceRecord(const std::vector<Offset>& ends, std::string_view bytes);
    char* CopyRecord(const char* record);
    void ReleaseRecord(std::size_t row);
    char* Reserve(std::size_t bytes);
    void MaybeCompact();

    static constexpr std::size_t kNoRow = SIZE_MAX;

    std::vector<char*> m_rows; // null for a row without values
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr;
    std::size_t m_freeBytes = 0;
    std::size_t m_nextBlockBytes = 0;
    std::size_t m_blockBytes = 0;
    std::size_t m_liveBytes = 0; // in records that rows point to
    std::size_t m_deadBytes = 0; // in records that no row points to any more

    std::size_t m_openRow = kNoRow;
    std::vector<Offset> m_openEnds; // end offset of each cell, kAbsent set for a cell without value
    std::string m_openBytes;
};
