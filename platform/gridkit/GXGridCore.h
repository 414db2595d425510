#pragma once
// CGXGridCore: the grid — every operation on its parameter object, with undo recording, change reporting to
// the document and the kit's own key processing. It works with no window; the grid window derives from it
// and overrides the virtual hooks below to draw, scroll, edit and use the clipboard.

#include "GXGridParam.h"
#include "GXStyle.h"
#include "GXUndoStep.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDocument;
class CObArray;
class CWnd;

class CGXGridCore
{
public:
    CGXGridCore();
    virtual ~CGXGridCore();
    CGXGridCore(const CGXGridCore&) = delete;
    CGXGridCore& operator=(const CGXGridCore&) = delete;

    // Attaches the parameter object. With bMustDelete the grid owns it and deletes it when it is destroyed or
    // another object is attached; without, the grid never deletes it.
    void SetParam(CGXGridParam* pParam, BOOL bMustDelete = TRUE);
    CGXGridParam* GetParam() const { return m_pParam; }

    // The grid's part of the window's initial update: needs the kit's start-up (else CNotSupportedException),
    // makes a parameter object of its own when none is attached, and completes it.
    void OnGridInitialUpdate();

    // Change reporting: while it is on and the grid has its document, every change made through the grid
    // marks the document modified. Off in a new grid.
    void SetDocumentLink(CDocument* pDocument) { m_pDocument = pDocument; }
    CDocument* GetDocumentLink() const { return m_pDocument; }
    void EnableHints(BOOL bEnable = TRUE) { m_bHints = bEnable != FALSE; }
    BOOL IsHintsEnabled() const { return m_bHints; }
    // The window calls this as soon as the text in a cell's editor first changes.
    void OnEditorTextChanged();

    // Sets or clears the update lock of the parameter object (no grid on it draws while it is set); returns
    // the state before. Clearing it repaints nothing itself.
    BOOL LockUpdate(BOOL bLock = TRUE);
    BOOL IsLockUpdate() const;

