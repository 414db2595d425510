#include "FrameWnd.h"

#include "CmdUI.h"
#include "ControlBar.h"
#include "CreateContext.h"
#include "Document.h"
#include "IconResource.h"
#include "MenuResource.h"
#include "StatusBar.h"
#include "StringTable.h"
#include "TextCodec.h"
#include "View.h"
#include "WinApp.h"
#include "WxIds.h"

#include <algorithm>

#include <wx/aui/framemanager.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
END_MESSAGE_MAP()

namespace {

// Dock-bar ids a bar can be docked at by name.
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

// The last system command whose prompt is a string of its own.
constexpr UINT kLastSysCommand = 0xF1EF;

// A menu item while the frame asks whether its command is enabled, checked and how it reads.
class CMenuItemCmdUI final : public CCmdUI
{
public:
    CMenuItemCmdUI(wxMenu* menu, std::size_t index)
    {
        m_pMenu = menu;
        m_nIndex = static_cast<UINT>(index);
        m_nID = AfxCommandFromWxId(Item()->GetId());
    }

    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        if (wxMenuItem* item = Item(); item && item->IsEnabled() != (bOn != FALSE))
            item->Enable(bOn != FALSE);
    }

    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        wxMenuItem* item = Item();
        if (!item)
            return;
        if (!item->IsCheckable()) {
            if (nCheck == 0)
                return;
            item = MakeCheckable(item);
        }
        if (item->IsChecked() != (nCheck != 0))
            item->Check(nCheck != 0);
    }

    void SetText(LPCTSTR lpszText) override
    {
        CCmdUI::SetText(lpszText);
        const wxString text = AfxDecodeText(lpszText);
        if (wxMenuItem* item = Item(); item && item->GetItemLabel() != text)
            item->SetItemLabel(text);
    }

private:
    // Looked up each time: an update handler may replace the items (the recent files do).
    wxMenuItem* Item() const
    {
        return m_nIndex < m_pMenu->GetMenuItemCount() ? m_pMenu->FindItemByPosition(m_nIndex) : nullptr;
    }

    // GTK draws a check mark only on an item made to carry one.
    wxMenuItem* MakeCheckable(wxMenuItem* item)
    {
        auto* check =
            new wxMenuItem(m_pMenu, item->GetId(), item->GetItemLabel(), item->GetHelp(), wxITEM_CHECK);
        const bool enabled = item->IsEnabled();
        m_pMenu->Destroy(item);
        m_pMenu->Insert(m_nIndex, check);
        check->Enable(enabled);
        return check;
    }
};

// A top-level frame's window, with what docks its bars. The docking lets go of the window before the
// window goes, so that the window's destruction (which deletes the frame object) passes it no more.
class CDockingFrame final : public wxFrame
{
public:
    CDockingFrame(wxWindow* parent, const wxString& title, const wxPoint& position, const wxSize& size, long style)
        : wxFrame(parent, wxID_ANY, title, position, size, style), m_dock(this)
    {
    }
    ~CDockingFrame() override { m_dock.UnInit(); }

    wxAuiManager m_dock;
};

// The platform's default place for a new top-level window: three quarters of the screen.
wxSize DefaultFrameSize()
{
    const wxRect screen = wxDisplay(0u).GetClientArea();
    return wxSize(screen.GetWidth() * 3 / 4, screen.GetHeight() * 3 / 4);
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // The bars' windows go after the frame object (the status bar's object lives on).
    for (CControlBar* bar : m_listControlBars)
        bar->m_pDockSite = nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    m_dwFrameStyle = dwDefaultStyle;
    CString strings;
    strings.LoadString(nIDResource);
    AfxExtractSubString(m_strTitle, strings, 0);
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, RECT{}, pParentWnd, 0, pContext)) {
        delete this; // a frame goes with its window, also with one that could not be made
        return FALSE;
    }
    BindToolkitEvents();
    OnIdleUpdateCmdUI(); // the menu's check marks and the buttons' states before the frame first shows
    return TRUE;
}

