#pragma once
// CGXGridTable: a grid parameter object as the grid window's table. The window's rows and columns are the
// parameter object's from 1; row labels show the value stored in the row's header cell (empty where there
// is none), column labels the letters A, B, C... unless the column's header cell stores a value.
//
// Changes go through CGXGridCore, which records undo steps and reports them to the document; the table
// only shows the cells, and tells the window that shows it when rows or columns come or go.

#include "GXDefs.h"

#include <string>

#include <wx/grid.h>

class CGXGridParam;

class CGXGridTable : public wxGridTableBase
{
public:
    // The header cells are drawn as the header base styles say (CGXGridAttrProvider).
    explicit CGXGridTable(CGXGridParam& param);
    // The window may outlive its document's parameter object (wx deletes windows later): it is left
    // without a table rather than with a deleted one.
    ~CGXGridTable() override;

    int GetNumberRows() override;
    int GetNumberCols() override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetValue(int row, int col) override;
    // Stores the text without undo step or change report.
    void SetValue(int row, int col, const wxString& value) override;
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int col) override;

    // Rows and columns change through CGXGridCore only.
    bool InsertRows(size_t pos, size_t numRows) override;
    bool AppendRows(size_t numRows) override;
    bool DeleteRows(size_t pos, size_t numRows) override;
    bool InsertCols(size_t pos, size_t numCols) override;
    bool AppendCols(size_t numCols) override;
    bool DeleteCols(size_t pos, size_t numCols) override;

    // Tell the window showing the table, if any, that rows or columns were inserted or removed; the
    // numbers are the parameter object's.
    void NotifyRowsInserted(ROWCOL nRow, ROWCOL nCount);
    void NotifyRowsRemoved(ROWCOL nRow, ROWCOL nCount);
    void NotifyColsInserted(ROWCOL nCol, ROWCOL nCount);
    void NotifyColsRemoved(ROWCOL nCol, ROWCOL nCount);

    // The letters of a column without a header value: A to Z, then AA, AB...
    static std::string ColumnLetters(ROWCOL nCol);

private:
    CGXGridParam& m_param;
};
