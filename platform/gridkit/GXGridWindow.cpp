#include "GXGridWindow.h"

#include "GXCellRenderer.h"
#include "GXClipboard.h"
#include "GXGridParam.h"
#include "GXGridView.h"
#include "GXKeyMessage.h"
#include "platform/framework/TextCodec.h"

#include <wx/dcclient.h>
#include <wx/pen.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {
// Beyond this many rows or columns at once, sizes are handed to wxGrid in one call.
constexpr ROWCOL kSizesOneByOne = 64;

const wxColour kGridLineColour(192, 192, 192);
const wxColour kFrozenBoundaryColour(0, 0, 0);

wxPenStyle ToolkitPenStyle(UINT style)
{
    switch (style) {
    case PS_DOT:
        return wxPENSTYLE_DOT;
    case PS_DASH:
        return wxPENSTYLE_SHORT_DASH;
    case PS_DASHDOT:
    case PS_DASHDOTDOT:
        return wxPENSTYLE_DOT_DASH;
    case PS_NULL:
        return wxPENSTYLE_TRANSPARENT;
    default:
        return wxPENSTYLE_SOLID;
    }
}

// A key-down that wxGrid may have: one that types a character, or a modifier alone. Every other key
// (moving, editing, selecting) is the kit's, and wxGrid would act on it by itself.
bool PassesToToolkit(const wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
        return true;
    default:
        break;
    }
    const wxChar ch = event.GetUnicodeKey();
    return !event.ControlDown() && ch != WXK_NONE && ch > 0x20 && ch != 0x7F;
}

int ToolkitIndex(ROWCOL n)
{
    return static_cast<int>(n) - 1;
}
} // namespace

CGXGridWindow::CGXGridWindow(CGXGridView& view, wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxGrid(parent, wxID_ANY, pos, size, wxWANTS_CHARS | wxBORDER_NONE), m_pView(&view)
{
    DisableDragRowSize();
    DisableDragGridSize();
    DisableDragColMove();
    EnableDragColSize();
    SetColMinimalAcceptableWidth(0);
    SetDefaultCellOverflow(false); // overflowing text would be measured cell by cell
    SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetDefaultRenderer(new CGXCellRenderer); // the grid owns it
    SetGridFrozenBorderPenWidth(0); // the boundary is the grid line after the last frozen row or column

    Bind(wxEVT_KEY_DOWN, &CGXGridWindow::OnKey, this);
    Bind(wxEVT_KEY_UP, &CGXGridWindow::OnKey, this);
    Bind(wxEVT_CHAR, &CGXGridWindow::OnKey, this);
    Bind(wxEVT_GRID_EDITOR_CREATED, &CGXGridWindow::OnEditorCreated, this);
    Bind(wxEVT_GRID_EDITOR_SHOWN, &CGXGridWindow::OnEditorShown, this);
    Bind(wxEVT_GRID_CELL_CHANGING, &CGXGridWindow::OnCellChanging, this);
    Bind(wxEVT_GRID_SELECT_CELL, &CGXGridWindow::OnSelectCell, this);
    Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CGXGridWindow::OnLabelLeftClick, this);
    Bind(wxEVT_GRID_COL_SIZE, &CGXGridWindow::OnColSize, this);
    Bind(wxEVT_GRID_COL_AUTO_SIZE, &CGXGridWindow::OnColAutoSize, this);
    Bind(wxEVT_MOTION, &CGXGridWindow::OnDragMotion, this);
    Bind(wxEVT_LEFT_UP, &CGXGridWindow::OnDragEnd, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGXGridWindow::OnDragCaptureLost, this);
    BindCellWindows();
}

