#pragma once
// CGXGridParam: a grid's data — cells, row and column counts, base styles, row heights and column widths,
// frozen rows and columns, the selection and the current cell, the update lock and the undo record. A
// document can own it while grids show it. Its table (GetTable) is what the grid window shows.
//
// A new object holds the kit's defaults only: the display properties, the base styles and the cell store
// come with Initialize, which the grid's initial update runs.

#include "GXBaseStyles.h"
#include "GXCellStore.h"
#include "GXDisplayProperties.h"
#include "GXRangeList.h"
#include "GXUndoStep.h"
#include "platform/framework/Object.h"

#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CGXGridTable;
class wxGridTableBase;

class CGXGridParam : public CObject
{
    DECLARE_DYNAMIC(CGXGridParam)

public:
    CGXGridParam();
    ~CGXGridParam() override;
    CGXGridParam(const CGXGridParam&) = delete;
    CGXGridParam& operator=(const CGXGridParam&) = delete;

    // Completes the object: display properties, base styles (headers without border lines when
    // bNoHeaderBorders) and an empty cell store. Parts it has already are kept.
    void Initialize(BOOL bNoHeaderBorders);
    BOOL IsInitialized() const { return m_pCells != nullptr; }

    // Undo recording. Turning it off drops the recorded steps: changes made while it is off could not be
    // taken back in order.
    void EnableUndo(BOOL bEnable = TRUE);
    BOOL IsEnableUndo() const { return m_bUndo; }

    // The update lock: while it is set, no grid on this object draws.
    BOOL IsLockUpdate() const { return m_bLockUpdate; }
    void SetLockUpdate(BOOL bLock) { m_bLockUpdate = bLock != FALSE; }

    CGXRangeList* GetRangeList() { return &m_selection; }
    const CGXRangeList* GetRangeList() const { return &m_selection; }

    // The held position of the current cell, also when no cell is current (row 0, column 0 before one has
    // been); TRUE when a cell is current.
    BOOL GetCurrentCell(ROWCOL& nRow, ROWCOL& nCol) const;
    void SetCurrentCell(ROWCOL nRow, ROWCOL nCol, BOOL bCurrent);

    // Copied from the kit-wide defaults when the object is made.
    int GetGridLineMode() const { return m_nGridLineMode; }
    UINT GetGridLinePenStyle() const { return m_nGridLinePenStyle; }

    // Null until Initialize.
    CGXDisplayProperties* GetProperties() { return m_pProperties.get(); }
    CGXBaseStyles* GetBaseStyles() { return m_pBaseStyles.get(); }
    const CGXBaseStyles* GetBaseStyles() const { return m_pBaseStyles.get(); }
    const CGXCellStore* GetCellStore() const { return m_pCells.get(); }

    ROWCOL GetRowCount() const { return m_nRows; }
    ROWCOL GetColCount() const { return m_nCols; }
    // Rows and columns gained are empty; those lost take their cells, heights and widths with them.
    void ChangeRowCount(ROWCOL nRows);
    void ChangeColCount(ROWCOL nCols);
    // Inserts count rows at nRow: empty ones, or the rows of content with their heights (-1: default).
    void InsertRowsAt(ROWCOL nRow, ROWCOL nCount, const CGXCellStore* pContent = nullptr,
                      const std::vector<int>* pHeights = nullptr);
    // Removes the rows nFrom to nTo; with pContent and pHeights they receive the rows and their heights.
    void RemoveRowsAt(ROWCOL nFrom, ROWCOL nTo, CGXCellStore* pContent = nullptr,
                      std::vector<int>* pHeights = nullptr);

    // The value stored in the cell; FALSE when it stores none.
    BOOL GetStoredValue(ROWCOL nRow, ROWCOL nCol, std::string_view& value) const;
    // The stored value, or the value the cell takes from the base styles (empty unless one carries one).
    std::string_view GetValueText(ROWCOL nRow, ROWCOL nCol) const;
    // The value a cell without one of its own takes from the base styles: "Column Header" for row 0, "Row
    // Header" for column 0, then "Standard".
    std::string_view GetInheritedValue(ROWCOL nRow, ROWCOL nCol) const;
    // Cells outside the counts are left alone.
    void StoreValue(ROWCOL nRow, ROWCOL nCol, std::string_view value);
    void RemoveValue(ROWCOL nRow, ROWCOL nCol);
    // Cell values as a block of rows x cols cells from (row, col), for taking a change back.
    void CopyCells(ROWCOL nRow, ROWCOL nCol, ROWCOL nRows, ROWCOL nCols, CGXCellStore& block) const;
    void WriteCells(ROWCOL nRow, ROWCOL nCol, const CGXCellStore& block, ROWCOL nCols);

