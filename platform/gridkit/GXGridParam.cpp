/*
 * Keeps a grid's cell values, row heights, column widths, counts and undo lists in step with one
 * another. Row 0 and column 0 are the headers, so a size array in use holds one entry more than
 * its count. A change of rows or columns adjusts the cell store and size array first, then the
 * count, and notifies the table last, when the data is already in its new shape. Before
 * Initialize, reads fall back to empty text and default sizes, and cell writes are dropped. The
 * row, column and cell methods record no undo steps; their caller saves old content and adds the
 * step.
 */
#include "GXGridParam.h"

#include "GXGridTable.h"
#include "GXKitState.h"
#include "GXUndoStep.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGXGridParam, CObject)

CGXGridParam::CGXGridParam() : m_pTable(std::make_unique<CGXGridTable>(*this))
{
    // With no current kit state, the member defaults stay: line mode 0 and a solid pen.
    if (const CGXKitState* kit = CGXKitState::Current()) {
        m_nGridLineMode = kit->GetGridLineMode();
        m_nGridLinePenStyle = kit->GetGridLinePenStyle();
    }
}

// Defined here because the header only forward-declares CGXGridTable, and unique_ptr needs the
// complete type to delete it.
CGXGridParam::~CGXGridParam() = default;

void CGXGridParam::Initialize(BOOL bNoHeaderBorders)
{
    if (!m_pProperties)
        m_pProperties = std::make_unique<CGXDisplayProperties>();
    // bNoHeaderBorders counts only when the styles are created; a later call with another value
    // changes nothing.
    if (!m_pBaseStyles)
        m_pBaseStyles = std::make_unique<CGXBaseStyles>(bNoHeaderBorders);
    if (!m_pCells) {
        m_pCells = std::make_unique<CGXCellStore>();
        // Rows may have been set before the store existed, so it catches up with the count here,
        // header row included.
        m_pCells->SetRowCount(std::size_t{m_nRows} + 1);
    }
}

void CGXGridParam::EnableUndo(BOOL bEnable)
{
    m_bUndo = bEnable != FALSE;
    if (!m_bUndo) {
        m_undo.Clear();
        m_redo.Clear();
    }
}

BOOL CGXGridParam::GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const
{
    nRow = m_nCurrentRow;
    nCol = m_nCurrentCol;
    return m_bCurrentCell;
}

void CGXGridParam::SetCurrentCell(ROWCOL nRow, ROWCOL nCol, BOOL bCurrent)
{
    m_nCurrentRow = nRow;
    m_nCurrentCol = nCol;
    m_bCurrentCell = bCurrent;
}

void CGXGridParam::ChangeRowCount(ROWCOL nRows)
{
    const ROWCOL old = m_nRows;
    if (nRows == old)
        return;
    if (m_pCells)
        m_pCells->SetRowCount(std::size_t{nRows} + 1);
    if (!m_rowHeights.empty())
        Resize(m_rowHeights, std::size_t{nRows} + 1);
    m_nRows = nRows;
    // Going from 10 rows to 7 reports 3 removed from row 8; going back reports 3 inserted at row
    // 8.
    if (nRows > old)
        m_pTable->NotifyRowsInserted(old + 1, nRows - old);
    else
        m_pTable->NotifyRowsRemoved(nRows + 1, old - nRows);
}

void CGXGridParam::ChangeColCount(ROWCOL nCols)
{
    const ROWCOL old = m_nCols;
    if (nCols == old)
        return;
    // Without this cut, values in the lost columns would show again once the column count grew.
    // Column 0 is kept too, hence the + 1.
    if (m_pCells && nCols < old)
        m_pCells->TruncateCols(std::size_t{nCols} + 1);
    if (!m_colWidths.empty())
        Resize(m_colWidths, std::size_t{nCols} + 1);
    m_nCols = nCols;
    if (nCols > old)
        m_pTable->NotifyColsInserted(old + 1, nCols - old);
    else
        m_pTable->NotifyColsRemoved(nCols + 1, old - nCols);
}

