#pragma once
// Grids with no window for the grid kit's tests: the kit started as the program starts it, a grid on a
// parameter object of its own, a document that records how the grid marks it.

#include "platform/framework/Document.h"
#include "platform/gridkit/GXGridCore.h"
#include "platform/gridkit/GXKitState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class RecordingDocument : public CDocument
{
public:
    void SetModifiedFlag(BOOL bModified = TRUE) override
    {
        m_calls.push_back(bModified);
        CDocument::SetModifiedFlag(bModified);
    }

    std::vector<BOOL> m_calls;
};

// A cell as the grid stores it: no value, or a value.
using StoredCell = std::optional<std::string>;

inline StoredCell Stored(const CGXGridCore& grid, ROWCOL row, ROWCOL col)
{
    std::string_view value;
    if (!grid.GetParam()->GetStoredValue(row, col, value))
        return std::nullopt;
    return std::string(value);
}

// One string per row from 0, the values of columns 0 to the column count joined by '|'; a cell without value
// shows as '-'.
inline std::vector<std::string> Rows(const CGXGridCore& grid)
{
    std::vector<std::string> rows;
    for (ROWCOL row = 0; row <= grid.GetRowCount(); ++row) {
        std::string text;
        for (ROWCOL col = 0; col <= grid.GetColCount(); ++col) {
            if (col > 0)
                text += '|';
            text += Stored(grid, row, col).value_or("-");
        }
        rows.push_back(text);
    }
    return rows;
}

class GridTest : public testing::Test
{
protected:
    void SetUp() override
    {
        GXInit(1536, 0, 0);
        GXSetGridLineDefaults(1, PS_DOT, 1);
    }

    // The kit-wide state holds toolkit objects, which must go before the toolkit does.
    void TearDown() override { GXTerminate(nullptr); }

    // Makes the grid ready (as the window's initial update does) with rows x cols cells and fills them
    // from the lines: field j of line r into (r, j), and the row number into (r, 0), as a load does.
    static void Load(CGXGridCore& grid, ROWCOL rows, ROWCOL cols, const std::vector<std::string>& lines = {})
    {
        if (grid.GetParam() == nullptr || !grid.GetParam()->IsInitialized())
            grid.OnGridInitialUpdate();
        grid.GetParam()->EnableUndo(FALSE);
        grid.LockUpdate(TRUE);
        grid.SetRowCount(rows);
        grid.SetColCount(cols);
        for (ROWCOL row = 1; row <= lines.size(); ++row) {
            grid.SetValueRange(CGXRange(row, 0), std::to_string(row).c_str());
            const std::string& line = lines[row - 1];
            ROWCOL col = 1;
            for (std::size_t from = 0;; ++col) {
                const std::size_t tab = line.find('\t', from);
                grid.SetValueRange(CGXRange(row, col), CString(line.substr(from, tab - from)));
                if (tab == std::string::npos)
                    break;
                from = tab + 1;
            }
        }
        grid.LockUpdate(FALSE);
        grid.GetParam()->EnableUndo(TRUE);
    }

    CGXGridCore grid;
};