    // Rows below the header row and columns right of the header column.
    ROWCOL GetRowCount() const;
    ROWCOL GetColCount() const;
    BOOL SetRowCount(ROWCOL nRows, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetColCount(ROWCOL nCols, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);

    // The attributes that the style sets replace those of the base style "Standard".
    BOOL ChangeStandardStyle(const CGXStyle& style, GXModifyType mt = gxOverride, UINT flags = GX_UPDATENOW,
                             GXCmdType ctCmd = gxDo);
    // Cells keep values only: a style that carries more than a value is refused (FALSE). Style type 0 (cell
    // styles) only; no cells array.
    BOOL SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt = gxOverride,
                       int nType = 0, const CObArray* pCellsArray = nullptr, UINT flags = GX_UPDATENOW,
                       GXCmdType ctCmd = gxDo);
    // The same as SetStyleRange with a style that carries the text as its value (value type 0).
    BOOL SetValueRange(const CGXRange& range, const CString& value, GXModifyType mt = gxOverride,
                       int nType = 0, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    BOOL SetValueRange(const CGXRange& range, LPCTSTR value, GXModifyType mt = gxOverride, int nType = 0,
                       UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    // The value stored in the cell, or the one it takes from the base styles (empty unless one carries a
    // value). Valid until the next call.
    const CString& GetValueRowCol(ROWCOL nRow, ROWCOL nCol);

    // Removes the values of the selected cells (header cells excepted); one undo step.
    BOOL ClearCells(const CGXRangeList& ranges, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);
    // The values of the range's cells as clipboard text: tabs between cells, CR LF between rows.
    std::string CopyCellsText(const CGXRange& range) const;
    // Stores clipboard text (rows ended by LF or CR LF, cells split at tabs) from the cell on; what falls
    // outside the grid is left out. One undo step.
    BOOL PasteCellsText(std::string_view text, ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW,
                        GXCmdType ctCmd = gxDo);

    // Gives each column of the range the width its widest text in the range's rows needs, measured with the
    // standard style's font; narrower as well as wider. There are no covered cells.
    BOOL ResizeColWidthsToFit(const CGXRange& range, BOOL bResizeCoveredCells = TRUE,
                              UINT nFlags = GX_UPDATENOW);
    BOOL SetColWidth(ROWCOL nFromCol, ROWCOL nToCol, int nWidth, UINT flags = GX_UPDATENOW,
                     GXCmdType ctCmd = gxDo);
    BOOL SetRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags = GX_UPDATENOW);
    int GetColWidth(ROWCOL nCol) const;
    int GetRowHeight(ROWCOL nRow) const;

    // The counts are kept as given, also above the row or column count.
    BOOL SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows = 0, UINT flags = GX_UPDATENOW,
                       GXCmdType ctCmd = gxDo);
    BOOL SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols = 0, UINT flags = GX_UPDATENOW,
                       GXCmdType ctCmd = gxDo);
    ROWCOL GetFrozenRows() const;
    ROWCOL GetFrozenCols() const;
    ROWCOL GetHeaderRows() const;
    ROWCOL GetHeaderCols() const;

    // Fills the held position of the current cell, also when no cell is current (row 0, column 0 in a grid
    // where none has been); TRUE when one is.
    BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol, BOOL bIgnorePrivate = TRUE) const;
    // Makes the cell current, once the cell being left has given up the current cell. FALSE when it keeps
    // it, or the cell lies outside the grid.
    BOOL SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW);
    // A move of GXDirection by nCell cells (GX_PAGEUP/GX_PAGEDOWN: pages). FALSE only when the current cell
    // could not change; TRUE also when there is no other cell to go to.
    BOOL MoveCurrentCell(int direction, UINT nCell = 1, BOOL bSetEdit = TRUE);

    // nCount empty rows at nRow (1 to the row count + 1); the rows from nRow on move down with their cells.
    // anHeightArray, when given, holds the new rows' heights. Cells and rows arrays are not taken (FALSE).
    BOOL InsertRows(ROWCOL nRow, ROWCOL nCount, int* anHeightArray = nullptr, CObArray* pCellsArray = nullptr,
                    CObArray* pRowsArray = nullptr, ROWCOL nColCount = 0, UINT flags = GX_UPDATENOW,
                    GXCmdType ctCmd = gxDo);
    // Removes the rows nFromRow to nToRow (limited to the row count); the rows below move up with their
    // cells.
    BOOL RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT flags = GX_UPDATENOW, GXCmdType ctCmd = gxDo);

    // Adds a copy of every selected range to the list, in order; with no selection and bCanUseCurrentCell,
    // the current cell when there is one inside the grid. TRUE when the list is then not empty.
    BOOL CopyRangeList(CGXRangeList& list, BOOL bCanUseCurrentCell);
    // Selects the range (added to the selection with bAdd). A range from row 0 becomes whole columns, or the
    // whole table when it starts at column 0 too; a range from column 0 becomes whole rows.
    void SelectRange(const CGXRange& range, BOOL bAdd = FALSE);
    void ClearSelection();

    // Scrolls until the cell is in view. Without a window there is nothing to scroll: TRUE when the cell
    // lies in the grid.
    virtual BOOL ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW,
                                  BOOL bFloatCell = FALSE);
    // The left column of the visible scrollable area; without a window, the first column right of the
    // frozen columns.
    virtual ROWCOL GetLeftCol() const;
    // The top row of the visible scrollable area; without a window, the first row below the frozen rows.
    virtual ROWCOL GetTopRow() const;

    // The kit's key processing of WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP and WM_SYSCHAR
    // (key: virtual key, or character). Modifiers are read with GetKeyState. TRUE when the message was used.
    virtual BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt = 1, UINT flags = 0);

    // Take back the latest recorded step, or carry out again the latest step taken back.
    BOOL Undo();
    BOOL Redo();
    BOOL CanUndo() const;
    BOOL CanRedo() const;