// nRow and nCount are not checked here. pContent should hold nCount rows, since the store is not
// told the count, and pHeights needs at least nCount entries.
void CGXGridParam::InsertRowsAt(ROWCOL nRow, ROWCOL nCount, const CGXCellStore* pContent,
                                const std::vector<int>* pHeights)
{
    if (nCount == 0)
        return;
    if (m_pCells) {
        if (pContent)
            m_pCells->InsertRowsFrom(nRow, *pContent);
        else
            m_pCells->InsertRows(nRow, nCount);
    }
    // Heights that are all -1 do not bring the array into being.
    const bool heightsGiven =
        pHeights && std::any_of(pHeights->begin(), pHeights->end(), [](int h) { return h >= 0; });
    // Sized for the old count, because the new entries are inserted below: 5 rows give 6 entries,
    // and inserting 2 makes 8, which fits 7 rows.
    if (heightsGiven && m_rowHeights.empty())
        Resize(m_rowHeights, std::size_t{m_nRows} + 1);
    if (!m_rowHeights.empty()) {
        const auto at = m_rowHeights.begin() + nRow;
        if (pHeights)
            m_rowHeights.insert(at, pHeights->begin(), pHeights->begin() + nCount);
        else
            m_rowHeights.insert(at, nCount, -1);
    }
    m_nRows += nCount;
    m_pTable->NotifyRowsInserted(nRow, nCount);
}

void CGXGridParam::RemoveRowsAt(ROWCOL nFrom, ROWCOL nTo, CGXCellStore* pContent, std::vector<int>* pHeights)
{
    // Both ends are included: rows 3 to 5 make 3. The range must lie within the row count, with
    // nFrom not above nTo.
    const std::size_t count = std::size_t{nTo} - nFrom + 1;
    if (m_pCells) {
        if (pContent)
            m_pCells->ExtractRows(nFrom, count, *pContent);
        else
            m_pCells->RemoveRows(nFrom, count);
    }
    // Stays all -1 when no height was ever set, which InsertRowsAt takes back as defaults.
    if (pHeights)
        pHeights->assign(count, -1);
    if (!m_rowHeights.empty()) {
        const auto first = m_rowHeights.begin() + nFrom;
        if (pHeights)
            std::copy(first, first + static_cast<std::ptrdiff_t>(count), pHeights->begin());
        m_rowHeights.erase(first, first + static_cast<std::ptrdiff_t>(count));
    }
    m_nRows -= static_cast<ROWCOL>(count);
    m_pTable->NotifyRowsRemoved(nFrom, static_cast<ROWCOL>(count));
}

BOOL CGXGridParam::GetStoredValue(ROWCOL nRow, ROWCOL nCol, std::string_view& value) const
{
    return m_pCells && nCol <= m_nCols && m_pCells->GetValue(nRow, nCol, value);
}

std::string_view CGXGridParam::GetValueText(ROWCOL nRow, ROWCOL nCol) const
{
    std::string_view value;
    if (GetStoredValue(nRow, nCol, value))
        return value;
    return GetInheritedValue(nRow, nCol);
}

std::string_view CGXGridParam::GetInheritedValue(ROWCOL nRow, ROWCOL nCol) const
{
    if (!m_pBaseStyles)
        return {};
    // Row 0 is tested first, so the corner cell takes the column header's style.
    const char* baseName = nRow == 0   ? CGXBaseStyles::kColumnHeader
                           : nCol == 0 ? CGXBaseStyles::kRowHeader
                                       : CGXBaseStyles::kStandard;
    // A header style without a value falls through to Standard. One that includes an empty value
    // ends the search with empty text.
    for (const char* name : {baseName, CGXBaseStyles::kStandard}) {
        const CGXStyle* style = m_pBaseStyles->Lookup(name);
        if (style && style->GetIncludeValue())
            return style->GetValue().view();
    }
    return {};
}

void CGXGridParam::StoreValue(ROWCOL nRow, ROWCOL nCol, std::string_view value)
{
    if (m_pCells && nRow <= m_nRows && nCol <= m_nCols)
        m_pCells->SetValue(nRow, nCol, value);
}

void CGXGridParam::RemoveValue(ROWCOL nRow, ROWCOL nCol)
{
    if (m_pCells && nRow <= m_nRows && nCol <= m_nCols)
        m_pCells->RemoveValue(nRow, nCol);
}

