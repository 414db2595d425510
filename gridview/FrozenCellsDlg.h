#pragma once
// CFrozenCellsDlg: the Set Frozen Cells dialog, where both frozen counts are typed or stepped and applied
// together.

#include "platform/framework/Dialog.h"

class CFrozenCellsDlg : public CDialog
{
public:
    explicit CFrozenCellsDlg(CWnd* pParent = nullptr);
    ~CFrozenCellsDlg() override;

    int m_nFrozenCols;
    int m_nFrozenRows;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