CGXGridWindow::~CGXGridWindow()
{
    // wxGrid's destruction still sends events: none may reach this object's handlers any more.
    Unbind(wxEVT_KEY_DOWN, &CGXGridWindow::OnKey, this);
    Unbind(wxEVT_KEY_UP, &CGXGridWindow::OnKey, this);
    Unbind(wxEVT_CHAR, &CGXGridWindow::OnKey, this);
    Unbind(wxEVT_GRID_EDITOR_CREATED, &CGXGridWindow::OnEditorCreated, this);
    Unbind(wxEVT_GRID_EDITOR_SHOWN, &CGXGridWindow::OnEditorShown, this);
    Unbind(wxEVT_GRID_CELL_CHANGING, &CGXGridWindow::OnCellChanging, this);
    Unbind(wxEVT_GRID_SELECT_CELL, &CGXGridWindow::OnSelectCell, this);
    Unbind(wxEVT_GRID_LABEL_LEFT_CLICK, &CGXGridWindow::OnLabelLeftClick, this);
    Unbind(wxEVT_GRID_COL_SIZE, &CGXGridWindow::OnColSize, this);
    Unbind(wxEVT_GRID_COL_AUTO_SIZE, &CGXGridWindow::OnColAutoSize, this);
    Unbind(wxEVT_MOTION, &CGXGridWindow::OnDragMotion, this);
    Unbind(wxEVT_LEFT_UP, &CGXGridWindow::OnDragEnd, this);
    Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CGXGridWindow::OnDragCaptureLost, this);
    UnbindCellWindows();
    if (wxWindow* control = m_editorWnd.GetSafeHwnd()) {
        control->Unbind(wxEVT_KEY_DOWN, &CGXGridWindow::OnEditorKeyDown, this);
        control->Unbind(wxEVT_TEXT, &CGXGridWindow::OnEditorText, this);
        control->Unbind(wxEVT_TEXT_PASTE, &CGXGridWindow::OnEditorPaste, this);
        m_editorWnd.Detach();
    }
    if (HasCapture())
        ReleaseMouse();
    if (m_pView)
        m_pView->m_pGridWnd = nullptr;
    // The table belongs to the parameter object, which outlives this window.
    SetTable(nullptr, false);
}

CGXGridParam* CGXGridWindow::Param() const
{
    return m_pView ? m_pView->GetParam() : nullptr;
}

// Showing the parameter object

void CGXGridWindow::ShowParam(CGXGridParam& param)
{
    SetTable(param.GetTable(), false, wxGridSelectCells);
    const CGXDisplayProperties& properties = *param.GetProperties();
    SetDefaultRowSize(properties.GetDefaultRowHeight(), true);
    SetDefaultColSize(properties.GetDefaultColWidth(), true);
    ShowFonts();
    ShowColWidths(0, param.GetColCount());
    ShowRowHeights(0, param.GetRowCount());
    if (param.IsLockUpdate())
        LockDrawing(true);
    ShowFrozen();
    ShowSelection();
    ShowCurrentCell();
}

void CGXGridWindow::ShowCells(const CGXRange& range)
{
    const int rows = GetNumberRows(), cols = GetNumberCols();
    if (!range.IsValid())
        return;
    CGXRange cells = range;
    cells.ExpandRange(0, 0, static_cast<ROWCOL>(rows), static_cast<ROWCOL>(cols));
    const int top = std::max(ToolkitIndex(cells.top), 0), left = std::max(ToolkitIndex(cells.left), 0);
    const int bottom = std::min(ToolkitIndex(cells.bottom), rows - 1);
    const int right = std::min(ToolkitIndex(cells.right), cols - 1);
    if (cells.top == 0) {
        m_colLabelWin->Refresh();
        if (m_colFrozenLabelWin)
            m_colFrozenLabelWin->Refresh();
    }
    // Row headers change one by one when rows are numbered: only those in view cost a repaint, and once
    // the headers wait for a repaint of their own, the next changes are drawn by it.
    if (cells.left == 0 && top <= bottom && !m_bRowLabelsRefreshing && AnyRowInView(top, bottom)) {
        GetGridRowLabelWindow()->Refresh();
        if (m_rowFrozenLabelWin) // a window class of wxGrid's own, as its accessors cast it
            reinterpret_cast<wxWindow*>(m_rowFrozenLabelWin)->Refresh();
        m_bRowLabelsRefreshing = true;
    }
    if (cells.right > 0 && cells.bottom > 0 && top <= bottom && left <= right)
        RefreshBlock(top, left, bottom, right);
}

bool CGXGridWindow::AnyRowInView(int top, int bottom) const
{
    if (top < GetNumberFrozenRows())
        return true;
    const int first = LogicalPosition(wxPoint(0, 0), m_gridWin).y;
    const int last = first + GetGridWindow()->GetClientSize().y;
    return YToRow(first, true) <= bottom && YToRow(last, true) >= top;
}

void CGXGridWindow::ShowColWidths(ROWCOL nFromCol, ROWCOL nToCol)
{
    CGXGridParam* param = Param();
    if (param == nullptr)
        return;
    ShowSizes({param->GetColCount(), param->GetProperties()->GetDefaultColWidth(),
               [param](ROWCOL col) { return param->GetColWidth(col); },
               [this](int width) { SetRowLabelSize(width); },
               [this](int col, int width) { SetColSize(col, width); },
               [this](const wxGridSizesInfo& sizes) { SetColSizes(sizes); },
               [this] { return !GetColSizes().m_customSizes.empty(); }},
              nFromCol, nToCol);
}

