/*
 * Carries out the grid's commands on a parameter object, which holds the cells, sizes, selection,
 * current cell and undo steps. A change checks that the grid is ready, limits its range to the
 * grid, records the opposite step where it is undoable, alters the parameter object, marks the
 * document modified and then calls a hook. The hooks do nothing here and leave painting, editing
 * and the clipboard to a derived class. Undo and redo run the same commands with another command
 * type, so that each records its own opposite. SetParam and OnGridInitialUpdate come first: until
 * then the changing commands refuse.
 */
#include "GXGridCore.h"

#include "GXColumnFit.h"
#include "GXKitState.h"
#include "GXTextMeasurer.h"
#include "platform/framework/Document.h"
#include "platform/framework/Exception.h"
#include "platform/framework/KeyState.h"

#include <algorithm>
#include <optional>

namespace {
// The virtual key codes of letters are their upper case characters, whether or not Shift is held.
constexpr UINT kKeyR = 'R';
constexpr UINT kKeyZ = 'Z';

bool IsHeld(UINT nVirtKey)
{
    // The high bit of the 16-bit state tells that the key is down; the low bit is only the toggle
    // state.
    return (GetKeyState(static_cast<int>(nVirtKey)) & 0x8000) != 0;
}

// Both bounds belong to the range: rows 3 to 5 give 5 - 3 + 1 = 3.
ROWCOL Height(const CGXRange& cells)
{
    return cells.bottom - cells.top + 1;
}

ROWCOL Width(const CGXRange& cells)
{
    return cells.right - cells.left + 1;
}
} // namespace

CGXGridCore::CGXGridCore() = default;
CGXGridCore::~CGXGridCore() = default;

// Attaches a parameter object, owned if bMustDelete is set. Attaching another one, or null,
// deletes the object owned so far, so pointers taken from it end here.
void CGXGridCore::SetParam(CGXGridParam* pParam, BOOL bMustDelete)
{
    // Resetting the owner to the pointer it already holds would delete the object that is being
    // attached, so this case only keeps or gives up the ownership.
    if (pParam == m_pOwnedParam.get()) {
        if (!bMustDelete)
            (void)m_pOwnedParam.release(); // whoever attached it again without ownership owns it now
    } else {
        m_pOwnedParam.reset(bMustDelete ? pParam : nullptr);
    }
    m_pParam = pParam;
}

// Makes the grid ready for changes. It needs the kit state to exist and throws without it; a
// parameter object attached earlier is kept, otherwise an owned one is created.
void CGXGridCore::OnGridInitialUpdate()
{
    const CGXKitState* kit = CGXKitState::Current();
    if (kit == nullptr)
        AfxThrowNotSupportedException();
    if (m_pParam == nullptr)
        SetParam(std::make_unique<CGXGridParam>().release(), TRUE);
    m_pParam->Initialize(kit->GetGridLineMode() != 0 && kit->GetNoHeaderBorders());
}

// Text typed in an editor marks the document modified at once, before the text is stored in the
// cell.
void CGXGridCore::OnEditorTextChanged()
{
    ReportChange();
}

// Returns the earlier state, so that a caller can put it back afterwards and nested locks work.
// The lock holds back OnCellsChanged only; the other hooks are still called.
BOOL CGXGridCore::LockUpdate(BOOL bLock)
{
    if (m_pParam == nullptr)
        return FALSE;
    const BOOL old = m_pParam->IsLockUpdate();
    m_pParam->SetLockUpdate(bLock);
    // Both are compared as truth values, since a BOOL may be any nonzero number: going from 1 to 2
    // is no change.
    if ((old != FALSE) != (bLock != FALSE))
        OnUpdateLockChanged(bLock);
    return old;
}

BOOL CGXGridCore::IsLockUpdate() const
{
    return m_pParam && m_pParam->IsLockUpdate();
}

// Without a parameter object the grid counts as having no rows, so range checks against this count
// fail without a separate null check.
ROWCOL CGXGridCore::GetRowCount() const
{
    return m_pParam ? m_pParam->GetRowCount() : 0;
}

ROWCOL CGXGridCore::GetColCount() const
{
    return m_pParam ? m_pParam->GetColCount() : 0;
}

// Growing is undone by setting the old count again. Shrinking must also bring back what the rows
// held: going from 10 rows to 7 takes out rows 8 to 10, and the step inserts them again at row 8.
BOOL CGXGridCore::SetRowCount(ROWCOL nRows, UINT, GXCmdType ctCmd)
{
    if (!IsReady())
        return FALSE;
    const ROWCOL old = GetRowCount();
    if (nRows == old)
        return TRUE;
    const bool undo = WantsUndo(ctCmd);
    if (nRows > old) {
        m_pParam->ChangeRowCount(nRows);
        if (undo)
            Record([old](CGXGridCore& grid, GXCmdType ct) { grid.SetRowCount(old, GX_UPDATENOW, ct); }, 0,
                   ctCmd);
    } else if (undo) {
        // Shared pointers let copies of the recorded action refer to one copy of the removed rows.
        auto content = std::make_shared<CGXCellStore>();
        auto heights = std::make_shared<std::vector<int>>();
        m_pParam->RemoveRowsAt(nRows + 1, old, content.get(), heights.get());
        // RowsRemoved limits the current cell to the new row count, so the rows must be gone
        // before it is called.
        RowsRemoved(nRows + 1, old);
        Record(
            [row = nRows + 1, content, heights](CGXGridCore& grid, GXCmdType ct) {
                grid.InsertRowsWithContent(row, *content, *heights, GX_UPDATENOW, ct);
            },
            content->GetMemoryUsage() + heights->size() * sizeof(int), ctCmd);
    } else {
        m_pParam->ChangeRowCount(nRows);
        RowsRemoved(nRows + 1, old);
    }
    ReportChange();
    OnRowColCountChanged();
    return TRUE;
}

