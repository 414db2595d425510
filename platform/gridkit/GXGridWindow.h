#pragma once
// CGXGridWindow: the toolkit window of a CGXGridView — a wxGrid on the parameter object's table, which it
// never owns. Every key event of its grid windows and the keys that its cell editor hands on become the
// view's key messages (ProcessKeys) before wxGrid sees them; wxGrid's own handling of the kit's keys and of
// mouse selection never runs. The window shows what the parameter object holds (fonts, sizes, frozen rows
// and columns, selection, current cell), and opens, stores and cancels the cell editor for the view.

#include "GXDefs.h"
#include "GXSelectionDrag.h"
#include "platform/framework/Wnd.h"

#include <wx/grid.h>

#include <functional>
#include <optional>

class CGXGridParam;
class CGXGridView;
class CGXRange;
class wxTextCtrl;

class CGXGridWindow : public wxGrid
{
public:
    CGXGridWindow(CGXGridView& view, wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~CGXGridWindow() override;

    // The view is going: from now on the window calls nothing of it.
    void DetachView() { m_pView = nullptr; }

    // Shows the parameter object's table and everything it holds.
    void ShowParam(CGXGridParam& param);
    void ShowCells(const CGXRange& range);
    void ShowColWidths(ROWCOL nFromCol, ROWCOL nToCol);
    void ShowRowHeights(ROWCOL nFromRow, ROWCOL nToRow);
    // As many of the frozen rows and columns as the window can show; the parameter object keeps its count.
    void ShowFrozen();
    void ShowFonts();
    void ShowSelection();
    // Moves the toolkit's cursor to the kit's current cell.
    void ShowCurrentCell();
    // Nothing is drawn while it is locked; unlocking repaints once.
    void LockDrawing(bool bLock);

    // The cell editor of the current cell (which must be (nRow, nCol)).
    void OpenEditor(ROWCOL nRow, ROWCOL nCol, GXEditStart how, UINT nChar);
    // Stores the editor's text into its cell when it was changed (through the view), and closes it.
    void CloseEditor();
    // Closes the editor without storing; false when none was open.
    bool CancelEditor();
    bool IsEditorOpen() const { return IsCellEditControlEnabled(); }
    // The open editor's text control; null while no cell is being edited.
    wxTextCtrl* GetOpenEditorText() const;

    void ScrollToCell(ROWCOL nRow, ROWCOL nCol);
    // The first row and column of the visible scrollable area, counted as the kit counts them (from 1).
    ROWCOL GetTopScrollRow() const;
    ROWCOL GetLeftScrollCol() const;
    // Rows that fit into the scrollable area; at least one.
    ROWCOL GetPageRows() const;

    // A mouse drag of the grid holds the capture (the kit's selection, or wxGrid's resizing of a column).
    bool IsMouseDragging() const;
    void EndMouseDrag();

    wxPen GetDefaultGridLinePen() override;
    wxPen GetRowGridLinePen(int row) override;
    wxPen GetColGridLinePen(int col) override;

protected:
    // Only the kit's current cell is highlighted: none before a cell has been made current.
    void DrawCellHighlight(wxDC& dc, const wxGridCellAttr* attr) override;

private:
    // Rows or columns as the window's sizes are shown for them.
    struct SizeAxis
    {
        ROWCOL count;
        int defaultSize;
        std::function<int(ROWCOL)> sizeOf; // the kit's size, 0 being the header
        std::function<void(int)> setHeader;
        std::function<void(int, int)> setOne; // from 0, as wxGrid counts
        std::function<void(const wxGridSizesInfo&)> setAll;
        std::function<bool()> toolkitHasCustomSizes;
    };

    // What an open editor holds while wxGrid rebuilds the parts of the grid.
    struct EditorState
    {
        wxString text;
        long insertionPoint;
        long selectionFrom, selectionTo;
    };

    CGXGridParam* Param() const;
    // Closes an open editor without storing, and keeps what it holds; nothing when none is open.
    std::optional<EditorState> SetEditorAside();
    // Opens the editor of the current cell again, holding what was kept.
    void ReopenEditor(const EditorState& state);
    // Sizes from nFrom to nTo: one by one for a few, in one call for many.
    void ShowSizes(const SizeAxis& axis, ROWCOL nFrom, ROWCOL nTo);
    wxPen GridLinePen(bool frozenBoundary) const;
    // The mouse handlers go onto every grid window, the paint handler onto every part of the grid, also the
    // frozen ones that FreezeTo makes.
    void BindCellWindows();
    void UnbindCellWindows();
    // Whether a row from top to bottom (from 0) shows in the window.
    bool AnyRowInView(int top, int bottom) const;
    // A point of a grid window in the coordinates of the whole grid's rows and columns.
    wxPoint LogicalPosition(const wxPoint& client, wxGridWindow* window) const;
    // The cell under a point on the screen, kept inside the grid (from 1; 0 when the grid has none).
    void CellAt(const wxPoint& screen, ROWCOL& row, ROWCOL& col) const;
    void BeginDrag(CGXSelectionDrag::Area area, ROWCOL row, ROWCOL col, bool shift, bool control);
    // Stretches the drag's range to the point; past the window's edge the grid scrolls.
    void DragTo(const wxPoint& screen);

    void OnPartPaint(wxPaintEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnEditorKeyDown(wxKeyEvent& event);
    void OnEditorText(wxCommandEvent& event);
    void OnEditorPaste(wxClipboardTextEvent& event);
    void OnEditorCreated(wxGridEditorCreatedEvent& event);
    void OnEditorShown(wxGridEvent& event);
    void OnCellChanging(wxGridEvent& event);
    void OnSelectCell(wxGridEvent& event);
    void OnLabelLeftClick(wxGridEvent& event);
    void OnColSize(wxGridSizeEvent& event);
    void OnColAutoSize(wxGridSizeEvent& event);
    void OnCellMouse(wxMouseEvent& event);
    void OnToolkitCellMouse(wxMouseEvent& event);
    void ForgetToolkitDragWithoutMouse();
    void OnDragMotion(wxMouseEvent& event);
    void OnDragEnd(wxMouseEvent& event);
    void OnDragCaptureLost(wxMouseCaptureLostEvent& event);

    CGXGridView* m_pView;
    CGXSelectionDrag m_drag;
    // The editor control, standing as the sender of the keys it hands on.
    CWnd m_editorWnd;
    wxString m_editorOriginal; // the text the editor opened with
    bool m_bOpeningEditor = false;
    bool m_bEditorTextChanged = false;
    bool m_bMovingCursor = false;
    bool m_bLockedDrawing = false;
    bool m_bRowLabelsRefreshing = false; // a refresh of the row headers waits for its paint
};