HWND CFrameWnd::CreateToolkitWindow(HWND parent, UINT, const RECT& rect, DWORD dwStyle)
{
    const MenuResource* menu = AfxFindMenu(m_nIDHelp);
    if (!menu)
        return nullptr;
    const bool defaultPlace = rect.right <= rect.left || rect.bottom <= rect.top;
    const wxPoint position = defaultPlace ? wxDefaultPosition : wxPoint(rect.left, rect.top);
    const wxSize size =
        defaultPlace ? DefaultFrameSize() : wxSize(rect.right - rect.left, rect.bottom - rect.top);
    auto* frame =
        new CDockingFrame(parent, AfxDecodeText(m_strTitle.view()), position, size, AfxToolkitWindowStyle(dwStyle));
    frame->SetMenuBar(AfxCreateMenuBar(*menu).release());
    // Prompts reach the status bar through SetMessageText, not through the toolkit's own help texts.
    frame->SetStatusBarPane(-1);
    if (const std::vector<ACCEL>* table = AfxFindAccelerators(m_nIDHelp)) {
        AfxSetAccelerators(frame, *table);
        m_pAccelTable = table;
    }
    if (const wxIconBundle icons = AfxLoadIconBundle(m_nIDHelp); !icons.IsEmpty())
        frame->SetIcons(icons);
    return frame;
}

void CFrameWnd::BindToolkitEvents()
{
    if (GetParentFrame())
        return; // a frame inside another gets its menu, keys and closing from that one
    BindToFrame(m_hWnd, wxEVT_MENU, m_hWnd, &CFrameWnd::OnToolkitMenu);
    BindToFrame(m_hWnd, wxEVT_MENU_OPEN, m_hWnd, &CFrameWnd::OnToolkitMenuOpen);
    BindToFrame(m_hWnd, wxEVT_MENU_CLOSE, m_hWnd, &CFrameWnd::OnToolkitMenuClose);
    BindToFrame(m_hWnd, wxEVT_MENU_HIGHLIGHT, m_hWnd, &CFrameWnd::OnToolkitMenuHighlight);
    BindToFrame(m_hWnd, wxEVT_CHAR_HOOK, m_hWnd, &CFrameWnd::OnToolkitCharHook);
    BindToFrame(m_hWnd, wxEVT_IDLE, m_hWnd, &CFrameWnd::OnToolkitIdle);
    BindToFrame(m_hWnd, wxEVT_CLOSE_WINDOW, m_hWnd, &CFrameWnd::OnToolkitClose);
}

wxAuiManager* CFrameWnd::GetDockManager() const
{
    auto* frame = dynamic_cast<CDockingFrame*>(m_hWnd);
    return frame ? &frame->m_dock : nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!OnCreateClient(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams)))
        return -1;
    wxAuiManager* dock = GetDockManager();
    if (!dock)
        return 0;
    if (HWND client = GetDockClientWindow())
        dock->AddPane(client, wxAuiPaneInfo().Name("client").CenterPane().PaneBorder(false));
    dock->Update();
    // The idle text once the status bar exists, which is after this handler has returned.
    m_hWnd->CallAfter([window = m_hWnd] {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(window)))
            frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
    });
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    const wxSize size = m_hWnd->GetClientSize();
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, size.GetWidth(), size.GetHeight()},
                      this, nID, pContext)) {
        delete view; // it never had a window to go with
        return nullptr;
    }
    return view;
}

HWND CFrameWnd::GetDockClientWindow() const
{
    for (wxWindow* child : m_hWnd->GetChildren())
        if (CWnd* wnd = FromHandlePermanent(child); wnd && wnd->GetDlgCtrlID() == AFX_IDW_PANE_FIRST)
            return child;
    return nullptr;
}

BOOL CFrameWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    if (!GetParentFrame())
        m_hWnd->Hide(); // the toolkit deletes a top-level window only when idle; until then it stays out of
                        // sight
    return CWnd::DestroyWindow();
}

void CFrameWnd::PostNcDestroy()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    delete this;
}

// Active view and document