void CGXGridWindow::ShowRowHeights(ROWCOL nFromRow, ROWCOL nToRow)
{
    CGXGridParam* param = Param();
    if (param == nullptr)
        return;
    ShowSizes({param->GetRowCount(), param->GetProperties()->GetDefaultRowHeight(),
               [param](ROWCOL row) { return param->GetRowHeight(row); },
               [this](int height) { SetColLabelSize(height); },
               [this](int row, int height) { SetRowSize(row, height); },
               [this](const wxGridSizesInfo& sizes) { SetRowSizes(sizes); },
               [this] { return !GetRowSizes().m_customSizes.empty(); }},
              nFromRow, nToRow);
}

void CGXGridWindow::ShowSizes(const SizeAxis& axis, ROWCOL nFrom, ROWCOL nTo)
{
    nTo = std::min(nTo, axis.count);
    if (nFrom == 0) {
        axis.setHeader(axis.sizeOf(0));
        nFrom = 1;
    }
    if (nFrom > nTo)
        return;
    if (nTo - nFrom < kSizesOneByOne) {
        for (ROWCOL n = nFrom; n <= nTo; ++n)
            axis.setOne(ToolkitIndex(n), axis.sizeOf(n));
        return;
    }
    wxGridSizesInfo sizes;
    sizes.m_sizeDefault = axis.defaultSize;
    for (ROWCOL n = 1; n <= axis.count; ++n) {
        if (const int size = axis.sizeOf(n); size != axis.defaultSize)
            sizes.m_customSizes[static_cast<unsigned>(ToolkitIndex(n))] = size;
    }
    // One size set makes wxGrid keep the size of every row: with default sizes only, it keeps none.
    if (!sizes.m_customSizes.empty() || axis.toolkitHasCustomSizes())
        axis.setAll(sizes);
}

void CGXGridWindow::ShowFrozen()
{
    const CGXGridParam* param = Param();
    if (param == nullptr || GetTable() == nullptr)
        return;
    // wxGrid freezes fewer rows than it has, and only as many as leave room for the rest.
    const wxSize client = GetClientSize();
    const auto fit = [](ROWCOL wanted, int count, int room, auto sizeOf) {
        int frozen = 0, used = 0;
        const int most = std::min<std::int64_t>(wanted, std::max(count - 1, 0));
        while (frozen < most && used + sizeOf(frozen) < room)
            used += sizeOf(frozen++);
        return frozen;
    };
    int rows = fit(param->GetFrozenRows(), GetNumberRows(), client.y - GetColLabelSize(),
                   [this](int row) { return GetRowSize(row); });
    int cols = fit(param->GetFrozenCols(), GetNumberCols(), client.x - GetRowLabelSize(),
                   [this](int col) { return GetColSize(col); });
    if (rows == GetNumberFrozenRows() && cols == GetNumberFrozenCols())
        return;
    // FreezeTo hides an open editor by the new counts, in a part that may not exist yet: it is closed here,
    // while its part still stands, and opened again with its text in the part that holds its cell.
    const std::optional<EditorState> editing = SetEditorAside();
    while (!FreezeTo(rows, cols) && (rows > 0 || cols > 0)) {
        rows = std::max(rows - 1, 0);
        cols = std::max(cols - 1, 0);
    }
    BindCellWindows();
    if (editing)
        ReopenEditor(*editing);
    Refresh();
}

std::optional<CGXGridWindow::EditorState> CGXGridWindow::SetEditorAside()
{
    const wxTextCtrl* text = GetOpenEditorText();
    if (text == nullptr)
        return std::nullopt;
    EditorState state{text->GetValue(), text->GetInsertionPoint(), 0, 0};
    text->GetSelection(&state.selectionFrom, &state.selectionTo);
    CancelEditor();
    return state;
}

void CGXGridWindow::ReopenEditor(const EditorState& state)
{
    const int row = GetGridCursorRow(), col = GetGridCursorCol();
    MakeCellVisible(row, col);
    m_bOpeningEditor = true;
    EnableCellEditControl(true); // with the cell's value
    m_bOpeningEditor = false;
    wxTextCtrl* text = GetOpenEditorText();
    if (text == nullptr)
        return;
    text->ChangeValue(state.text);
    text->SetInsertionPoint(state.insertionPoint);
    if (state.selectionFrom != state.selectionTo)
        text->SetSelection(state.selectionFrom, state.selectionTo);
}

void CGXGridWindow::ShowFonts()
{
    const CGXGridParam* param = Param();
    if (param == nullptr || param->GetBaseStyles() == nullptr)
        return;
    const CGXBaseStyles& styles = *param->GetBaseStyles();
    const CGXFont& standard = styles.GetStandardStyle().GetFont();
    SetDefaultCellFont(standard.CreateWxFont());
    CGXFont header = standard;
    if (const CGXStyle* columnHeader = styles.Lookup(CGXBaseStyles::kColumnHeader);
        columnHeader && columnHeader->GetIncludeFont())
        header.ChangeFont(columnHeader->GetFont());
    SetLabelFont(header.CreateWxFont());
    Refresh();
}

