#pragma once
// CGXRange: a block of the grid — cells, whole rows, whole columns or the whole table — with a valid flag.

#include "GXDefs.h"

class CGXRange
{
public:
    enum class Kind
    {
        Cells,
        Rows,
        Cols,
        Table
    };

    // An empty range: not valid until one of the setters has been called.
    CGXRange() = default;
    // The one cell (row, col).
    CGXRange(ROWCOL row, ROWCOL col) { SetCells(row, col, row, col); }
    CGXRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight)
    {
        SetCells(nTop, nLeft, nBottom, nRight);
    }

    CGXRange& SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);
    // Rows top to bottom, every column; left and right become 0.
    CGXRange& SetRows(ROWCOL nTop, ROWCOL nBottom);
    // Columns left to right, every row; top and bottom become 0.
    CGXRange& SetCols(ROWCOL nLeft, ROWCOL nRight);
    // Every cell; the bounds stay as they are.
    CGXRange& SetTable();

    Kind GetKind() const { return m_kind; }
    BOOL IsCells() const { return m_kind == Kind::Cells; }
    BOOL IsRows() const { return m_kind == Kind::Rows; }
    BOOL IsCols() const { return m_kind == Kind::Cols; }
    BOOL IsTable() const { return m_kind == Kind::Table; }
    BOOL IsValid() const { return m_bValid; }

    // Makes the range a cells range: whole rows take the columns left to right, whole columns the rows top to
    // bottom, the whole table all four bounds; a cells range keeps its own.
    CGXRange& ExpandRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight);

    // Whether the cell lies in the range (a range that is not valid holds none).
    BOOL IsCellInRange(ROWCOL row, ROWCOL col) const;

    friend bool operator==(const CGXRange&, const CGXRange&) = default;

    ROWCOL top = 0;
    ROWCOL left = 0;
    ROWCOL bottom = 0;
    ROWCOL right = 0;

private:
    Kind m_kind = Kind::Cells;
    bool m_bValid = false;
};