void CFrameWnd::SetActiveView(CView* pViewNew)
{
    m_pViewActive = pViewNew;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (m_hWnd && nCmdShow != SW_HIDE)
        m_hWnd->Raise();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (!m_pViewActive)
        if (HWND pane = GetDockClientWindow())
            if (auto* view = dynamic_cast<CView*>(FromHandlePermanent(pane)))
                SetActiveView(view);
    // Every view of the document in this frame, before the frame shows
    std::vector<CView*> views;
    if (pDoc) {
        for (POSITION position = pDoc->GetFirstViewPosition(); position;)
            if (CView* view = pDoc->GetNextView(position); view->GetParentFrame() == this)
                views.push_back(view);
    } else if (m_pViewActive) {
        views.push_back(m_pViewActive);
    }
    for (CView* view : views)
        view->OnInitialUpdate();
    if (bMakeVisible)
        ActivateFrame();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    if (bAddToTitle && (m_dwFrameStyle & FWS_ADDTOTITLE))
        if (CDocument* doc = GetActiveDocument())
            title = doc->GetTitle() + " - " + m_strTitle;
    const wxString text = AfxDecodeText(title.view());
    if (m_hWnd && m_hWnd->GetLabel() != text)
        m_hWnd->SetLabel(text);
}

// Command route

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The view hands the command on to its document.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A frame inside another leaves the application to that one, which comes after it on the route.
    if (GetParentFrame())
        return FALSE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::IsCommandEnabled(UINT nID)
{
    CCmdUI state; // only records what the route decides
    state.m_nID = nID;
    state.DoUpdate(this, TRUE);
    return state.IsEnabled();
}

void CFrameWnd::OnCommand(UINT nID)
{
    // A disabled command's key or button does nothing.
    if (IsCommandEnabled(nID))
        OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (!m_hWnd)
        return;
    if (auto* frame = dynamic_cast<wxFrame*>(m_hWnd); frame && frame->GetMenuBar()) {
        wxMenuBar* bar = frame->GetMenuBar();
        for (std::size_t i = 0; i < bar->GetMenuCount(); ++i)
            UpdateMenuCmdUI(bar->GetMenu(i));
    }
    for (CControlBar* bar : std::vector<CControlBar*>(m_listControlBars))
        bar->OnUpdateCmdUI(this, TRUE);
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::UpdateMenuCmdUI(wxMenu* pMenu)
{
    // By place, not by item: an update may replace the items after the current one.
    for (std::size_t i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        wxMenuItem* item = pMenu->FindItemByPosition(i);
        if (item->IsSubMenu()) {
            UpdateMenuCmdUI(item->GetSubMenu());
            continue;
        }
        if (item->IsSeparator() || item->GetId() < 0)
            continue;
        CMenuItemCmdUI state(pMenu, i);
        state.DoUpdate(this, TRUE);
    }
}

// Bars

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) == m_listControlBars.end())
        m_listControlBars.push_back(pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    std::erase(m_listControlBars, pBar);
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : m_listControlBars)
        if (bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT)
{
    wxAuiManager* dock = GetDockManager();
    if (!dock || !pBar || !pBar->m_hWnd)
        return;
    const DWORD edges = pBar->GetEnabledAlignment() & m_dwDockStyle;
    wxAuiPaneInfo pane;
    pane.Name(wxString::Format("bar%u", pBar->GetDlgCtrlID()))
        .ToolbarPane()
        .TopDockable((edges & CBRS_ALIGN_TOP) != 0)
        .BottomDockable((edges & CBRS_ALIGN_BOTTOM) != 0)
        .LeftDockable((edges & CBRS_ALIGN_LEFT) != 0)
        .RightDockable((edges & CBRS_ALIGN_RIGHT) != 0)
        .Floatable(edges != 0)
        .Movable(edges != 0);
    // Without a dock bar named, the bar goes to the edge its own style aligns it with.
    const DWORD align = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
    if (nDockBarID == AFX_IDW_DOCKBAR_BOTTOM || (nDockBarID == 0 && align == CBRS_ALIGN_BOTTOM))
        pane.Bottom();
    else if (nDockBarID == AFX_IDW_DOCKBAR_LEFT || (nDockBarID == 0 && align == CBRS_ALIGN_LEFT))
        pane.Left();
    else if (nDockBarID == AFX_IDW_DOCKBAR_RIGHT || (nDockBarID == 0 && align == CBRS_ALIGN_RIGHT))
        pane.Right();
    else
        pane.Top();
    pane.Show((pBar->GetBarStyle() & WS_VISIBLE) != 0);
    dock->AddPane(pBar->m_hWnd, pane);
    dock->Update();
}

