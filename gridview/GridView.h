#pragma once
// CGridView: the view that shows a document's table as a grid. It fills the grid from the document's
// lines and copies the cells back for a save, moves between cells on Tab, Shift+Tab and Enter, inserts
// and deletes rows, and changes the frozen rows and columns.

#include "platform/gridkit/GXGridView.h"

class CStringList;

class CGridView : public CGXGridView
{
    DECLARE_DYNCREATE(CGridView)

public:
    CGridView();
    ~CGridView() override;

    void OnInitialUpdate() override;
    BOOL ProcessKeys(CWnd* pSender, UINT nMessage, UINT nChar, UINT nRepCnt, UINT flags) override;

    // The grid shows the lines as cells: one row per line and one column per field, plus a spare row and
    // column, numbered rows, the Tahoma 8 standard style, fitted widths and the first row frozen.
    void LoadLinesToGrid(const CStringList* pLines);
    // Rebuilds the list from the cells: one string per row but the last, its cells but the last joined by
    // tabs, each string ending in a line feed.
    void CopyGridToLines(CStringList* pLines);
    // The largest number of fields in any line: its separators plus one; 0 for an empty list.
    static int CountMaxFields(const CStringList* pLines, char separator);
    // Writes the row numbers into the headers of every row but the last.
    void NumberRowHeaders();

protected:
    void OnFrozenRowsDecrease();
    void OnFrozenRowsIncrease();
    void OnSetFrozenCells();
    void OnFrozenColsDecrease();
    void OnFrozenColsIncrease();
    void OnDeleteRow();
    void OnInsertRow();

    DECLARE_MESSAGE_MAP()
};