protected:
    // Hooks for the grid window; the defaults are what a grid without a window does.

    // The current cell (row, col) is to be given up: store the open editor's changed text into it
    // (SetValueRange) and close the editor. FALSE keeps the current cell where it is.
    virtual BOOL OnLeaveCurrentCell(ROWCOL nRow, ROWCOL nCol);
    // Another cell has become current (it is scrolled into view next).
    virtual void OnCurrentCellChanged(ROWCOL nRow, ROWCOL nCol, BOOL bSetEdit);
    // Cells changed their values; not called while the update lock is set.
    virtual void OnCellsChanged(const CGXRange& range, UINT flags);
    virtual void OnColWidthsChanged(ROWCOL nFromCol, ROWCOL nToCol, UINT flags);
    virtual void OnRowHeightsChanged(ROWCOL nFromRow, ROWCOL nToRow, UINT flags);
    virtual void OnFrozenChanged(UINT flags);
    virtual void OnBaseStylesChanged(UINT flags);
    // The grid changed the selection itself (rows inserted or removed).
    virtual void OnSelectionChanged();
    // Rows or columns came or went; the table has told the window already.
    virtual void OnRowColCountChanged();
    virtual void OnUpdateLockChanged(BOOL bLocked);
    // A key asks for the current cell's editor.
    virtual void StartEditing(ROWCOL nRow, ROWCOL nCol, GXEditStart how, UINT nChar);
    // Escape: cancel the open edit; FALSE when none was open.
    virtual BOOL CancelEditing();
    // Rows in a page for Page Up and Page Down; one without a window.
    virtual ROWCOL GetPageRowCount() const;
    // Shift+Delete and Shift+Insert.
    virtual BOOL CutToClipboard();
    virtual BOOL PasteFromClipboard();
    // While a mouse drag holds the capture, every key is consumed and Escape ends the drag.
    virtual BOOL IsMouseCaptured() const;
    virtual void CancelMouseCapture();

private:
    friend class CGXUndoStep; // carries out a recorded cell value through the store below

    // A block of cells written at once: the block's values, or (no block) the cells' values removed.
    struct CellBlock
    {
        ROWCOL top, left, rows, cols;
        std::shared_ptr<const CGXCellStore> values;
    };

    BOOL IsReady() const;
    // The range's cells inside the grid; whole rows, columns and table start at firstRow and firstCol.
    // FALSE when none is inside.
    BOOL ClipToGrid(const CGXRange& range, ROWCOL firstRow, ROWCOL firstCol, CGXRange& cells) const;
    bool WantsUndo(GXCmdType ctCmd) const;
    void Record(CGXUndoStep::Action action, std::size_t bytes, GXCmdType ctCmd);
    // The step, or what its constructor takes to build it in place in its list.
    template <class... Step>
    void Record(GXCmdType ctCmd, Step&&... step)
    {
        switch (ctCmd) {
        case gxDo:
            m_pParam->AddUndoStep(std::forward<Step>(step)...);
            m_pParam->ClearRedo();
            break;
        case gxUndo:
            m_pParam->AddRedoStep(std::forward<Step>(step)...);
            break;
        case gxRedo:
            m_pParam->AddUndoStep(std::forward<Step>(step)...);
            break;
        }
    }
    void ReportChange();
    void CellsChanged(const CGXRange& cells, UINT flags);

    BOOL StoreValueRange(const CGXRange& range, std::string_view value, UINT flags, GXCmdType ctCmd);
    void WriteCellBlocks(const std::vector<CellBlock>& blocks, UINT flags, GXCmdType ctCmd);
    void InsertRowsWithContent(ROWCOL nRow, const CGXCellStore& content, const std::vector<int>& heights,
                               UINT flags, GXCmdType ctCmd);
    void RestoreCols(ROWCOL nCols, const CGXCellStore& content, const std::vector<int>& widths, UINT flags,
                     GXCmdType ctCmd);
    void SetColWidths(ROWCOL nFromCol, const std::vector<int>& widths, UINT flags, GXCmdType ctCmd);
    // Keep the current cell with its row, and drop the selection.
    void RowsInserted(ROWCOL nRow, ROWCOL nCount);
    void RowsRemoved(ROWCOL nFromRow, ROWCOL nToRow);
    void ClampCurrentCell();
    void DropSelection();
    BOOL ChangeCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags, BOOL bSetEdit);
    BOOL ProcessKeyDown(UINT nKey, bool shift, bool control);
    void StartEditingCurrentCell(GXEditStart how, UINT nChar);

    CGXGridParam* m_pParam = nullptr;
    std::unique_ptr<CGXGridParam> m_pOwnedParam;
    CDocument* m_pDocument = nullptr;
    bool m_bHints = false;
    CString m_strValue;
};