BOOL CFrameWnd::IsControlBarVisible(const CControlBar* pBar) const
{
    if (!pBar || !pBar->m_hWnd)
        return FALSE;
    if (wxAuiManager* dock = GetDockManager())
        if (const wxAuiPaneInfo& pane = dock->GetPane(pBar->m_hWnd); pane.IsOk())
            return pane.IsShown();
    return pBar->m_hWnd->IsShown();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (!pBar || !pBar->m_hWnd)
        return;
    if (wxAuiManager* dock = GetDockManager())
        if (wxAuiPaneInfo& pane = dock->GetPane(pBar->m_hWnd); pane.IsOk()) {
            pane.Show(bShow != FALSE);
            dock->Update();
            return;
        }
    pBar->m_hWnd->Show(bShow != FALSE);
    RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    if (wxAuiManager* dock = GetDockManager()) {
        // The toolkit's frame places its status bar itself on a size event, then the docking lays out the
        // rest.
        m_hWnd->SendSizeEvent();
        dock->Update();
        return;
    }
    if (HWND pane = GetDockClientWindow())
        pane->SetSize(m_hWnd->GetClientSize());
}

void CFrameWnd::OnSize(UINT, int, int)
{
    // The docking lays a top-level frame out by itself.
    if (!GetDockManager())
        RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE; // the frame that has the bar comes later on the route
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    if (CControlBar* bar = GetControlBar(pCmdUI->m_nID))
        pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
    else
        pCmdUI->ContinueRouting();
}

// Status bar

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    for (CFrameWnd* frame = this; frame; frame = frame->GetParentFrame())
        if (auto* bar = dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR))) {
            bar->SetPaneText(0, lpszText, TRUE);
            return;
        }
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString message;
    GetMessageString(nID, message);
    SetMessageText(message);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    const UINT stringId = nID >= SC_SIZE && nID <= kLastSysCommand ? AfxSysCommandPromptId(nID) : nID;
    AfxExtractSubString(rMessage, AfxFindString(stringId), 0);
}

// Closing

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Every changed document is asked about first; Cancel keeps the program running.
        if (!app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (doc && doc->m_bAutoDelete) {
        bool otherFrame = false;
        for (POSITION position = doc->GetFirstViewPosition(); position;)
            otherFrame = otherFrame || doc->GetNextView(position)->GetParentFrame() != this;
        if (!otherFrame) {
            doc->OnCloseDocument(); // destroys this frame with the document's views
            return;
        }
    }
    DestroyWindow();
}

// Toolkit events

void CFrameWnd::OnToolkitMenu(wxCommandEvent& event)
{
    if (event.GetId() < 0) {
        event.Skip();
        return;
    }
    const UINT nID = AfxCommandFromWxId(event.GetId());
    if (!IsCommandEnabled(nID))
        return;
    if (!OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr))
        event.Skip();
}

void CFrameWnd::OnToolkitMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    if (wxMenu* menu = event.GetMenu())
        UpdateMenuCmdUI(menu);
    SetMessageText(""); // a popup's title has no prompt
}

void CFrameWnd::OnToolkitMenuClose(wxMenuEvent& event)
{
    event.Skip();
    SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::OnToolkitMenuHighlight(wxMenuEvent& event)
{
    CString message;
    if (event.GetMenuId() >= 0)
        GetMessageString(AfxCommandFromWxId(event.GetMenuId()), message);
    SetMessageText(message);
}

BOOL CFrameWnd::PreTranslateKey(const wxKeyEvent& event)
{
    UINT nID = 0;
    if (!m_pAccelTable || !AfxTranslateAccelerator(*m_pAccelTable, event, nID))
        return FALSE;
    OnCommand(nID);
    return TRUE;
}

void CFrameWnd::OnToolkitCharHook(wxKeyEvent& event)
{
    // Before the focused window, a grid or its cell editor, sees the key.
    if (!PreTranslateKey(event))
        event.Skip();
}

void CFrameWnd::OnToolkitIdle(wxIdleEvent& event)
{
    event.Skip();
    OnIdleUpdateCmdUI();
}

void CFrameWnd::OnToolkitClose(wxCloseEvent& event)
{
    OnWndMsg(WM_CLOSE, 0, 0, nullptr);
    if (event.CanVeto())
        event.Veto(); // the frame destroyed itself, or it stays
    else if (m_hWnd && !m_hWnd->IsBeingDeleted())
        DestroyWindow();
}
