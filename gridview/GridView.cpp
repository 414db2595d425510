/*
 * Fills a grid from a document's tab-separated lines and turns the cells back into lines. Loading
 * makes the grid one row and one column larger than the data, and copying back leaves those two
 * out, so both sides must keep to the same margin. Row numbers are plain cell values in column 0,
 * which is why the insert and delete commands write them again afterwards. Commands arrive through
 * the message map, Tab and Enter through ProcessKeys.
 */
#include "GridView.h"

#include "FrozenCellsDlg.h"
#include "app/AppStatusBar.h"
#include "document/Doc.h"
#include "platform/framework/KeyState.h"
#include "platform/framework/StringList.h"
#include "platform/gridkit/GXFont.h"
#include "platform/gridkit/GXRange.h"
#include "platform/gridkit/GXRangeList.h"
#include "platform/gridkit/GXStyle.h"
#include "resources/Resource.h"

IMPLEMENT_DYNCREATE(CGridView, CGXGridView)

BEGIN_MESSAGE_MAP(CGridView, CGXGridView)
    ON_COMMAND(ID_FROZEN_ROWS_DECREASE, OnFrozenRowsDecrease)
    ON_COMMAND(ID_FROZEN_ROWS_INCREASE, OnFrozenRowsIncrease)
    ON_COMMAND(ID_VIEW_FROZEN_CELLS, OnSetFrozenCells)
    ON_COMMAND(ID_FROZEN_COLS_DECREASE, OnFrozenColsDecrease)
    ON_COMMAND(ID_FROZEN_COLS_INCREASE, OnFrozenColsIncrease)
    ON_WM_SIZE()
    ON_COMMAND(ID_EDIT_DELETE_ROW, OnDeleteRow)
    ON_COMMAND(ID_EDIT_INSERT_ROW, OnInsertRow)
END_MESSAGE_MAP()

CGridView::CGridView() = default;

CGridView::~CGridView() = default;

void CGridView::OnInitialUpdate()
{
    auto* pDoc = static_cast<CDoc*>(GetDocument());
    // An object the document already has is reused; replacing it would leave the old one without
    // an owner.
    if (pDoc->m_pParam == nullptr)
        pDoc->m_pParam = new CGXGridParam; // owned by the document from here on
    // Attached before the base update, so that the base completes the document's object instead of
    // making one of its own.
    SetParam(pDoc->m_pParam, FALSE);
    CGXGridView::OnInitialUpdate();
    LoadLinesToGrid(&pDoc->m_lines);
    InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
    // Last: nothing above may mark the document modified.
    EnableHints(TRUE);
}

int CGridView::CountMaxFields(const CStringList* pLines, char separator)
{
    int nMax = 0;
    for (POSITION pos = pLines->GetHeadPosition(); pos;) {
        const CString line = pLines->GetNext(pos);
        // A line has one field before its first separator, so an empty line counts 1. With tabs,
        // "a\tb\t" counts 3, the last field being empty.
        int nCount = 1;
        for (int i = line.Find(separator, 0); i >= 0; i = line.Find(separator, i + 1))
            ++nCount;
        if (nCount > nMax)
            nMax = nCount;
    }
    return nMax;
}