// Works like SetRowCount, but the lost columns are copied before the count changes, because
// ChangeColCount does not hand back what it drops.
BOOL CGXGridCore::SetColCount(ROWCOL nCols, UINT, GXCmdType ctCmd)
{
    if (!IsReady())
        return FALSE;
    const ROWCOL old = GetColCount();
    if (nCols == old)
        return TRUE;
    const bool undo = WantsUndo(ctCmd);
    if (nCols > old) {
        m_pParam->ChangeColCount(nCols);
        if (undo)
            Record([old](CGXGridCore& grid, GXCmdType ct) { grid.SetColCount(old, GX_UPDATENOW, ct); }, 0,
                   ctCmd);
    } else {
        auto content = std::make_shared<CGXCellStore>();
        auto widths = std::make_shared<std::vector<int>>();
        if (undo) {
            // The copy starts at row 0, hence one row more than the row count, so that the
            // columns' header cells come back too; RestoreCols writes from row 0 to match.
            m_pParam->CopyCells(0, nCols + 1, GetRowCount() + 1, old - nCols, *content);
            // A 64-bit counter can pass an old count that is the largest ROWCOL; a 32-bit one
            // would wrap to 0 and never end the loop.
            for (std::uint64_t col = std::uint64_t{nCols} + 1; col <= old; ++col)
                widths->push_back(m_pParam->GetColWidthSetting(static_cast<ROWCOL>(col)));
        }
        m_pParam->ChangeColCount(nCols);
        ClampCurrentCell();
        if (undo)
            Record(
                [old, content, widths](CGXGridCore& grid, GXCmdType ct) {
                    grid.RestoreCols(old, *content, *widths, GX_UPDATENOW, ct);
                },
                content->GetMemoryUsage() + widths->size() * sizeof(int), ctCmd);
    }
    ReportChange();
    OnRowColCountChanged();
    return TRUE;
}

// The change goes directly into the standard base style and records no undo step; the command type
// is ignored.
BOOL CGXGridCore::ChangeStandardStyle(const CGXStyle& style, GXModifyType mt, UINT flags, GXCmdType)
{
    if (!IsReady() || mt != gxOverride)
        return FALSE;
    m_pParam->GetBaseStyles()->GetStandardStyle().ChangeStyle(style, mt);
    ReportChange();
    OnBaseStylesChanged(flags);
    return TRUE;
}

// Only the value of a style can be applied to cells. A style with other attributes is refused as a
// whole, so that no part of it is dropped unnoticed.
BOOL CGXGridCore::SetStyleRange(const CGXRange& range, const CGXStyle& style, GXModifyType mt, int nType,
                                const CObArray* pCellsArray, UINT flags, GXCmdType ctCmd)
{
    if (mt != gxOverride || nType != 0 || pCellsArray != nullptr || style.HasAttributesBesidesValue())
        return FALSE;
    // A style without a value has nothing to store: no undo step, no hook, and the result only
    // tells whether the grid is ready.
    if (!style.GetIncludeValue())
        return IsReady();
    return StoreValueRange(range, style.GetValue().view(), flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, const CString& value, GXModifyType mt, int nType,
                                UINT flags, GXCmdType ctCmd)
{
    if (mt != gxOverride || nType != 0)
        return FALSE;
    return StoreValueRange(range, value.view(), flags, ctCmd);
}

BOOL CGXGridCore::SetValueRange(const CGXRange& range, LPCTSTR value, GXModifyType mt, int nType, UINT flags,
                                GXCmdType ctCmd)
{
    if (mt != gxOverride || nType != 0)
        return FALSE;
    // A string_view must not be built from a null pointer, so null is taken as an empty text.
    return StoreValueRange(range, value ? std::string_view(value) : std::string_view(), flags, ctCmd);
}

// The result refers to a member that the next call overwrites. Copy it before asking for a second
// cell; comparing two results by reference would compare the member with itself.
const CString& CGXGridCore::GetValueRowCol(ROWCOL nRow, ROWCOL nCol)
{
    m_strValue = m_pParam ? m_pParam->GetValueText(nRow, nCol) : std::string_view();
    return m_strValue;
}

// Takes the values out of all the ranges as one undo step. Ranges outside the grid are skipped,
// and the call fails only if none is left.
BOOL CGXGridCore::ClearCells(const CGXRangeList& ranges, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady())
        return FALSE;
    std::vector<CellBlock> blocks;
    for (const CGXRange& range : ranges) {
        CGXRange cells;
        // A block without a value store tells WriteCellBlocks to remove the values rather than
        // write some.
        if (ClipToGrid(range, 1, 1, cells))
            blocks.push_back({cells.top, cells.left, Height(cells), Width(cells), nullptr});
    }
    if (blocks.empty())
        return FALSE;
    WriteCellBlocks(blocks, flags, ctCmd);
    return TRUE;
}

