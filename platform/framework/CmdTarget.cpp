/*
 * Finds and calls the handler of a command through chained message maps. OnCmdMsg walks from the
 * object's own class towards the root, FindMessageEntry picks the first fitting entry of a map,
 * and DispatchCmdMsg calls it by its signature code. The first entry found ends the walk, so a
 * derived class hides its base's handler even when its own answers FALSE.
 */
#include "CmdTarget.h"

#include "CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The root map holds only the end marker and has no base, which stops the walk.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP_ENTRY* entries, UINT message, UINT code,
                                                     UINT id)
{
    for (; entries->nSig != AfxSig_end; ++entries)
        if (entries->nMessage == message && entries->nCode == code && id >= entries->nID && id <= entries->nLastID)
            return entries;
    return nullptr;
}

BOOL CCmdTarget::DispatchCmdMsg(CCmdTarget* target, UINT nID, int, AFX_PMSG pfn, void* pExtra, UINT nSig)
{
    // Maps store every handler as AFX_PMSG; it must be cast back to its real type before the call,
    // so nSig has to be right.
    switch (nSig) {
    case AfxSig_vv:
        (target->*pfn)();
        return TRUE;
    case AfxSig_vr:
        (target->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(pfn))(nID);
        return TRUE;
    case AfxSig_bw:
        return (target->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(pfn))(nID);
    case AfxSig_cmdui: {
        auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared first, so that only this handler's ContinueRouting() counts.
        pCmdUI->m_bContinueRouting = FALSE;
        (target->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*)>(pfn))(pCmdUI);
        return pCmdUI->m_bContinueRouting ? FALSE : TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* entry =
            FindMessageEntry(map->lpEntries, WM_COMMAND, static_cast<UINT>(nCode), nID);
        if (!entry)
            continue;
        if (pHandlerInfo) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = entry->pfn;
            return TRUE;
        }
        return DispatchCmdMsg(this, nID, nCode, entry->pfn, pExtra, entry->nSig);
    }
    return FALSE;
}