void CGXGridWindow::ShowSelection()
{
    const CGXGridParam* param = Param();
    if (param == nullptr || GetTable() == nullptr)
        return;
    ClearSelection();
    const int rows = GetNumberRows(), cols = GetNumberCols();
    if (rows == 0 || cols == 0)
        return;
    for (const CGXRange& range : *param->GetRangeList()) {
        if (!range.IsValid())
            continue;
        CGXRange cells = range;
        cells.ExpandRange(1, 1, static_cast<ROWCOL>(rows), static_cast<ROWCOL>(cols));
        const int top = std::max(ToolkitIndex(cells.top), 0), left = std::max(ToolkitIndex(cells.left), 0);
        const int bottom = std::min(ToolkitIndex(cells.bottom), rows - 1);
        const int right = std::min(ToolkitIndex(cells.right), cols - 1);
        if (top <= bottom && left <= right)
            SelectBlock(top, left, bottom, right, true);
    }
}

void CGXGridWindow::ShowCurrentCell()
{
    const CGXGridParam* param = Param();
    ROWCOL row, col;
    if (param == nullptr || GetTable() == nullptr || !param->GetCurrentCell(row, col) || row == 0 ||
        col == 0 || ToolkitIndex(row) >= GetNumberRows() || ToolkitIndex(col) >= GetNumberCols())
        return;
    if (GetGridCursorRow() == ToolkitIndex(row) && GetGridCursorCol() == ToolkitIndex(col))
        return;
    m_bMovingCursor = true;
    SetGridCursor(ToolkitIndex(row), ToolkitIndex(col));
    m_bMovingCursor = false;
}

void CGXGridWindow::LockDrawing(bool bLock)
{
    if (bLock == m_bLockedDrawing)
        return;
    m_bLockedDrawing = bLock;
    if (bLock) {
        BeginBatch();
        return;
    }
    EndBatch();
    Refresh(); // the whole grid, once: what came up meanwhile was not drawn
}

void CGXGridWindow::OnPartPaint(wxPaintEvent& event)
{
    const auto* part = static_cast<wxWindow*>(event.GetEventObject());
    if (part == GetGridRowLabelWindow() || part == reinterpret_cast<wxWindow*>(m_rowFrozenLabelWin))
        m_bRowLabelsRefreshing = false;
    // wxGrid's batch stops its own refreshes, not the paints that the display asks for.
    if (!m_bLockedDrawing) {
        event.Skip();
        return;
    }
    wxPaintDC dc(const_cast<wxWindow*>(part));
}

// Drawing

wxPen CGXGridWindow::GridLinePen(bool frozenBoundary) const
{
    const CGXGridParam* param = Param();
    const bool kitLines = param && param->GetGridLineMode() != 0;
    const wxPenStyle style = kitLines ? ToolkitPenStyle(param->GetGridLinePenStyle()) : wxPENSTYLE_SOLID;
    wxPen pen = frozenBoundary ? wxPen(kFrozenBoundaryColour, 1, style == wxPENSTYLE_TRANSPARENT ? wxPENSTYLE_DOT : style)
                               : wxPen(kGridLineColour, 1, style);
    // Square ends: the dots look as with round ones, but cairo strokes each dot as a plain rectangle instead
    // of a polygon round its ends, which took two thirds of a full repaint.
    pen.SetCap(wxCAP_PROJECTING);
    return pen;
}

wxPen CGXGridWindow::GetDefaultGridLinePen()
{
    return GridLinePen(false);
}

wxPen CGXGridWindow::GetRowGridLinePen(int row)
{
    return GridLinePen(row + 1 == GetNumberFrozenRows());
}

wxPen CGXGridWindow::GetColGridLinePen(int col)
{
    return GridLinePen(col + 1 == GetNumberFrozenCols());
}

void CGXGridWindow::DrawCellHighlight(wxDC& dc, const wxGridCellAttr* attr)
{
    const CGXGridParam* param = Param();
    ROWCOL row, col;
    if (param == nullptr || !param->GetCurrentCell(row, col) || GetGridCursorRow() != ToolkitIndex(row) ||
        GetGridCursorCol() != ToolkitIndex(col))
        return;
    wxGrid::DrawCellHighlight(dc, attr);
}

// Scrolling

void CGXGridWindow::ScrollToCell(ROWCOL nRow, ROWCOL nCol)
{
    // A header cell scrolls in one direction only.
    const int row = ToolkitIndex(nRow == 0 ? GetTopScrollRow() : nRow);
    const int col = ToolkitIndex(nCol == 0 ? GetLeftScrollCol() : nCol);
    if (row >= 0 && col >= 0 && row < GetNumberRows() && col < GetNumberCols())
        MakeCellVisible(row, col);
}