// Joins the texts with tabs between columns and CR LF between rows, in the form that
// PasteCellsText splits again. The last row gets no line end: a 2 by 2 range gives "a\tb\r\nc\td".
std::string CGXGridCore::CopyCellsText(const CGXRange& range) const
{
    std::string text;
    CGXRange cells;
    if (!IsReady() || !ClipToGrid(range, 1, 1, cells))
        return text;
    for (std::uint64_t row = cells.top; row <= cells.bottom; ++row) {
        if (row > cells.top)
            text += "\r\n";
        for (std::uint64_t col = cells.left; col <= cells.right; ++col) {
            if (col > cells.left)
                text += '\t';
            text += m_pParam->GetValueText(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
        }
    }
    return text;
}

// Writes tab-separated lines as a block whose top left cell is nRow, nCol. What would reach past
// the last row or column is cut off, since pasting does not enlarge the grid.
BOOL CGXGridCore::PasteCellsText(std::string_view text, ROWCOL nRow, ROWCOL nCol, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady() || text.empty() || nRow == 0 || nCol == 0 || nRow > GetRowCount() || nCol > GetColCount())
        return FALSE;
    // Text copied from a table ends its last row like the others.
    if (text.ends_with('\n'))
        text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
    std::vector<std::vector<std::string_view>> rows;
    std::size_t widest = 0;
    // Lines are read only while they have a row to go to: with 10 rows and nRow 8 the limit is 2,
    // so sizes 0, 1 and 2 pass and three lines fill rows 8 to 10. The <= on start lets a text that
    // was only a line end still give one empty row.
    for (std::size_t start = 0; start <= text.size() && rows.size() <= GetRowCount() - nRow;) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        auto& fields = rows.emplace_back();
        // A line gives at least one field, even when it is empty, and two tabs in a row give an
        // empty field between them: "a\t\tb" becomes "a", "" and "b".
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            fields.push_back(
                line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
        }
        widest = std::max(widest, fields.size());
        start = end + 1;
    }
    // With 10 columns and nCol 9, at most 10 - 9 + 1 = 2 columns are written, however wide the
    // longest line is.
    const ROWCOL cols = static_cast<ROWCOL>(std::min<std::size_t>(widest, GetColCount() - nCol + 1));
    auto block = std::make_shared<CGXCellStore>();
    block->SetRowCount(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A shorter line fills the rest of its row of the pasted block with empty values.
        for (std::size_t j = 0; j < cols; ++j)
            block->SetValue(i, j, j < rows[i].size() ? rows[i][j] : std::string_view());
    }
    WriteCellBlocks({{nRow, nCol, static_cast<ROWCOL>(rows.size()), cols, block}}, flags, ctCmd);
    return TRUE;
}

// Row 0 and column 0 take part when the range leaves those sides open, so header texts count for
// the fit. The widths are set in one call and so become one undo step.
BOOL CGXGridCore::ResizeColWidthsToFit(const CGXRange& range, BOOL, UINT nFlags)
{
    CGXKitState* kit = CGXKitState::Current();
    CGXRange cells;
    if (kit == nullptr || !IsReady() || !ClipToGrid(range, 0, 0, cells))
        return FALSE;
    // Texts are measured in the standard style's font, so a change of that font needs a new fit.
    CGXTextMeasurer& measurer = kit->GetTextMeasurer(m_pParam->GetBaseStyles()->GetStandardStyle().GetFont());
    const std::vector<int> widths =
        CGXColumnFit::Fit(*m_pParam, cells, measurer, m_pParam->GetProperties()->GetTextMargin());
    SetColWidths(cells.left, widths, nFlags, gxDo);
    return TRUE;
}

// A first column beyond the grid is refused, but a last one beyond it is moved back to the last
// column. Column 0, the row headers, may be set as well.
BOOL CGXGridCore::SetColWidth(ROWCOL nFromCol, ROWCOL nToCol, int nWidth, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady() || nFromCol > nToCol || nFromCol > GetColCount())
        return FALSE;
    nToCol = std::min(nToCol, GetColCount());
    // One width per column, here all the same, lets undo use the same SetColWidths to put back
    // widths that differ.
    SetColWidths(nFromCol, std::vector<int>(std::size_t{nToCol} - nFromCol + 1, nWidth), flags, ctCmd);
    return TRUE;
}

// Limits the rows as SetColWidth does the columns, but takes no command type and records no undo
// step.
BOOL CGXGridCore::SetRowHeight(ROWCOL nFromRow, ROWCOL nToRow, int nHeight, UINT flags)
{
    if (!IsReady() || nFromRow > nToRow || nFromRow > GetRowCount())
        return FALSE;
    nToRow = std::min(nToRow, GetRowCount());
    for (std::uint64_t row = nFromRow; row <= nToRow; ++row)
        m_pParam->SetRowHeight(static_cast<ROWCOL>(row), nHeight);
    ReportChange();
    OnRowHeightsChanged(nFromRow, nToRow, flags);
    return TRUE;
}

int CGXGridCore::GetColWidth(ROWCOL nCol) const
{
    return m_pParam ? m_pParam->GetColWidth(nCol) : 0;
}

int CGXGridCore::GetRowHeight(ROWCOL nRow) const
{
    return m_pParam ? m_pParam->GetRowHeight(nRow) : 0;
}

// Sets the frozen and header counts together, so both old values are read first and restored by
// one step.
BOOL CGXGridCore::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady())
        return FALSE;
    const ROWCOL oldFrozen = m_pParam->GetFrozenRows(), oldHeader = m_pParam->GetHeaderRows();
    m_pParam->SetFrozenRows(nFrozenRows, nHeaderRows);
    if (WantsUndo(ctCmd))
        Record(
            [oldFrozen, oldHeader](CGXGridCore& grid, GXCmdType ct) {
                grid.SetFrozenRows(oldFrozen, oldHeader, GX_UPDATENOW, ct);
            },
            0, ctCmd);
    ReportChange();
    OnFrozenChanged(flags);
    return TRUE;
}

BOOL CGXGridCore::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady())
        return FALSE;
    const ROWCOL oldFrozen = m_pParam->GetFrozenCols(), oldHeader = m_pParam->GetHeaderCols();
    m_pParam->SetFrozenCols(nFrozenCols, nHeaderCols);
    if (WantsUndo(ctCmd))
        Record(
            [oldFrozen, oldHeader](CGXGridCore& grid, GXCmdType ct) {
                grid.SetFrozenCols(oldFrozen, oldHeader, GX_UPDATENOW, ct);
            },
            0, ctCmd);
    ReportChange();
    OnFrozenChanged(flags);
    return TRUE;
}

