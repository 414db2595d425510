#include "CmdUI.h"

#include "CmdTarget.h"

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn ? TRUE : FALSE;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL bUpdateHandler = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (m_bEnableChanged)
        return TRUE;
    // An update handler that only sets the check mark leaves the enabling to the command handler.
    AFX_CMDHANDLERINFO info;
    const BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
    if (bDisableIfNoHndler)
        Enable(bHandler);
    return bUpdateHandler || bHandler;
}