ROWCOL CGXGridWindow::GetTopScrollRow() const
{
    // The first row wholly in view: scrolling to it moves nothing.
    const int top = LogicalPosition(wxPoint(0, 0), m_gridWin).y;
    int row = YToRow(top, true);
    if (row < 0)
        return static_cast<ROWCOL>(GetNumberFrozenRows()) + 1;
    if (GetRowTop(row) < top && row + 1 < GetNumberRows())
        ++row;
    return static_cast<ROWCOL>(row) + 1;
}

ROWCOL CGXGridWindow::GetLeftScrollCol() const
{
    const int left = LogicalPosition(wxPoint(0, 0), m_gridWin).x;
    int col = XToCol(left, true);
    if (col < 0)
        return static_cast<ROWCOL>(GetNumberFrozenCols()) + 1;
    if (GetColLeft(col) < left && col + 1 < GetNumberCols())
        ++col;
    return static_cast<ROWCOL>(col) + 1;
}

ROWCOL CGXGridWindow::GetPageRows() const
{
    const int height = GetGridWindow()->GetClientSize().y;
    ROWCOL rows = 0;
    int used = 0;
    for (int row = ToolkitIndex(GetTopScrollRow()); row >= 0 && row < GetNumberRows(); ++row) {
        used += GetRowSize(row);
        if (used > height)
            break;
        ++rows;
    }
    return std::max<ROWCOL>(rows, 1);
}

// The cell editor

void CGXGridWindow::OpenEditor(ROWCOL nRow, ROWCOL nCol, GXEditStart how, UINT nChar)
{
    ShowCurrentCell();
    if (GetGridCursorRow() != ToolkitIndex(nRow) || GetGridCursorCol() != ToolkitIndex(nCol))
        return;
    if (!IsCellEditControlEnabled()) {
        MakeCellVisible(ToolkitIndex(nRow), ToolkitIndex(nCol));
        m_bOpeningEditor = true;
        EnableCellEditControl(true);
        m_bOpeningEditor = false;
    }
    auto* text = wxDynamicCast(m_editorWnd.GetSafeHwnd(), wxTextCtrl);
    if (!IsCellEditControlEnabled() || text == nullptr)
        return;
    m_editorOriginal = text->GetValue();
    m_bEditorTextChanged = false;
    switch (how) {
    case GXEditStart::Typed:
        text->ChangeValue(wxString(wxUniChar(nChar)));
        text->SetInsertionPointEnd();
        break;
    case GXEditStart::Emptied:
        text->ChangeValue(wxString());
        break;
    case GXEditStart::CaretHome:
        text->SetInsertionPoint(0);
        break;
    case GXEditStart::KeepText:
    case GXEditStart::CaretEnd:
        text->SetInsertionPointEnd();
        break;
    }
    if (how == GXEditStart::Typed || text->GetValue() != m_editorOriginal) {
        m_bEditorTextChanged = true;
        if (m_pView)
            m_pView->OnEditorTextChanged();
    }
}

wxTextCtrl* CGXGridWindow::GetOpenEditorText() const
{
    return IsCellEditControlEnabled() ? wxDynamicCast(m_editorWnd.GetSafeHwnd(), wxTextCtrl) : nullptr;
}

void CGXGridWindow::CloseEditor()
{
    if (IsCellEditControlEnabled())
        DisableCellEditControl(); // a changed text is stored on the way (OnCellChanging)
}

bool CGXGridWindow::CancelEditor()
{
    if (!IsCellEditControlEnabled())
        return false;
    if (wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol())) {
        editor->Reset();
        editor->DecRef();
    }
    DisableCellEditControl();
    return true;
}

void CGXGridWindow::OnEditorCreated(wxGridEditorCreatedEvent& event)
{
    event.Skip();
    wxWindow* control = event.GetWindow();
    if (wxWindow* old = m_editorWnd.GetSafeHwnd()) {
        old->Unbind(wxEVT_KEY_DOWN, &CGXGridWindow::OnEditorKeyDown, this);
        old->Unbind(wxEVT_TEXT, &CGXGridWindow::OnEditorText, this);
        old->Unbind(wxEVT_TEXT_PASTE, &CGXGridWindow::OnEditorPaste, this);
    }
    m_editorWnd.Attach(control);
    if (control) {
        control->Bind(wxEVT_KEY_DOWN, &CGXGridWindow::OnEditorKeyDown, this);
        control->Bind(wxEVT_TEXT, &CGXGridWindow::OnEditorText, this);
        control->Bind(wxEVT_TEXT_PASTE, &CGXGridWindow::OnEditorPaste, this);
    }
}