ROWCOL CGXGridCore::GetFrozenRows() const
{
    return m_pParam ? m_pParam->GetFrozenRows() : 0;
}

ROWCOL CGXGridCore::GetFrozenCols() const
{
    return m_pParam ? m_pParam->GetFrozenCols() : 0;
}

ROWCOL CGXGridCore::GetHeaderRows() const
{
    return m_pParam ? m_pParam->GetHeaderRows() : 0;
}

ROWCOL CGXGridCore::GetHeaderCols() const
{
    return m_pParam ? m_pParam->GetHeaderCols() : 0;
}

// The position is filled in even when the result is FALSE, and callers here read it then. Without
// a parameter object it is therefore set to 0, 0 instead of being left uninitialized.
BOOL CGXGridCore::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol, BOOL) const
{
    if (m_pParam == nullptr) {
        nRow = nCol = 0;
        return FALSE;
    }
    return m_pParam->GetCurrentCell(nRow, nCol);
}

BOOL CGXGridCore::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags)
{
    return ChangeCurrentCell(nRow, nCol, flags, TRUE);
}

// Works out the target in 64 bits, so that sums near the largest ROWCOL do not wrap, limits it to
// the grid and leaves the move itself to ChangeCurrentCell. nCell counts cells, or pages for the
// page moves.
BOOL CGXGridCore::MoveCurrentCell(int direction, UINT nCell, BOOL bSetEdit)
{
    if (!IsReady())
        return FALSE;
    const std::uint64_t rows = GetRowCount(), cols = GetColCount();
    // The first row after the headers, but never past the last row: 2 header rows of 10 give 3, 2
    // of 2 give 2. In a grid without rows it is 1.
    const std::uint64_t firstRow =
        std::min<std::uint64_t>(std::uint64_t{GetHeaderRows()} + 1, std::max<std::uint64_t>(rows, 1));
    const std::uint64_t firstCol =
        std::min<std::uint64_t>(std::uint64_t{GetHeaderCols()} + 1, std::max<std::uint64_t>(cols, 1));
    ROWCOL row, col;
    const BOOL current = GetCurrentCell(row, col);
    // A page counts as at least one row, so a window too low for a full row still moves: nCell 2
    // with 20 rows a page gives 40.
    const std::uint64_t page = direction == GX_PAGEUP || direction == GX_PAGEDOWN
                                   ? std::uint64_t{nCell} * std::max<ROWCOL>(GetPageRowCount(), 1)
                                   : nCell;
    // The comparison comes before the unsigned subtraction, which would wrap below 0. From row 5
    // by 10 the result is 0, raised to the first row after the headers.
    const auto up = [&](std::uint64_t from) { return std::max(from > page ? from - page : 0, firstRow); };
    // A move never goes back: at or past the last row or column it stays where it is.
    const auto down = [&](std::uint64_t from) { return from >= rows ? from : std::min(from + page, rows); };
    // The side that the direction does not touch keeps its position.
    std::uint64_t toRow = row, toCol = col;
    switch (direction) {
    case GX_UP:
    case GX_PAGEUP:
        toRow = up(row);
        break;
    case GX_DOWN:
    case GX_PAGEDOWN:
        toRow = down(row);
        break;
    case GX_LEFT:
        toCol = std::max(col > page ? col - page : 0, firstCol);
        break;
    case GX_RIGHT:
        toCol = col >= cols ? col : std::min(col + page, cols);
        break;
    case GX_FIRSTCOL:
        toCol = firstCol;
        break;
    case GX_LASTCOL:
        toCol = cols;
        break;
    case GX_LASTCELL:
        toRow = rows;
        toCol = cols;
        break;
    case GX_FIRSTCELL:
        toRow = firstRow;
        toCol = firstCol;
        break;
    default:
        return FALSE;
    }
    if (!current) {
        // With no current cell the move starts from the held position, limited to the grid.
        if (rows == 0 || cols == 0)
            return FALSE;
        toRow = std::clamp<std::uint64_t>(toRow, 1, rows);
        toCol = std::clamp<std::uint64_t>(toCol, 1, cols);
    } else if (toRow == row && toCol == col) {
        // A move that ends where it began succeeds without asking the cell to be left and without
        // calling a hook.
        return TRUE;
    }
    return ChangeCurrentCell(static_cast<ROWCOL>(toRow), static_cast<ROWCOL>(toCol), GX_UPDATENOW, bSetEdit);
}

// nRow may be one past the last row, which appends. Cell and row arrays are not supported and make
// the call fail; a height array must hold nCount entries.
BOOL CGXGridCore::InsertRows(ROWCOL nRow, ROWCOL nCount, int* anHeightArray, CObArray* pCellsArray,
                             CObArray* pRowsArray, ROWCOL, UINT, GXCmdType ctCmd)
{
    const ROWCOL rows = GetRowCount();
    // The last test is written as a subtraction because rows + nCount could wrap; it keeps the new
    // count within ROWCOL.
    if (!IsReady() || pCellsArray != nullptr || pRowsArray != nullptr || nCount == 0 || nRow == 0 ||
        nRow > std::uint64_t{rows} + 1 || nCount > ROWCOL(-1) - rows)
        return FALSE;
    std::vector<int> heights;
    if (anHeightArray)
        heights.assign(anHeightArray, anHeightArray + nCount);
    m_pParam->InsertRowsAt(nRow, nCount, nullptr, anHeightArray ? &heights : nullptr);
    RowsInserted(nRow, nCount);
    // Undo removes just the rows inserted: 3 rows at row 4 are taken out again as rows 4 to 6.
    if (WantsUndo(ctCmd))
        Record([nRow, last = nRow + nCount - 1](
                   CGXGridCore& grid, GXCmdType ct) { grid.RemoveRows(nRow, last, GX_UPDATENOW, ct); },
               0, ctCmd);
    ReportChange();
    OnRowColCountChanged();
    return TRUE;
}

