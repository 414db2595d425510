/*
 * The setters turn a default, invalid range into a valid one of a given kind, and the kind decides
 * which bounds count afterwards. ExpandRange fills in the bounds that the kind left open, and
 * IsCellInRange tests just those that count.
 */
#include "GXRange.h"

CGXRange& CGXRange::SetCells(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight)
{
    m_kind = Kind::Cells;
    top = nTop;
    left = nLeft;
    bottom = nBottom;
    right = nRight;
    m_bValid = true;
    return *this;
}

CGXRange& CGXRange::SetRows(ROWCOL nTop, ROWCOL nBottom)
{
    SetCells(nTop, 0, nBottom, 0);
    // Set after SetCells, which makes the kind Cells.
    m_kind = Kind::Rows;
    return *this;
}

CGXRange& CGXRange::SetCols(ROWCOL nLeft, ROWCOL nRight)
{
    SetCells(0, nLeft, 0, nRight);
    m_kind = Kind::Cols;
    return *this;
}

CGXRange& CGXRange::SetTable()
{
    m_kind = Kind::Table;
    m_bValid = true;
    return *this;
}

CGXRange& CGXRange::ExpandRange(ROWCOL nTop, ROWCOL nLeft, ROWCOL nBottom, ROWCOL nRight)
{
    // Rows 3 to 5 expanded with 1, 1, 100, 8 become the cells from row 3, column 1 to row 5,
    // column 8. The valid flag is not touched.
    switch (m_kind) {
    case Kind::Rows:
        left = nLeft;
        right = nRight;
        break;
    case Kind::Cols:
        top = nTop;
        bottom = nBottom;
        break;
    case Kind::Table:
        top = nTop;
        left = nLeft;
        bottom = nBottom;
        right = nRight;
        break;
    case Kind::Cells:
        break;
    }
    m_kind = Kind::Cells;
    return *this;
}

BOOL CGXRange::IsCellInRange(ROWCOL row, ROWCOL col) const
{
    if (!m_bValid)
        return FALSE;
    switch (m_kind) {
    case Kind::Cells:
        // Bounds are inclusive at both ends, so a range with top above bottom in number holds no
        // cell.
        return row >= top && row <= bottom && col >= left && col <= right;
    case Kind::Rows:
        return row >= top && row <= bottom;
    case Kind::Cols:
        return col >= left && col <= right;
    case Kind::Table:
        return TRUE;
    }
    return FALSE;
}