    ROWCOL GetFrozenRows() const { return m_nFrozenRows; }
    ROWCOL GetHeaderRows() const { return m_nHeaderRows; }
    ROWCOL GetFrozenCols() const { return m_nFrozenCols; }
    ROWCOL GetHeaderCols() const { return m_nHeaderCols; }
    // Kept as given, also above the row or column count.
    void SetFrozenRows(ROWCOL nFrozenRows, ROWCOL nHeaderRows);
    void SetFrozenCols(ROWCOL nFrozenCols, ROWCOL nHeaderCols);

    // In pixels; rows and columns that were given none have the default of the display properties.
    int GetRowHeight(ROWCOL nRow) const;
    int GetColWidth(ROWCOL nCol) const;
    // -1 gives the row or column the default again.
    void SetRowHeight(ROWCOL nRow, int nHeight);
    void SetColWidth(ROWCOL nCol, int nWidth);
    // The width the column was given, -1 for the default.
    int GetColWidthSetting(ROWCOL nCol) const { return nCol < m_colWidths.size() ? m_colWidths[nCol] : -1; }

    // The undo and redo lists, latest step last. The undo list keeps at most kUndoBudget bytes of steps
    // (always the latest one), dropping the oldest.
    // Each takes a step or what its constructor takes, to build it in place.
    template <class... Step>
    void AddUndoStep(Step&&... step)
    {
        m_undo.Add(std::forward<Step>(step)...);
    }
    template <class... Step>
    void AddRedoStep(Step&&... step)
    {
        m_redo.Add(std::forward<Step>(step)...);
    }
    std::optional<CGXUndoStep> TakeUndoStep();
    std::optional<CGXUndoStep> TakeRedoStep();
    void ClearRedo();
    BOOL CanUndo() const { return !m_undo.steps.empty(); }
    BOOL CanRedo() const { return !m_redo.steps.empty(); }
    static constexpr std::size_t kUndoBudget = std::size_t{64} << 20;

    // The table for the grid window (wxGrid::SetTable with takeOwnership false): its rows and columns are
    // ours from 1; it tells the window when rows or columns come or go.
    wxGridTableBase* GetTable();

private:
    struct StepList
    {
        std::deque<CGXUndoStep> steps;
        std::size_t bytes = 0;
        template <class... Step>
        void Add(Step&&... step)
        {
            steps.emplace_back(std::forward<Step>(step)...);
            bytes += steps.back().GetSize();
            TrimToBudget();
        }
        void TrimToBudget();
        std::optional<CGXUndoStep> Take();
        void Clear();
    };

    static void Resize(std::vector<int>& sizes, std::size_t count);

    BOOL m_bUndo = TRUE;
    BOOL m_bLockUpdate = FALSE;
    int m_nGridLineMode = 0;
    UINT m_nGridLinePenStyle = PS_SOLID;

    ROWCOL m_nRows = 0;
    ROWCOL m_nCols = 0;
    ROWCOL m_nFrozenRows = 0;
    ROWCOL m_nHeaderRows = 0;
    ROWCOL m_nFrozenCols = 0;
    ROWCOL m_nHeaderCols = 0;
    ROWCOL m_nCurrentRow = 0;
    ROWCOL m_nCurrentCol = 0;
    BOOL m_bCurrentCell = FALSE;
    CGXRangeList m_selection;

    std::unique_ptr<CGXDisplayProperties> m_pProperties;
    std::unique_ptr<CGXBaseStyles> m_pBaseStyles;
    std::unique_ptr<CGXCellStore> m_pCells; // rows and columns from 0, the headers included
    // Empty until a height or width is set; then one entry per row or column, -1 for the default.
    std::vector<int> m_rowHeights;
    std::vector<int> m_colWidths;

    StepList m_undo;
    StepList m_redo;

    std::unique_ptr<CGXGridTable> m_pTable;
};