// The removed cells and heights are collected only when a step is recorded; otherwise they are
// dropped without a copy.
BOOL CGXGridCore::RemoveRows(ROWCOL nFromRow, ROWCOL nToRow, UINT, GXCmdType ctCmd)
{
    if (!IsReady() || nFromRow == 0 || nFromRow > nToRow || nFromRow > GetRowCount())
        return FALSE;
    nToRow = std::min(nToRow, GetRowCount());
    if (WantsUndo(ctCmd)) {
        auto content = std::make_shared<CGXCellStore>();
        auto heights = std::make_shared<std::vector<int>>();
        m_pParam->RemoveRowsAt(nFromRow, nToRow, content.get(), heights.get());
        RowsRemoved(nFromRow, nToRow);
        Record(
            [nFromRow, content, heights](CGXGridCore& grid, GXCmdType ct) {
                grid.InsertRowsWithContent(nFromRow, *content, *heights, GX_UPDATENOW, ct);
            },
            content->GetMemoryUsage() + heights->size() * sizeof(int), ctCmd);
    } else {
        m_pParam->RemoveRowsAt(nFromRow, nToRow);
        RowsRemoved(nFromRow, nToRow);
    }
    ReportChange();
    OnRowColCountChanged();
    return TRUE;
}

// Appends to the list without emptying it, so the result is also TRUE when the list already held
// ranges.
BOOL CGXGridCore::CopyRangeList(CGXRangeList& list, BOOL bCanUseCurrentCell)
{
    if (m_pParam) {
        const CGXRangeList& selection = *m_pParam->GetRangeList();
        for (const CGXRange& range : selection)
            list.AddTail(range);
        ROWCOL row, col;
        // The current cell stands in only for an empty selection, and only while it lies within
        // the grid.
        if (selection.IsEmpty() && bCanUseCurrentCell && GetCurrentCell(row, col) && row <= GetRowCount() &&
            col <= GetColCount())
            list.AddTail(CGXRange(row, col));
    }
    return !list.IsEmpty();
}

// A cell range that begins in a header selects everything behind it: row 0 with columns 2 to 3
// becomes the whole columns 2 to 3, and a range from 0, 0 the table.
void CGXGridCore::SelectRange(const CGXRange& range, BOOL bAdd)
{
    if (m_pParam == nullptr)
        return;
    CGXRange selected = range;
    if (selected.IsCells()) {
        if (selected.top == 0 && selected.left == 0)
            selected.SetTable();
        else if (selected.top == 0)
            selected.SetCols(selected.left, selected.right);
        else if (selected.left == 0)
            selected.SetRows(selected.top, selected.bottom);
    }
    CGXRangeList& selection = *m_pParam->GetRangeList();
    if (!bAdd)
        selection.RemoveAll();
    selection.AddTail(selected);
}

void CGXGridCore::ClearSelection()
{
    if (m_pParam)
        m_pParam->GetRangeList()->RemoveAll();
}

// There is nothing to scroll here, so this only tells whether the cell exists.
BOOL CGXGridCore::ScrollCellInView(ROWCOL nRow, ROWCOL nCol, UINT, BOOL)
{
    return IsReady() && nRow <= GetRowCount() && nCol <= GetColCount();
}

// Without scrolling, the first column to the left is the one right after the frozen columns.
ROWCOL CGXGridCore::GetLeftCol() const
{
    return GetFrozenCols() + 1;
}

ROWCOL CGXGridCore::GetTopRow() const
{
    return GetFrozenRows() + 1;
}

// TRUE means that the key is used up. A key such as Alt+Backspace counts as used even when there
// was nothing to undo.
BOOL CGXGridCore::ProcessKeys(CWnd*, UINT nMessage, UINT nChar, UINT, UINT)
{
    // During a mouse drag all keys are swallowed, so that no command changes the grid beneath it;
    // Escape ends the drag.
    if (IsMouseCaptured()) {
        if (nMessage == WM_KEYDOWN && nChar == VK_ESCAPE)
            CancelMouseCapture();
        return TRUE;
    }
    switch (nMessage) {
    case WM_KEYDOWN:
        return ProcessKeyDown(nChar, IsHeld(VK_SHIFT), IsHeld(VK_CONTROL));
    case WM_SYSKEYDOWN:
        if (nChar == VK_BACK && IsHeld(VK_MENU)) {
            Undo();
            return TRUE;
        }
        return FALSE;
    case WM_CHAR:
        // Tab, Enter and the other control characters do nothing in the grid; a printable character
        // starts editing the current cell with it.
        if (nChar >= 0x20 && nChar != 0x7F)
            StartEditingCurrentCell(GXEditStart::Typed, nChar);
        return TRUE;
    default:
        return FALSE;
    }
}

// Fails when no step is left.
BOOL CGXGridCore::Undo()
{
    if (!IsReady())
        return FALSE;
    // The step is taken out before it runs, because running it records its opposite in the same
    // parameter object. The gxUndo type passed along makes that record the matching redo step.
    const std::optional<CGXUndoStep> step = m_pParam->TakeUndoStep();
    if (!step)
        return FALSE;
    step->Execute(*this, gxUndo);
    return TRUE;
}

BOOL CGXGridCore::Redo()
{
    if (!IsReady())
        return FALSE;
    const std::optional<CGXUndoStep> step = m_pParam->TakeRedoStep();
    if (!step)
        return FALSE;
    step->Execute(*this, gxRedo);
    return TRUE;
}

BOOL CGXGridCore::CanUndo() const
{
    return m_pParam && m_pParam->CanUndo();
}

BOOL CGXGridCore::CanRedo() const
{
    return m_pParam && m_pParam->CanRedo();
}

