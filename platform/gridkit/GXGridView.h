#pragma once
// CGXGridView: the grid kit's view — a view of the framework that is at once a grid (CGXGridCore). Its
// window is a wxGrid (CGXGridWindow) that shows the parameter object's table; the view fills in the core's
// hooks with that window (drawing, editing in place, scrolling, the mouse's selection) and handles the Edit
// commands Cut, Copy and Paste through the clipboard.

#include "GXGridCore.h"
#include "platform/framework/View.h"

class CCmdUI;
class CGXGridWindow;

class CGXGridView : public CView, public CGXGridCore
{
    DECLARE_DYNAMIC(CGXGridView)

public:
    // No parameter object, no document link, change reporting off.
    CGXGridView();
    // Destroys the grid part (its window too, if it is still there); an attached parameter object that the
    // grid does not own stays.
    ~CGXGridView() override;

    // The base initial update: links the grid to this window and to the view's document, completes the
    // attached parameter object (or makes one of its own when none is attached; CNotSupportedException
    // without GXInit), reads the profile sections "Grid" and "Styles" and shows the table in the window.
    // Reports nothing to the document.
    void OnInitialUpdate() override;

    BOOL ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT flags = GX_UPDATENOW,
                          BOOL bFloatCell = FALSE) override;
    ROWCOL GetLeftCol() const override;
    ROWCOL GetTopRow() const override;

    // The grid's window; null before Create and once the window is gone.
    CGXGridWindow* GetGridWnd() const { return m_pGridWnd; }

protected:
    HWND CreateToolkitWindow(HWND parent, UINT nID, const RECT& rect, DWORD dwStyle) override;

    // The window's size changed: the frozen rows and columns that fit are shown again.
    void OnSize(UINT nType, int cx, int cy);

    // The selection's first range, or the current cell: its text onto the clipboard; Cut then clears the
    // selected cells (or the current cell). Paste writes the clipboard's text from the top left cell of the
    // first range, or from the current cell, as one undo step.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    // Cut and Copy while there is a selection or a current cell; Paste while the clipboard holds text.
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);

    // The core's hooks, filled in with the window.
    BOOL OnLeaveCurrentCell(ROWCOL nRow, ROWCOL nCol) override;
    void OnCurrentCellChanged(ROWCOL nRow, ROWCOL nCol, BOOL bSetEdit) override;
    void OnCellsChanged(const CGXRange& range, UINT flags) override;
    void OnColWidthsChanged(ROWCOL nFromCol, ROWCOL nToCol, UINT flags) override;
    void OnRowHeightsChanged(ROWCOL nFromRow, ROWCOL nToRow, UINT flags) override;
    void OnFrozenChanged(UINT flags) override;
    void OnBaseStylesChanged(UINT flags) override;
    void OnSelectionChanged() override;
    void OnUpdateLockChanged(BOOL bLocked) override;
    void OnRowColCountChanged() override;
    void StartEditing(ROWCOL nRow, ROWCOL nCol, GXEditStart how, UINT nChar) override;
    BOOL CancelEditing() override;
    ROWCOL GetPageRowCount() const override;
    BOOL CutToClipboard() override;
    BOOL PasteFromClipboard() override;
    BOOL IsMouseCaptured() const override;
    void CancelMouseCapture() override;

    DECLARE_MESSAGE_MAP()

private:
    friend class CGXGridWindow;

    // The ranges that Cut and Copy take: the selection, or the current cell alone.
    BOOL GetClipboardRanges(CGXRangeList& ranges);
    BOOL CopyToClipboard();
    // Reads the profile sections "Grid" and "Styles" (reading creates them); the values go into the parts
    // of the parameter object that its completion has just made.
    void ReadProfile(BOOL bApply);

    CGXGridWindow* m_pGridWnd = nullptr; // owned by the toolkit, like every window
};
