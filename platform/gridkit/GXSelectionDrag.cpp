/*
 * Begin records the pressed cell, the anchor and the earlier ranges to keep; DragTo moves the
 * pressed cell, and both end in Select, which rebuilds the grid's whole selection from the kept
 * ranges plus the one spanned between anchor and pointer. Nothing is updated in place, so a drag
 * can shrink its range as well as grow it. DragTo does nothing until Begin has run on a grid with
 * parameters, or after End.
 */
#include "GXSelectionDrag.h"

#include "GXGridCore.h"

#include <algorithm>

void CGXSelectionDrag::Begin(CGXGridCore& grid, Area area, ROWCOL row, ROWCOL col, bool shift, bool control)
{
    const CGXGridParam* param = grid.GetParam();
    if (param == nullptr)
        return;
    m_bActive = true;
    m_area = area;
    m_row = row;
    m_col = col;

    ROWCOL currentRow, currentCol;
    const bool current = grid.GetCurrentCell(currentRow, currentCol) != FALSE;
    const CGXRangeList& selection = *param->GetRangeList();
    const bool stretch = shift && current && area != Area::Corner;
    // The ranges are copied because Select clears the grid's own list before adding them back.
    m_kept.RemoveAll();
    if (control || stretch) {
        for (const CGXRange& range : selection)
            m_kept.AddTail(range);
    }
    // With Ctrl as well as Shift, every earlier range stays and the stretched one is added.
    if (stretch && !control && !m_kept.IsEmpty()) {
        // Shift makes the last range again, from the current cell.
        CGXRangeList others;
        POSITION position = m_kept.GetHeadPosition();
        for (int i = 0; i + 1 < m_kept.GetCount(); ++i)
            others.AddTail(*m_kept.GetNext(position));
        m_kept = others;
    }

    m_anchorRow = stretch ? currentRow : row;
    m_anchorCol = stretch ? currentCol : col;
    // Left false only for a plain press on a cell, where Select then just clears the selection.
    m_bRange = area != Area::Cell || stretch || control;
    if (!stretch && area != Area::Corner) {
        // The current cell follows the press: into the pressed row or column, keeping the other coordinate
        // (or the first one in view when no cell is current).
        const ROWCOL toRow = area == Area::ColHeader ? (current ? currentRow : grid.GetTopRow()) : row;
        const ROWCOL toCol = area == Area::RowHeader ? (current ? currentCol : grid.GetLeftCol()) : col;
        grid.SetCurrentCell(toRow, toCol);
    }
    Select(grid);
}

bool CGXSelectionDrag::DragTo(CGXGridCore& grid, ROWCOL row, ROWCOL col)
{
    if (!m_bActive || m_area == Area::Corner || (row == m_row && col == m_col))
        return false;
    m_row = row;
    m_col = col;
    if (m_area == Area::Cell && !m_bRange) {
        if (row == m_anchorRow && col == m_anchorCol)
            return false;
        // It stays set for the rest of the drag, so returning to the pressed cell leaves a range
        // of that one cell.
        m_bRange = true;
    }
    Select(grid);
    return true;
}

CGXRange CGXSelectionDrag::MadeRange() const
{
    // The drag may run in any direction: anchor (5, 1) and pointer (2, 3) give rows 2 to 5 and
    // columns 1 to 3.
    const ROWCOL top = std::min(m_anchorRow, m_row), bottom = std::max(m_anchorRow, m_row);
    const ROWCOL left = std::min(m_anchorCol, m_col), right = std::max(m_anchorCol, m_col);
    switch (m_area) {
    case Area::RowHeader:
        return CGXRange().SetRows(top, bottom);
    case Area::ColHeader:
        return CGXRange().SetCols(left, right);
    case Area::Corner:
        return CGXRange().SetTable();
    case Area::Cell:
        break;
    }
    return CGXRange(top, left, bottom, right);
}

void CGXSelectionDrag::Select(CGXGridCore& grid) const
{
    grid.ClearSelection();
    for (const CGXRange& range : m_kept)
        grid.SelectRange(range, TRUE);
    if (m_bRange)
        grid.SelectRange(MadeRange(), TRUE);
}