// From here on are the defaults of the hooks: leaving a cell is always allowed, and editing,
// clipboard and mouse capture do not exist until a derived class supplies them.
BOOL CGXGridCore::OnLeaveCurrentCell(ROWCOL, ROWCOL)
{
    return TRUE;
}

void CGXGridCore::OnCurrentCellChanged(ROWCOL, ROWCOL, BOOL) {}
void CGXGridCore::OnCellsChanged(const CGXRange&, UINT) {}
void CGXGridCore::OnColWidthsChanged(ROWCOL, ROWCOL, UINT) {}
void CGXGridCore::OnRowHeightsChanged(ROWCOL, ROWCOL, UINT) {}
void CGXGridCore::OnFrozenChanged(UINT) {}
void CGXGridCore::OnBaseStylesChanged(UINT) {}
void CGXGridCore::OnSelectionChanged() {}
void CGXGridCore::OnRowColCountChanged() {}
void CGXGridCore::OnUpdateLockChanged(BOOL) {}
void CGXGridCore::StartEditing(ROWCOL, ROWCOL, GXEditStart, UINT) {}

BOOL CGXGridCore::CancelEditing()
{
    return FALSE;
}

// One row a page makes the page keys move like the arrow keys until a derived class gives the real
// number.
ROWCOL CGXGridCore::GetPageRowCount() const
{
    return 1;
}

BOOL CGXGridCore::CutToClipboard()
{
    return FALSE;
}

BOOL CGXGridCore::PasteFromClipboard()
{
    return FALSE;
}

BOOL CGXGridCore::IsMouseCaptured() const
{
    return FALSE;
}

void CGXGridCore::CancelMouseCapture() {}

// Being attached is not enough: the parameter object must also have gone through Initialize.
BOOL CGXGridCore::IsReady() const
{
    return m_pParam && m_pParam->IsInitialized();
}

// Turns a range into plain cells within the grid; on FALSE cells is left as it was. firstRow and
// firstCol count only for sides the range leaves open: columns 2 to 9 in a grid of 10 rows and 5
// columns, with firstRow 1, become rows 1 to 10, columns 2 to 5. A cell range that names row 0
// keeps it.
BOOL CGXGridCore::ClipToGrid(const CGXRange& range, ROWCOL firstRow, ROWCOL firstCol, CGXRange& cells) const
{
    if (!range.IsValid())
        return FALSE;
    const ROWCOL rows = GetRowCount(), cols = GetColCount();
    // Bound by bound rather than a copy of the whole range: the caller has usually just built it, and a
    // copy at once would wait for those stores (this runs for every cell of a file that is loaded).
    const bool allRows = range.IsCols() || range.IsTable(), allCols = range.IsRows() || range.IsTable();
    const ROWCOL top = allRows ? firstRow : range.top;
    const ROWCOL left = allCols ? firstCol : range.left;
    const ROWCOL bottom = std::min(allRows ? rows : range.bottom, rows);
    const ROWCOL right = std::min(allCols ? cols : range.right, cols);
    if (top > bottom || left > right)
        return FALSE;
    cells.SetCells(top, left, bottom, right);
    return TRUE;
}

// Undo and redo record even while recording is switched off, or a step taken back could not be
// redone. A parameter object must be attached.
bool CGXGridCore::WantsUndo(GXCmdType ctCmd) const
{
    return ctCmd != gxDo || m_pParam->IsEnableUndo();
}

void CGXGridCore::Record(CGXUndoStep::Action action, std::size_t bytes, GXCmdType ctCmd)
{
    Record(ctCmd, std::move(action), bytes);
}

// Reaches the document only while m_bHints is set.
void CGXGridCore::ReportChange()
{
    if (m_bHints && m_pDocument)
        m_pDocument->SetModifiedFlag(TRUE);
}

// A notice that falls into a lock is dropped, not kept for later; OnUpdateLockChanged is where a
// derived class can catch up.
void CGXGridCore::CellsChanged(const CGXRange& cells, UINT flags)
{
    if (!IsLockUpdate())
        OnCellsChanged(cells, flags);
}

// The common path of the value setters: writes one text to every cell of the range. The old
// contents must be recorded before the loop overwrites them.
BOOL CGXGridCore::StoreValueRange(const CGXRange& range, std::string_view value, UINT flags, GXCmdType ctCmd)
{
    CGXRange cells;
    if (!IsReady() || !ClipToGrid(range, 1, 1, cells))
        return FALSE;
    if (WantsUndo(ctCmd)) {
        // A single cell is recorded as its text alone, without a cell store. An absent value is
        // kept apart from an empty text, so that undo removes the value instead of storing "".
        if (Height(cells) == 1 && Width(cells) == 1) {
            std::string_view stored;
            Record(ctCmd, cells.top, cells.left,
                   m_pParam->GetStoredValue(cells.top, cells.left, stored) ? std::optional(stored) : std::nullopt);
        } else {
            auto old = std::make_shared<CGXCellStore>();
            m_pParam->CopyCells(cells.top, cells.left, Height(cells), Width(cells), *old);
            const std::vector<CellBlock> blocks{{cells.top, cells.left, Height(cells), Width(cells), old}};
            Record(
                [blocks](CGXGridCore& grid, GXCmdType ct) { grid.WriteCellBlocks(blocks, GX_UPDATENOW, ct); },
                old->GetMemoryUsage(), ctCmd);
        }
    }
    for (std::uint64_t row = cells.top; row <= cells.bottom; ++row) {
        for (std::uint64_t col = cells.left; col <= cells.right; ++col)
            m_pParam->StoreValue(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col), value);
    }
    ReportChange();
    CellsChanged(cells, flags);
    return TRUE;
}

