/*
 * Builds a wxAuiToolBar from a toolbar resource and keeps its buttons in step with the frame. The
 * window must be created before buttons are loaded, since loading fills the existing bar and
 * records the item order in m_items. Clicks and pointer movement come in as toolkit events, are
 * turned back from toolkit ids into commands, and go to the dock site. In the other direction, the
 * update pass walks m_items and asks the target about each command, and the answers change the
 * toolkit's buttons.
 */
#include "ToolBar.h"

#include "BitmapResource.h"
#include "CmdUI.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "TextCodec.h"
#include "ToolBarResource.h"
#include "WxIds.h"

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// The platform makes each button 7 pixels wider and higher than its image.
constexpr int kButtonMargin = 7;

class CToolBarArt final : public wxAuiDefaultToolBarArt
{
public:
    // Without this override a clone would be a plain default art object and the buttons would lose
    // their fixed size.
    wxAuiToolBarArt* Clone() override { return new CToolBarArt(*this); }

    // Separators and labelled tools keep the default measure. For an image-only button the size
    // comes from the bar's bitmap size, so 16 by 15 images give buttons of 23 by 22.
    wxSize GetToolSize(wxDC& dc, wxWindow* wnd, const wxAuiToolBarItem& item) override
    {
        auto* bar = dynamic_cast<wxAuiToolBar*>(wnd);
        if (!bar || item.GetKind() == wxITEM_SEPARATOR || !item.GetLabel().empty())
            return wxAuiDefaultToolBarArt::GetToolSize(dc, wnd, item);
        return bar->GetToolBitmapSize() + wxSize(kButtonMargin, kButtonMargin);
    }
};

// A button while the frame asks whether its command is enabled.
class CToolCmdUI final : public CCmdUI
{
public:
    // The changed flag belongs to the caller and is shared by the whole pass; it is only ever set
    // here, so one altered button is enough to cause a repaint.
    CToolCmdUI(wxAuiToolBar* bar, UINT nID, bool& changed) : m_bar(bar), m_changed(changed) { m_nID = nID; }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        const int id = AfxWxIdFromCommand(m_nID);
        // The toolkit is touched only when the state differs, so an update pass that finds nothing
        // new causes no redrawing.
        if (m_bar->GetToolEnabled(id) != (bOn != FALSE)) {
            m_bar->EnableTool(id, bOn != FALSE);
            m_changed = true;
        }
    }

    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        const int id = AfxWxIdFromCommand(m_nID);
        const wxAuiToolBarItem* tool = m_bar->FindTool(id);
        // Toggling is limited to check tools; for a plain button the request stops at the base
        // class.
        if (tool && tool->GetKind() == wxITEM_CHECK && m_bar->GetToolToggled(id) != (nCheck != 0)) {
            m_bar->ToggleTool(id, nCheck != 0);
            m_changed = true;
        }
    }

private:
    wxAuiToolBar* m_bar;
    bool& m_changed;
};

} // namespace