void CGridView::LoadLinesToGrid(const CStringList* pLines)
{
    // Undo recording and redrawing stay off for the whole fill and come back on at the end. A
    // return added in between would leave both off.
    GetParam()->EnableUndo(FALSE);
    LockUpdate(TRUE);

    const int nLines = pLines->GetCount();
    const int nFields = CountMaxFields(pLines, '\t');
    // Three lines with at most 4 fields give 4 rows and 5 columns. An empty list still gives 1 row
    // and 1 column.
    SetRowCount(static_cast<ROWCOL>(nLines + 1), GX_UPDATENOW);
    SetColCount(static_cast<ROWCOL>(nFields + 1), GX_UPDATENOW);

    {
        CGXFont font;
        font.SetFaceName("Tahoma");
        font.SetSize(8);
        CGXStyle style;
        style.SetFont(font, gxOverride);
        ChangeStandardStyle(style, gxOverride, GX_UPDATENOW, gxDo);
    }

    ROWCOL nRow = 1;
    CString number;
    CString progress;
    for (POSITION pos = pLines->GetHeadPosition(); pos;) {
        const CString line = pLines->GetNext(pos);

        number.Format("%d", static_cast<int>(nRow));
        SetValueRange(CGXRange(nRow, 0), number, gxOverride, 0, GX_UPDATENOW, gxDo);

        ROWCOL nCol = 1;
        int start = 0;
        // Each tab closes one field; the text after the last tab is written below the loop.
        // "a\t\tb" moves start through 0, 2 and 3 and gives the cells a, empty and b.
        for (int tab = line.Find('\t', start); tab >= 0; tab = line.Find('\t', start)) {
            SetValueRange(CGXRange(nRow, nCol++), line.Mid(start, tab - start), gxOverride, 0, GX_UPDATENOW, gxDo);
            start = tab + 1;
        }
        SetValueRange(CGXRange(nRow, nCol), line.Mid(start, line.GetLength() - start), gxOverride, 0,
                      GX_UPDATENOW, gxDo);

        ++nRow;
        progress.Format("Reading line %d/%d", static_cast<int>(nRow), nLines + 1);
        g_wndStatusBar.SetPaneText(0, progress, TRUE);
    }

    g_wndStatusBar.SetPaneText(0, "Adjusting column sizes...", TRUE);
    // Done once the cells are filled, since the widths follow from their text. The range starts at
    // 0, so the headers count too.
    ResizeColWidthsToFit(CGXRange(0, 0, static_cast<ROWCOL>(nLines + 1), static_cast<ROWCOL>(nFields + 1)), TRUE,
                         GX_UPDATENOW);
    SetFrozenRows(1, 0, GX_UPDATENOW, gxDo);
    SetFrozenCols(0, 0, GX_UPDATENOW, gxDo);

    LockUpdate(FALSE);
    GetParam()->EnableUndo(TRUE);
    g_wndStatusBar.SetPaneText(0, "Ready", TRUE);
}

// The columns are those of the whole grid, so short lines come back padded: with 3 data columns,
// "a" becomes "a", two tabs and the line feed. A grid with only the spare row leaves the list
// empty.
void CGridView::CopyGridToLines(CStringList* pLines)
{
    pLines->RemoveAll();
    const int nCols = static_cast<int>(GetColCount());
    const int nRows = static_cast<int>(GetRowCount());
    if (nRows <= 1)
        return;
    CString line;
    for (int r = 1; r <= nRows - 1; ++r) {
        line.Empty();
        for (int j = 1; j <= nCols - 1; ++j) {
            if (j > 1)
                line += '\t';
            line += GetValueRowCol(static_cast<ROWCOL>(r), static_cast<ROWCOL>(j));
        }
        line += '\n';
        pLines->AddTail(line);
    }
}

// Takes over only the key-down of Tab and Enter and leaves the rest to the base class. Both keys
// are reported as handled even when the current cell can't move, as with Enter in the last row.
BOOL CGridView::ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags)
{
    // The high bit of GetKeyState is set while the key is down.
    const bool bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if (nMessage != WM_KEYDOWN || (nChar != VK_TAB && nChar != VK_RETURN))
        return CGXGridView::ProcessKeys(pSender, nMessage, nChar, nRepCnt, flags);

    // The position is taken once; the counts are read afresh, since Tab can append a row.
    ROWCOL nRow = 0;
    ROWCOL nCol = 0;
    GetCurrentCell(nRow, nCol, FALSE);

    if (nChar == VK_RETURN) {
        if (nRow < GetRowCount())
            MoveCurrentCell(GX_DOWN, 1, TRUE);
    } else if (!bShift) {
        if (nCol < GetColCount()) {
            MoveCurrentCell(GX_RIGHT, 1, TRUE);
        } else if (nRow < GetRowCount()) {
            // The row changes only if the move to the first column succeeded, so a refused move
            // doesn't carry on into the next row.
            if (MoveCurrentCell(GX_FIRSTCOL, 1, TRUE))
                MoveCurrentCell(GX_DOWN, 1, TRUE);
        } else {
            // At the last cell the row is added first, to give the move down somewhere to go.
            SetRowCount(GetRowCount() + 1, GX_UPDATENOW);
            if (MoveCurrentCell(GX_FIRSTCOL, 1, TRUE))
                MoveCurrentCell(GX_DOWN, 1, TRUE);
        }
    } else {
        // Shift+Tab runs the same path backwards, and from the first cell it wraps round to the
        // last cell of the grid.
        if (nCol > 1) {
            MoveCurrentCell(GX_LEFT, 1, TRUE);
        } else if (nRow > 1) {
            if (MoveCurrentCell(GX_LASTCOL, 1, TRUE))
                MoveCurrentCell(GX_UP, 1, TRUE);
        } else {
            MoveCurrentCell(GX_LASTCELL, 1, TRUE);
        }
    }
    return TRUE;
}