// Writes or empties several blocks as one undo step. Undo comes back here with the old contents,
// which in turn records the contents that it replaces.
void CGXGridCore::WriteCellBlocks(const std::vector<CellBlock>& blocks, UINT flags, GXCmdType ctCmd)
{
    if (!IsReady())
        return;
    // All blocks are copied before the first is written. If they overlap, each copy still holds
    // the original cells, and undo restores them in any order.
    if (WantsUndo(ctCmd)) {
        std::vector<CellBlock> old;
        std::size_t bytes = 0;
        for (const CellBlock& block : blocks) {
            auto values = std::make_shared<CGXCellStore>();
            m_pParam->CopyCells(block.top, block.left, block.rows, block.cols, *values);
            bytes += values->GetMemoryUsage();
            old.push_back({block.top, block.left, block.rows, block.cols, std::move(values)});
        }
        Record([old](CGXGridCore& grid, GXCmdType ct) { grid.WriteCellBlocks(old, GX_UPDATENOW, ct); }, bytes,
               ctCmd);
    }
    for (const CellBlock& block : blocks) {
        if (block.values) {
            m_pParam->WriteCells(block.top, block.left, *block.values, block.cols);
            continue;
        }
        // Right to left, so that each removal ends its row and moves no bytes.
        for (std::uint64_t row = block.top; row < std::uint64_t{block.top} + block.rows; ++row) {
            // The counter starts one past the right end and is lowered after the test: left 3 with
            // 2 columns gives 4, then 3. This also ends properly at column 0.
            for (std::uint64_t col = std::uint64_t{block.left} + block.cols; col-- > block.left;)
                m_pParam->RemoveValue(static_cast<ROWCOL>(row), static_cast<ROWCOL>(col));
        }
    }
    // The hooks run after the last block is written, so none of them sees a half-finished change.
    ReportChange();
    for (const CellBlock& block : blocks)
        CellsChanged(CGXRange(block.top, block.left, block.top + block.rows - 1, block.left + block.cols - 1),
                     flags);
}

// The opposite of RemoveRows. The number of rows comes from the content, so an empty store inserts
// nothing.
void CGXGridCore::InsertRowsWithContent(ROWCOL nRow, const CGXCellStore& content,
                                        const std::vector<int>& heights, UINT, GXCmdType ctCmd)
{
    const ROWCOL count = static_cast<ROWCOL>(content.GetRowCount());
    if (!IsReady() || count == 0 || nRow == 0 || nRow > std::uint64_t{GetRowCount()} + 1)
        return;
    m_pParam->InsertRowsAt(nRow, count, &content, &heights);
    RowsInserted(nRow, count);
    if (WantsUndo(ctCmd))
        Record([nRow, last = nRow + count - 1](
                   CGXGridCore& grid, GXCmdType ct) { grid.RemoveRows(nRow, last, GX_UPDATENOW, ct); },
               0, ctCmd);
    ReportChange();
    OnRowColCountChanged();
}

// The opposite of shrinking in SetColCount. From 5 columns back to 8, the content goes to columns
// 6 to 8 and the first width to column 6.
void CGXGridCore::RestoreCols(ROWCOL nCols, const CGXCellStore& content, const std::vector<int>& widths,
                              UINT flags, GXCmdType ctCmd)
{
    const ROWCOL old = GetColCount();
    if (!IsReady() || nCols <= old)
        return;
    // The columns must exist before their cells and widths can be written.
    m_pParam->ChangeColCount(nCols);
    m_pParam->WriteCells(0, old + 1, content, nCols - old);
    for (std::size_t i = 0; i < widths.size(); ++i)
        m_pParam->SetColWidth(static_cast<ROWCOL>(old + 1 + i), widths[i]);
    if (WantsUndo(ctCmd))
        Record([old](CGXGridCore& grid, GXCmdType ct) { grid.SetColCount(old, GX_UPDATENOW, ct); }, 0, ctCmd);
    ReportChange();
    // The new count is reported first, so that a derived class knows the columns before it hears
    // of their widths and cells.
    OnRowColCountChanged();
    OnColWidthsChanged(old + 1, nCols, flags);
    CellsChanged(CGXRange(0, old + 1, GetRowCount(), nCols), flags);
}

// Sets one width per column from nFromCol on. The callers have checked that the grid is ready and
// the columns exist; nothing is checked again here.
void CGXGridCore::SetColWidths(ROWCOL nFromCol, const std::vector<int>& widths, UINT flags, GXCmdType ctCmd)
{
    if (widths.empty())
        return;
    if (WantsUndo(ctCmd)) {
        std::vector<int> old;
        // The settings are kept, not the results of GetColWidth, and undo passes them back to
        // SetColWidth as they were.
        for (std::size_t i = 0; i < widths.size(); ++i)
            old.push_back(m_pParam->GetColWidthSetting(static_cast<ROWCOL>(nFromCol + i)));
        Record([nFromCol, old](CGXGridCore& grid,
                               GXCmdType ct) { grid.SetColWidths(nFromCol, old, GX_UPDATENOW, ct); },
               old.size() * sizeof(int), ctCmd);
    }
    for (std::size_t i = 0; i < widths.size(); ++i)
        m_pParam->SetColWidth(static_cast<ROWCOL>(nFromCol + i), widths[i]);
    ReportChange();
    OnColWidthsChanged(nFromCol, static_cast<ROWCOL>(nFromCol + widths.size() - 1), flags);
}

// Keeps the current cell on its content: with 2 rows inserted at row 4, row 5 becomes 7 and row 3
// stays. The position moves even when no cell is current, as a later move starts from it.
void CGXGridCore::RowsInserted(ROWCOL nRow, ROWCOL nCount)
{
    ROWCOL row, col;
    const BOOL current = m_pParam->GetCurrentCell(row, col);
    if (row >= nRow)
        m_pParam->SetCurrentCell(row + nCount, col, current);
    DropSelection();
}

