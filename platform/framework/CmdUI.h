#pragma once
// CCmdUI: one menu item, toolbar button or pane while the framework asks whether its command is enabled,
// checked and how it reads. The base keeps what was asked for; the frames' items override the setters to
// apply it to their toolkit item.

#include "String.h"

class CCmdTarget;
class wxMenu;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(LPCTSTR lpszText);
    // From an update handler: this target does not decide after all, the next one on the route does.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks the target (which walks its own command route) for an update handler of m_nID and lets it
    // decide. When none decides whether the item is enabled, and with bDisableIfNoHndler, the item is
    // enabled exactly when the target finds a command handler. TRUE when either kind of handler was found.
    virtual BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler = TRUE);

    BOOL IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    const CString& GetText() const { return m_strText; }

    UINT m_nID = 0;
    UINT m_nIndex = 0;             // the item's place in its menu or bar
    wxMenu* m_pMenu = nullptr;     // the menu of a menu item, else null
    BOOL m_bEnableChanged = FALSE; // Enable was called during the current update
    BOOL m_bContinueRouting = FALSE;

private:
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
    CString m_strText;
};
