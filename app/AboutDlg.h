#pragma once
// CAboutDlg: the About box, dialog template 100.

#include "platform/framework/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