void CGXGridWindow::OnEditorPaste(wxClipboardTextEvent& event)
{
    // A cell holds no tab or line break, which would split its field or its line in the saved file: of
    // pasted cells the editor takes the first. GTK's entry would take them all, and every tab.
    auto* text = wxDynamicCast(event.GetEventObject(), wxTextCtrl);
    const std::optional<std::string> pasted = CGXClipboard::GetText();
    if (text == nullptr || !pasted) {
        event.Skip();
        return;
    }
    std::string_view first(*pasted);
    const std::size_t end = first.find_first_of("\t\n");
    first = first.substr(0, end);
    if (end != std::string_view::npos && (*pasted)[end] == '\n' && first.ends_with('\r'))
        first.remove_suffix(1); // a CR LF line end
    text->WriteText(AfxDecodeText(first));
}

void CGXGridWindow::OnEditorShown(wxGridEvent& event)
{
    // Only the kit opens the editor; wxGrid would on clicks and keys of its own.
    if (m_bOpeningEditor)
        event.Skip();
    else
        event.Veto();
}

void CGXGridWindow::OnEditorText(wxCommandEvent& event)
{
    event.Skip();
    if (m_bOpeningEditor || m_bEditorTextChanged || !m_pView || !IsCellEditControlEnabled())
        return;
    const auto* text = wxDynamicCast(m_editorWnd.GetSafeHwnd(), wxTextCtrl);
    if (text && text->GetValue() != m_editorOriginal) {
        m_bEditorTextChanged = true;
        m_pView->OnEditorTextChanged();
    }
}

void CGXGridWindow::OnCellChanging(wxGridEvent& event)
{
    // The edited text is stored by the kit (undo step, change report); wxGrid's own store would bypass it.
    event.Veto();
    if (m_pView)
        m_pView->SetValueRange(
            CGXRange(static_cast<ROWCOL>(event.GetRow()) + 1, static_cast<ROWCOL>(event.GetCol()) + 1),
            CString(AfxEncodeText(event.GetString())));
}

void CGXGridWindow::OnSelectCell(wxGridEvent& event)
{
    // The toolkit's cursor follows the kit's current cell and moves for nothing else.
    if (m_bMovingCursor)
        event.Skip();
    else
        event.Veto();
}

// Keys

void CGXGridWindow::OnKey(wxKeyEvent& event)
{
    if (m_pView == nullptr) {
        event.Skip();
        return;
    }
    const std::optional<CGXKeyMessage> message = CGXKeyMessage::FromEvent(event);
    const wxEventType type = event.GetEventType();
    if (m_editorWnd.GetSafeHwnd() && event.GetEventObject() == m_editorWnd.GetSafeHwnd()) {
        // wxGrid's editor handler hands the grid the editor's Tab and Enter key-downs. They are the kit's;
        // their characters are never made, so an editor left open takes no tab or line break.
        if (message)
            message->SendTo(*m_pView, &m_editorWnd);
        return;
    }
    const BOOL used = message && message->SendTo(*m_pView, m_pView);
    if (type == wxEVT_KEY_DOWN) {
        if (!used && PassesToToolkit(event)) {
            event.Skip(); // its character follows as an event of its own
            return;
        }
        // GTK makes no character of a key-down that was handled, where Windows would make one.
        if (const std::optional<CGXKeyMessage> character = CGXKeyMessage::CharacterOf(event))
            character->SendTo(*m_pView, m_pView);
        return;
    }
    if (used ||
        (type == wxEVT_CHAR && (message->key == '\t' || message->key == '\r' || message->key == '\n')))
        return;
    event.Skip();
}

void CGXGridWindow::OnEditorKeyDown(wxKeyEvent& event)
{
    // Tab, Enter and Escape were taken by wxGrid's editor handler before: Tab and Enter reach OnKey.
    if (m_pView == nullptr || !event.ControlDown()) {
        event.Skip();
        return;
    }
    const std::optional<CGXKeyMessage> message = CGXKeyMessage::FromEvent(event);
    if (!message || !message->SendTo(*m_pView, &m_editorWnd))
        event.Skip();
}

// The mouse

namespace {
// The mouse events of the cells' windows that the kit leaves to wxGrid: those of the other buttons, and the
// pointer coming and going.
const wxEventTypeTag<wxMouseEvent> kToolkitMouseEvents[] = {
    wxEVT_RIGHT_DOWN,    wxEVT_RIGHT_UP,    wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP,
    wxEVT_MIDDLE_DCLICK, wxEVT_AUX1_DOWN,   wxEVT_AUX1_UP,      wxEVT_AUX1_DCLICK, wxEVT_AUX2_DOWN,
    wxEVT_AUX2_UP,       wxEVT_AUX2_DCLICK, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW};
} // namespace