void CGXGridParam::CopyCells(ROWCOL nRow, ROWCOL nCol, ROWCOL nRows, ROWCOL nCols, CGXCellStore& block) const
{
    // With no store the block is emptied, so the caller does not keep content from an earlier use.
    if (m_pCells)
        m_pCells->CopyBlock(nRow, nCol, nRows, nCols, block);
    else
        block = CGXCellStore();
}

void CGXGridParam::WriteCells(ROWCOL nRow, ROWCOL nCol, const CGXCellStore& block, ROWCOL nCols)
{
    // Limits the width to the columns left: with 5 columns and nCol 4, at most 5 + 1 - 4 = 2. The
    // subtraction is unsigned, so nCol must not exceed the column count + 1.
    if (m_pCells)
        m_pCells->WriteBlock(nRow, nCol, block,
                             std::min<std::size_t>(nCols, std::size_t{m_nCols} + 1 - nCol));
}

void CGXGridParam::SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows)
{
    m_nFrozenRows = nFrozenRows;
    m_nHeaderRows = nHeaderRows;
}

void CGXGridParam::SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols)
{
    m_nFrozenCols = nFrozenCols;
    m_nHeaderCols = nHeaderCols;
}

int CGXGridParam::GetRowHeight(ROWCOL nRow) const
{
    // The size test also covers the empty array, and a negative entry means the default.
    if (nRow < m_rowHeights.size() && m_rowHeights[nRow] >= 0)
        return m_rowHeights[nRow];
    // Before Initialize a temporary properties object supplies the default.
    return m_pProperties ? m_pProperties->GetDefaultRowHeight()
                         : CGXDisplayProperties().GetDefaultRowHeight();
}

int CGXGridParam::GetColWidth(ROWCOL nCol) const
{
    if (nCol < m_colWidths.size() && m_colWidths[nCol] >= 0)
        return m_colWidths[nCol];
    return m_pProperties ? m_pProperties->GetDefaultColWidth() : CGXDisplayProperties().GetDefaultColWidth();
}

void CGXGridParam::SetRowHeight(ROWCOL nRow, int nHeight)
{
    if (nRow > m_nRows)
        return;
    if (m_rowHeights.empty())
        Resize(m_rowHeights, std::size_t{m_nRows} + 1);
    m_rowHeights[nRow] = nHeight;
}

void CGXGridParam::SetColWidth(ROWCOL nCol, int nWidth)
{
    if (nCol > m_nCols)
        return;
    if (m_colWidths.empty())
        Resize(m_colWidths, std::size_t{m_nCols} + 1);
    m_colWidths[nCol] = nWidth;
}

void CGXGridParam::Resize(std::vector<int>& sizes, std::size_t count)
{
    // Only added entries become -1; existing ones keep their values, and shrinking drops the tail.
    sizes.resize(count, -1);
}

std::optional<CGXUndoStep> CGXGridParam::TakeUndoStep()
{
    return m_undo.Take();
}

std::optional<CGXUndoStep> CGXGridParam::TakeRedoStep()
{
    return m_redo.Take();
}

void CGXGridParam::ClearRedo()
{
    m_redo.Clear();
}

wxGridTableBase* CGXGridParam::GetTable()
{
    return m_pTable.get();
}

// Drops the oldest steps beyond the budget, but never the latest.
void CGXGridParam::StepList::TrimToBudget()
{
    // Add calls this for the redo list as well. Steps of 30, 30 and 20 MB exceed the 64 MB budget,
    // so the first goes and 50 MB remain; a single 70 MB step stays.
    while (bytes > kUndoBudget && steps.size() > 1) {
        bytes -= steps.front().GetSize();
        steps.pop_front();
    }
}

std::optional<CGXUndoStep> CGXGridParam::StepList::Take()
{
    if (steps.empty())
        return std::nullopt;
    // Moved out before pop_back destroys the element; its size is then taken off the running total
    // that Add built up.
    std::optional<CGXUndoStep> step(std::move(steps.back()));
    steps.pop_back();
    bytes -= step->GetSize();
    return step;
}

void CGXGridParam::StepList::Clear()
{
    // Every change clears the redo list, which is nearly always empty already.
    if (steps.empty())
        return;
    steps.clear();
    bytes = 0;
}
