#pragma once
// CGXSelectionDrag: the selection that a press of the mouse button and a drag make. A press on a cell makes
// the cell current; dragging from it makes a block of cells. A press on a row header selects whole rows, on
// a column header whole columns, on the corner the whole table, and the drag stretches them. With Ctrl the
// ranges made before stay and one is added (a cell pressed with Ctrl is a range at once); with Shift the
// last range is made again from the current cell to the pressed one. Ranges stay in the order made.

#include "GXRangeList.h"

class CGXGridCore;

class CGXSelectionDrag
{
public:
    enum class Area
    {
        Cell,
        RowHeader,
        ColHeader,
        Corner
    };

    // row and col name the pressed cell (a row header: col 0; a column header: row 0; the corner: both 0).
    void Begin(CGXGridCore& grid, Area area, ROWCOL row, ROWCOL col, bool shift, bool control);
    // The pointer is over that cell now (the caller keeps it inside the grid); true when the selection
    // changed.
    bool DragTo(CGXGridCore& grid, ROWCOL row, ROWCOL col);
    void End() { m_bActive = false; }
    bool IsActive() const { return m_bActive; }
    Area GetArea() const { return m_area; }

private:
    CGXRange MadeRange() const;
    void Select(CGXGridCore& grid) const;

    bool m_bActive = false;
    Area m_area = Area::Cell;
    ROWCOL m_anchorRow = 0, m_anchorCol = 0;
    ROWCOL m_row = 0, m_col = 0;
    bool m_bRange = false; // a plain press on a cell makes no range until the drag leaves the cell
    CGXRangeList m_kept;
};