void CGXGridWindow::BindCellWindows()
{
    UnbindCellWindows();
    // Every part of the grid, the frozen ones that FreezeTo makes included, is a child of the grid.
    for (wxWindow* child : GetChildren()) {
        child->Unbind(wxEVT_PAINT, &CGXGridWindow::OnPartPaint, this);
        child->Bind(wxEVT_PAINT, &CGXGridWindow::OnPartPaint, this);
    }
    for (wxWindow* window :
         {GetGridWindow(), GetFrozenRowGridWindow(), GetFrozenColGridWindow(), GetFrozenCornerGridWindow()}) {
        if (window == nullptr)
            continue;
        window->Bind(wxEVT_LEFT_DOWN, &CGXGridWindow::OnCellMouse, this);
        window->Bind(wxEVT_LEFT_DCLICK, &CGXGridWindow::OnCellMouse, this);
        window->Bind(wxEVT_LEFT_UP, &CGXGridWindow::OnCellMouse, this);
        window->Bind(wxEVT_MOTION, &CGXGridWindow::OnCellMouse, this);
        for (const auto& type : kToolkitMouseEvents)
            window->Bind(type, &CGXGridWindow::OnToolkitCellMouse, this);
    }
}

void CGXGridWindow::UnbindCellWindows()
{
    for (wxWindow* child : GetChildren())
        child->Unbind(wxEVT_PAINT, &CGXGridWindow::OnPartPaint, this);
    for (wxWindow* window :
         {GetGridWindow(), GetFrozenRowGridWindow(), GetFrozenColGridWindow(), GetFrozenCornerGridWindow()}) {
        if (window == nullptr)
            continue;
        window->Unbind(wxEVT_LEFT_DOWN, &CGXGridWindow::OnCellMouse, this);
        window->Unbind(wxEVT_LEFT_DCLICK, &CGXGridWindow::OnCellMouse, this);
        window->Unbind(wxEVT_LEFT_UP, &CGXGridWindow::OnCellMouse, this);
        window->Unbind(wxEVT_MOTION, &CGXGridWindow::OnCellMouse, this);
        for (const auto& type : kToolkitMouseEvents)
            window->Unbind(type, &CGXGridWindow::OnToolkitCellMouse, this);
    }
}

wxPoint CGXGridWindow::LogicalPosition(const wxPoint& client, wxGridWindow* window) const
{
    // wxGrid's unscrolled positions leave out the frozen rows and columns in front of a window.
    return CalcGridWindowUnscrolledPosition(client, window) + GetGridWindowOffset(window);
}

void CGXGridWindow::CellAt(const wxPoint& screen, ROWCOL& row, ROWCOL& col) const
{
    // Above the scrolling rows lie the frozen rows, left of the scrolling columns the frozen columns.
    const wxPoint scrolling = GetGridWindow()->GetScreenPosition();
    const bool frozenRow = m_frozenRowGridWin && screen.y < scrolling.y;
    const bool frozenCol = m_frozenColGridWin && screen.x < scrolling.x;
    const int y =
        LogicalPosition((frozenRow ? GetFrozenRowGridWindow() : GetGridWindow())->ScreenToClient(screen),
                        frozenRow ? m_frozenRowGridWin : m_gridWin)
            .y;
    const int x =
        LogicalPosition((frozenCol ? GetFrozenColGridWindow() : GetGridWindow())->ScreenToClient(screen),
                        frozenCol ? m_frozenColGridWin : m_gridWin)
            .x;
    const int toolkitRow = YToRow(y, true), toolkitCol = XToCol(x, true);
    row = toolkitRow < 0 ? 0 : static_cast<ROWCOL>(toolkitRow) + 1;
    col = toolkitCol < 0 ? 0 : static_cast<ROWCOL>(toolkitCol) + 1;
}

void CGXGridWindow::BeginDrag(CGXSelectionDrag::Area area, ROWCOL row, ROWCOL col, bool shift, bool control)
{
    SetFocus();
    CloseEditor();
    m_drag.Begin(*m_pView, area, row, col, shift, control);
    ShowSelection();
    if (!HasCapture())
        CaptureMouse();
}

void CGXGridWindow::ForgetToolkitDragWithoutMouse()
{
    // A drag in a header that is not the kit's (its button held on after Escape ended the kit's) leaves
    // wxGrid marked as dragging once the button is up, as it never held the mouse for it; wxGrid would
    // take the mouse at its next event over the cells and keep it.
    if (m_isDragging && m_winCapture == nullptr) {
        m_isDragging = false;
        m_startDragPos = wxDefaultPosition;
    }
}