// After rows 3 to 5 are removed, row 8 becomes 5, and row 4, itself removed, becomes 3, the row
// that moved up into its place.
void CGXGridCore::RowsRemoved(ROWCOL nFromRow, ROWCOL nToRow)
{
    ROWCOL row, col;
    BOOL current = m_pParam->GetCurrentCell(row, col);
    if (row > nToRow)
        row -= nToRow - nFromRow + 1;
    else if (row >= nFromRow)
        row = nFromRow;
    // If the last rows were removed, the position falls back to the new last row. With no rows
    // left it is 0, a header row, and no cell is current any more.
    row = std::min(row, GetRowCount());
    m_pParam->SetCurrentCell(row, col, current && row != 0);
    DropSelection();
}

// Columns are only lost at the right end, so limiting the column is enough.
void CGXGridCore::ClampCurrentCell()
{
    ROWCOL row, col;
    const BOOL current = m_pParam->GetCurrentCell(row, col);
    col = std::min(col, GetColCount());
    m_pParam->SetCurrentCell(row, col, current && col != 0);
}

void CGXGridCore::DropSelection()
{
    // Ranges would no longer name the rows they were made on.
    if (!m_pParam->GetRangeList()->IsEmpty()) {
        m_pParam->GetRangeList()->RemoveAll();
        OnSelectionChanged();
    }
}

// Every change of the current cell by a caller or key passes here. Header row 0 and column 0
// cannot become current.
BOOL CGXGridCore::ChangeCurrentCell(ROWCOL nRow, ROWCOL nCol, UINT flags, BOOL bSetEdit)
{
    if (!IsReady() || nRow == 0 || nCol == 0 || nRow > GetRowCount() || nCol > GetColCount())
        return FALSE;
    ROWCOL row, col;
    const BOOL current = GetCurrentCell(row, col);
    if (current && row == nRow && col == nCol)
        return TRUE;
    // The old cell may refuse to be left, so it is asked before anything changes.
    if (current && !OnLeaveCurrentCell(row, col))
        return FALSE;
    // Stored before the hook runs, so that the hook already finds the new cell as current.
    m_pParam->SetCurrentCell(nRow, nCol, TRUE);
    OnCurrentCellChanged(nRow, nCol, bSetEdit);
    ScrollCellInView(nRow, nCol, flags);
    return TRUE;
}

// FALSE leaves the key to the caller; a letter pressed without Ctrl takes that way and can then
// arrive as a WM_CHAR that starts editing.
BOOL CGXGridCore::ProcessKeyDown(UINT nKey, bool shift, bool control)
{
    switch (nKey) {
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
        if (control)
            return FALSE;
        // The result of the move is ignored: at the edge of the grid the arrow key still counts as
        // used.
        MoveCurrentCell(nKey == VK_UP     ? GX_UP
                        : nKey == VK_DOWN ? GX_DOWN
                        : nKey == VK_LEFT ? GX_LEFT
                                          : GX_RIGHT);
        return TRUE;
    case VK_PRIOR:
        MoveCurrentCell(GX_PAGEUP);
        return TRUE;
    case VK_NEXT:
        MoveCurrentCell(GX_PAGEDOWN);
        return TRUE;
    case VK_HOME:
        if (control)
            MoveCurrentCell(GX_FIRSTCELL);
        else
            StartEditingCurrentCell(GXEditStart::CaretHome, 0);
        return TRUE;
    case VK_END:
        if (control)
            MoveCurrentCell(GX_LASTCELL);
        else
            StartEditingCurrentCell(GXEditStart::CaretEnd, 0);
        return TRUE;
    case VK_F2:
        StartEditingCurrentCell(GXEditStart::KeepText, 0);
        return TRUE;
    case VK_ESCAPE:
        CancelEditing();
        return TRUE;
    // Shift cuts, a selection is cleared directly, and otherwise the current cell's editor opens
    // emptied, so that Escape can still bring the text back.
    case VK_DELETE:
        if (control)
            return FALSE;
        if (shift)
            CutToClipboard();
        else if (m_pParam && !m_pParam->GetRangeList()->IsEmpty())
            ClearCells(*m_pParam->GetRangeList());
        else
            StartEditingCurrentCell(GXEditStart::Emptied, 0);
        return TRUE;
    case VK_INSERT:
        if (!shift || control)
            return FALSE;
        PasteFromClipboard();
        return TRUE;
    // Ctrl+Backspace and Ctrl+R both redo; Alt+Backspace, which undoes, arrives as a system key in
    // ProcessKeys.
    case VK_BACK:
    case kKeyR:
        if (!control)
            return FALSE;
        Redo();
        return TRUE;
    case kKeyZ:
        if (!control)
            return FALSE;
        Undo();
        return TRUE;
    default:
        return FALSE;
    }
}

void CGXGridCore::StartEditingCurrentCell(GXEditStart how, UINT nChar)
{
    ROWCOL row, col;
    if (GetCurrentCell(row, col))
        StartEditing(row, col, how, nChar);
}

// A step holds either an action or one cell's old value. The command type is passed on, so that
// the call made here records the opposite step.
void CGXUndoStep::Execute(CGXGridCore& grid, GXCmdType ctCmd) const
{
    if (const auto* action = std::get_if<Action>(&m_change)) {
        (*action)(grid, ctCmd);
        return;
    }
    const auto& cell = std::get<CellValue>(m_change);
    // A cell that had no value is emptied through a block without a store, which removes the
    // value.
    if (cell.hadValue)
        grid.StoreValueRange(CGXRange(cell.row, cell.col), cell.value, GX_UPDATENOW, ctCmd);
    else
        grid.WriteCellBlocks({{cell.row, cell.col, 1, 1, nullptr}}, GX_UPDATENOW, ctCmd);
}