wxAuiToolBar* CToolBar::Bar() const
{
    return static_cast<wxAuiToolBar*>(m_hWnd);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, const RECT&, UINT nID)
{
    // A bar gets its window once: a second call fails and leaves the first window alone.
    if (m_hWnd || !pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    m_dwCtrlStyle = dwCtrlStyle;
    if (!CWnd::Create(nullptr, nullptr, dwStyle, RECT{}, pParentWnd, nID))
        return FALSE;
    // The handlers are bound to m_hWnd and depend on m_dwStyle, so this has to follow the creation
    // of the window.
    BindToolkitEvents();
    return TRUE;
}

HWND CToolBar::CreateToolkitWindow(HWND parent, UINT, const RECT&, DWORD dwStyle)
{
    if (!parent)
        return nullptr;
    // The buttons are flat whatever dwCtrlStyle says: the toolkit's bar has no other kind.
    long style = wxAUI_TB_HORZ_LAYOUT;
    if (dwStyle & CBRS_GRIPPER)
        style |= wxAUI_TB_GRIPPER;
    if (!(dwStyle & CBRS_TOOLTIPS))
        style |= wxAUI_TB_NO_TOOLTIPS;
    auto* bar = new wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    bar->SetArtProvider(new CToolBarArt);
    if (!(dwStyle & WS_VISIBLE))
        bar->Hide();
    return bar;
}

void CToolBar::BindToolkitEvents()
{
    const HWND window = m_hWnd;
    // The handlers hold the window and look the bar object up at each event, so they carry no
    // pointer to it and do nothing of their own when the lookup gives null.
    const auto self = [window]() { return dynamic_cast<CToolBar*>(FromHandlePermanent(window)); };
    // A floating bar lies in a frame of its own, so its clicks go to the frame that made it from here.
    m_hWnd->Bind(wxEVT_TOOL, [self](wxCommandEvent& event) {
        CToolBar* bar = self();
        if (bar && bar->m_pDockSite && event.GetId() >= 0)
            bar->m_pDockSite->OnCommand(AfxCommandFromWxId(event.GetId()));
        else
            event.Skip();
    });
    if (!(m_dwStyle & CBRS_FLYBY))
        return;
    m_hWnd->Bind(wxEVT_MOTION, [self](wxMouseEvent& event) {
        event.Skip();
        if (CToolBar* bar = self()) {
            const wxAuiToolBarItem* tool = bar->Bar()->FindToolByPosition(event.GetX(), event.GetY());
            const bool button = tool && tool->GetKind() != wxITEM_SEPARATOR && tool->GetId() >= 0;
            bar->ShowPromptFor(button ? AfxCommandFromWxId(tool->GetId()) : ID_SEPARATOR);
        }
    });
    m_hWnd->Bind(wxEVT_LEAVE_WINDOW, [self](wxMouseEvent& event) {
        event.Skip();
        if (CToolBar* bar = self())
            bar->ShowPromptFor(ID_SEPARATOR);
    });
}

void CToolBar::ShowPromptFor(UINT nID)
{
    // Pointer movement arrives many times over the same button, so the prompt is set only when the
    // item changes. Without a dock site the last item is not recorded either.
    if (nID == m_nHitLast || !m_pDockSite)
        return;
    m_nHitLast = nID;
    m_pDockSite->SetMessageText(nID == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ToolBarResource* resource = AfxFindToolBar(nIDResource);
    if (!resource || !m_hWnd)
        return FALSE;
    const std::vector<wxBitmap> images = AfxLoadToolBarImages(*resource, AfxLoadBitmap(nIDResource));
    const bool hasButtons = std::any_of(resource->items.begin(), resource->items.end(),
                                        [](WORD id) { return id != ID_SEPARATOR; });
    // A resource of separators alone needs no images. This and the earlier check come before
    // ClearTools, so a failed load leaves the present buttons in place.
    if (hasButtons && images.empty())
        return FALSE;

    wxAuiToolBar* bar = Bar();
    bar->ClearTools();
    bar->SetToolBitmapSize(wxSize(resource->wWidth, resource->wHeight));
    // The buttons stand side by side, each only as large as the art makes it.
    bar->SetToolBorderPadding(0);
    bar->SetToolPacking(0);
    m_items.clear();
    // Counts images, not items: for button, separator, button the images used are 0 and 1, while
    // the entries in m_items are 0, 1 and 2.
    std::size_t image = 0;
    for (WORD id : resource->items) {
        m_items.push_back(id);
        if (id == ID_SEPARATOR) {
            bar->AddSeparator();
            continue;
        }
        // The tooltip is the part of the command's string after its first line feed.
        CString tooltip;
        AfxExtractSubString(tooltip, AfxFindString(id), 1);
        bar->AddTool(AfxWxIdFromCommand(id), wxString(), images[image++], AfxDecodeText(tooltip.view()));
    }
    // The toolkit lays the tools out only here, so it must come after the last one is added.
    bar->Realize();
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<std::size_t>(nIndex)] : ID_SEPARATOR;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (!m_hWnd)
        return;
    bool changed = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == ID_SEPARATOR)
            continue;
        CToolCmdUI state(Bar(), m_items[i], changed);
        // The index counts separators too, so it matches the one GetItemID takes.
        state.m_nIndex = static_cast<UINT>(i);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // One repaint serves all the buttons changed in this pass.
    if (changed)
        Bar()->Refresh(false);
}