void CGXGridWindow::OnToolkitCellMouse(wxMouseEvent& event)
{
    ForgetToolkitDragWithoutMouse();
    event.Skip();
}

void CGXGridWindow::OnCellMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    ForgetToolkitDragWithoutMouse();
    if (m_pView == nullptr || GetTable() == nullptr) {
        event.Skip();
        return;
    }
    const wxPoint screen =
        static_cast<wxWindow*>(event.GetEventObject())->ClientToScreen(event.GetPosition());
    if (type == wxEVT_MOTION) {
        // A button held without the kit's drag (one ended by Escape) would start wxGrid's own, which takes
        // the mouse and never gives it back.
        if (m_drag.IsActive())
            DragTo(screen);
        else if (!event.Dragging())
            event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        EndMouseDrag();
        return;
    }
    ROWCOL row, col;
    CellAt(screen, row, col);
    if (row == 0 || col == 0)
        return;
    if (type == wxEVT_LEFT_DCLICK) {
        ROWCOL currentRow, currentCol;
        if (m_pView->GetCurrentCell(currentRow, currentCol) && currentRow == row && currentCol == col)
            m_pView->StartEditing(row, col, GXEditStart::KeepText, 0);
        return;
    }
    BeginDrag(CGXSelectionDrag::Area::Cell, row, col, event.ShiftDown(), event.ControlDown());
}

void CGXGridWindow::OnLabelLeftClick(wxGridEvent& event)
{
    if (m_pView == nullptr) {
        event.Skip();
        return;
    }
    const ROWCOL row = event.GetRow() < 0 ? 0 : static_cast<ROWCOL>(event.GetRow()) + 1;
    const ROWCOL col = event.GetCol() < 0 ? 0 : static_cast<ROWCOL>(event.GetCol()) + 1;
    const CGXSelectionDrag::Area area = row == 0 && col == 0 ? CGXSelectionDrag::Area::Corner
                                        : row == 0           ? CGXSelectionDrag::Area::ColHeader
                                                             : CGXSelectionDrag::Area::RowHeader;
    BeginDrag(area, row, col, event.ShiftDown(), event.ControlDown());
}

void CGXGridWindow::DragTo(const wxPoint& screen)
{
    ROWCOL row, col;
    CellAt(screen, row, col);
    switch (m_drag.GetArea()) {
    case CGXSelectionDrag::Area::Cell:
        if (row == 0 || col == 0)
            return;
        break;
    case CGXSelectionDrag::Area::RowHeader:
        if (row == 0)
            return;
        col = 0;
        break;
    case CGXSelectionDrag::Area::ColHeader:
        if (col == 0)
            return;
        row = 0;
        break;
    case CGXSelectionDrag::Area::Corner:
        return;
    }
    if (!m_drag.DragTo(*m_pView, row, col))
        return;
    ShowSelection();
    // Dragging past the edge scrolls the grid by the rows or columns that the pointer passes.
    ScrollToCell(row, col);
}

void CGXGridWindow::OnDragMotion(wxMouseEvent& event)
{
    if (!m_drag.IsActive() || m_pView == nullptr) {
        event.Skip();
        return;
    }
    DragTo(ClientToScreen(event.GetPosition()));
}

void CGXGridWindow::OnDragEnd(wxMouseEvent& event)
{
    if (!m_drag.IsActive()) {
        event.Skip();
        return;
    }
    EndMouseDrag();
}

void CGXGridWindow::OnDragCaptureLost(wxMouseCaptureLostEvent&)
{
    m_drag.End();
}

bool CGXGridWindow::IsMouseDragging() const
{
    if (m_drag.IsActive())
        return true;
    const wxWindow* capture = wxWindow::GetCapture();
    for (const wxWindow* window = capture; window; window = window->GetParent()) {
        if (window == this)
            return true;
    }
    return false;
}

void CGXGridWindow::EndMouseDrag()
{
    if (m_drag.IsActive()) {
        m_drag.End();
        if (HasCapture())
            ReleaseMouse();
    } else if (IsMouseDragging()) {
        CancelMouseCapture(); // wxGrid's own drag: resizing a column
    }
}

// Column widths

void CGXGridWindow::OnColSize(wxGridSizeEvent& event)
{
    event.Skip();
    const int col = event.GetRowOrCol();
    if (m_pView && col >= 0)
        m_pView->SetColWidth(static_cast<ROWCOL>(col) + 1, static_cast<ROWCOL>(col) + 1, GetColSize(col));
}

void CGXGridWindow::OnColAutoSize(wxGridSizeEvent&)
{
    // Handled: wxGrid would measure every cell of the column, and change the width behind the kit.
}