// Works only on a single selected range that touches column 0, the row headers. A selection of
// inner cells, or of several ranges, deletes nothing.
void CGridView::OnDeleteRow()
{
    const CGXRangeList* pSelList = GetParam()->GetRangeList();
    if (!pSelList->IsAnyCellFromCol(0))
        return;
    if (pSelList->GetCount() != 1)
        return;
    // Expanded on a copy, so the grid's own selection list stays as it is. A range without row
    // bounds, such as the whole table, gets rows 1 to GetRowCount(), which spares the header row.
    CGXRange range(*pSelList->GetHead());
    range.ExpandRange(1, 0, GetRowCount(), 0);
    RemoveRows(range.top, range.bottom, GX_UPDATENOW, gxDo);
    NumberRowHeaders();
}

void CGridView::OnInsertRow()
{
    CGXRangeList selList;
    // The new row goes above the top of the first range, or after the last row when there is no
    // range.
    ROWCOL nRow = CopyRangeList(selList, TRUE) ? selList.GetHead()->top : GetRowCount() + 1;
    // A top of 0 would put the new row above the headers.
    if (nRow < 1)
        nRow = 1;
    InsertRows(nRow, 1, nullptr, nullptr, nullptr, 0, GX_UPDATENOW, gxDo);
    // The row that stood at nRow, the first selected one, stays in view; the view scrolls vertically only.
    ScrollCellInView(nRow + 1, GetLeftCol(), GX_UPDATENOW, FALSE);
    NumberRowHeaders();
}

// Numbers everything again from 1, so callers needn't say which rows moved. With 4 rows, headers 1
// to 3 are written.
void CGridView::NumberRowHeaders()
{
    const int nRows = static_cast<int>(GetRowCount());
    if (nRows <= 1)
        return;
    CString number;
    for (int r = 1; r <= nRows - 1; ++r) {
        number.Format("%d", r);
        SetValueRange(CGXRange(static_cast<ROWCOL>(r), 0), number, gxOverride, 0, GX_UPDATENOW, gxDo);
    }
}

void CGridView::OnFrozenRowsDecrease()
{
    const int nFrozen = static_cast<int>(GetFrozenRows());
    // Stops at 0, so the count passed on is never negative.
    if (nFrozen <= 0)
        return;
    SetFrozenRows(static_cast<ROWCOL>(nFrozen - 1), 0, GX_UPDATENOW, gxDo);
}

void CGridView::OnFrozenRowsIncrease()
{
    const int nRows = static_cast<int>(GetRowCount());
    const int nFrozen = static_cast<int>(GetFrozenRows()) + 1;
    // All rows may be frozen, but no more: with 5 rows, a fifth can be added and a sixth can't.
    if (nFrozen > nRows)
        return;
    SetFrozenRows(static_cast<ROWCOL>(nFrozen), 0, GX_UPDATENOW, gxDo);
}

void CGridView::OnFrozenColsDecrease()
{
    const int nFrozen = static_cast<int>(GetFrozenCols());
    if (nFrozen <= 0)
        return;
    SetFrozenCols(static_cast<ROWCOL>(nFrozen - 1), 0, GX_UPDATENOW, gxDo);
}

void CGridView::OnFrozenColsIncrease()
{
    const int nCols = static_cast<int>(GetColCount());
    const int nFrozen = static_cast<int>(GetFrozenCols()) + 1;
    if (nFrozen > nCols)
        return;
    SetFrozenCols(static_cast<ROWCOL>(nFrozen), 0, GX_UPDATENOW, gxDo);
}

void CGridView::OnSetFrozenCells()
{
    CFrozenCellsDlg dlg(nullptr);
    // Set before DoModal, which shows these counts when the dialog opens. Cancel leaves the grid
    // untouched.
    dlg.m_nFrozenCols = static_cast<int>(GetFrozenCols());
    dlg.m_nFrozenRows = static_cast<int>(GetFrozenRows());
    if (dlg.DoModal() != IDOK)
        return;
    // Columns first, each with its own redraw; both are set even when unchanged.
    SetFrozenCols(static_cast<ROWCOL>(dlg.m_nFrozenCols), 0, GX_UPDATENOW, gxDo);
    SetFrozenRows(static_cast<ROWCOL>(dlg.m_nFrozenRows), 0, GX_UPDATENOW, gxDo);
}
