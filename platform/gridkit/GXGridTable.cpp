/*
 * Serves the cells of a CGXGridParam to wxGrid, converting between the window's indexes from 0 and
 * the parameter object's numbers from 1, and between its text and wxString. Reads go straight to
 * m_param, so no copy here can go stale. wxGrid does keep row and column counts of its own, so a
 * change of the parameter object's counts has to be followed by the matching Notify call.
 */
#include "GXGridTable.h"

#include "GXGridAttrProvider.h"
#include "GXGridParam.h"
#include "platform/framework/TextCodec.h"

namespace {
// The window counts rows and columns from 0 for our 1.
ROWCOL Ours(int index)
{
    return static_cast<ROWCOL>(index) + 1;
}

void Send(wxGridTableBase& table, int id, int first, int second = -1)
{
    // With no window showing the table the message is dropped: a window reads the counts itself
    // when it is given the table.
    if (wxGrid* grid = table.GetView()) {
        wxGridTableMessage message(&table, id, first, second);
        grid->ProcessTableMessage(message);
    }
}
} // namespace

CGXGridTable::CGXGridTable(CGXGridParam& param) : m_param(param)
{
    SetAttrProvider(new CGXGridAttrProvider(param));
}

CGXGridTable::~CGXGridTable()
{
    // A window that went first has already let go of the table in its destructor, which leaves
    // GetView null here.
    if (wxGrid* grid = GetView())
        grid->SetTable(nullptr, false);
}

int CGXGridTable::GetNumberRows()
{
    return static_cast<int>(m_param.GetRowCount());
}

int CGXGridTable::GetNumberCols()
{
    return static_cast<int>(m_param.GetColCount());
}

bool CGXGridTable::IsEmptyCell(int row, int col)
{
    return m_param.GetValueText(Ours(row), Ours(col)).empty();
}

wxString CGXGridTable::GetValue(int row, int col)
{
    return AfxDecodeText(m_param.GetValueText(Ours(row), Ours(col)));
}

void CGXGridTable::SetValue(int row, int col, const wxString& value)
{
    m_param.StoreValue(Ours(row), Ours(col), AfxEncodeText(value));
}

wxString CGXGridTable::GetRowLabelValue(int row)
{
    return AfxDecodeText(m_param.GetValueText(Ours(row), 0));
}

wxString CGXGridTable::GetColLabelValue(int col)
{
    std::string_view value;
    // The result decides, not the text: the letters appear only where the header cell stores no
    // value.
    if (m_param.GetStoredValue(0, Ours(col), value))
        return AfxDecodeText(value);
    return wxString::FromAscii(ColumnLetters(Ours(col)).c_str());
}

bool CGXGridTable::InsertRows(size_t, size_t)
{
    // False tells wxGrid that nothing was changed, so it leaves its own counts alone.
    return false;
}

bool CGXGridTable::AppendRows(size_t)
{
    return false;
}

bool CGXGridTable::DeleteRows(size_t, size_t)
{
    return false;
}

bool CGXGridTable::InsertCols(size_t, size_t)
{
    return false;
}

bool CGXGridTable::AppendCols(size_t)
{
    return false;
}

bool CGXGridTable::DeleteCols(size_t, size_t)
{
    return false;
}

void CGXGridTable::NotifyRowsInserted(ROWCOL nRow, ROWCOL nCount)
{
    // The count must already include the new rows. With 10 rows, adding 2 at row 11 makes 12, and
    // 11 + 2 - 1 = 12 means appended; adding them at row 5 gives 6, so they are sent as inserted
    // before index 4.
    if (nRow + nCount - 1 == m_param.GetRowCount())
        Send(*this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(nCount));
    else
        Send(*this, wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(nRow - 1), static_cast<int>(nCount));
}

void CGXGridTable::NotifyRowsRemoved(ROWCOL nRow, ROWCOL nCount)
{
    Send(*this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(nRow - 1), static_cast<int>(nCount));
}

void CGXGridTable::NotifyColsInserted(ROWCOL nCol, ROWCOL nCount)
{
    if (nCol + nCount - 1 == m_param.GetColCount())
        Send(*this, wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(nCount));
    else
        Send(*this, wxGRIDTABLE_NOTIFY_COLS_INSERTED, static_cast<int>(nCol - 1), static_cast<int>(nCount));
}

void CGXGridTable::NotifyColsRemoved(ROWCOL nCol, ROWCOL nCount)
{
    Send(*this, wxGRIDTABLE_NOTIFY_COLS_DELETED, static_cast<int>(nCol - 1), static_cast<int>(nCount));
}

std::string CGXGridTable::ColumnLetters(ROWCOL nCol)
{
    std::string letters;
    // There is no zero digit, hence the n - 1 in both places. Column 28 gives 27 % 26 = 1, B, then
    // n = 27 / 26 = 1 gives A in front: "AB". Column 0 gives an empty string.
    for (std::uint64_t n = nCol; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}
