/*
 * Moves the two frozen counts between the dialog's fields and its members, and accepts 0 to 100
 * for each.
 */
#include "FrozenCellsDlg.h"

#include "platform/framework/DataExchange.h"
#include "resources/Resource.h"

BEGIN_MESSAGE_MAP(CFrozenCellsDlg, CDialog)
END_MESSAGE_MAP()

CFrozenCellsDlg::CFrozenCellsDlg(CWnd* pParent) : CDialog(IDD_FROZEN_CELLS, pParent), m_nFrozenCols(0), m_nFrozenRows(0)
{
}

CFrozenCellsDlg::~CFrozenCellsDlg() = default;

void CFrozenCellsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FROZEN_COLS, m_nFrozenCols);
    // Directly after its transfer, so that a refused value returns the focus to this field.
    DDV_MinMaxInt(pDX, m_nFrozenCols, 0, 100);
    DDX_Text(pDX, IDC_FROZEN_ROWS, m_nFrozenRows);
    DDV_MinMaxInt(pDX, m_nFrozenRows, 0, 100);
}
