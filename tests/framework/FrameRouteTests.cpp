// The command route of a multiple-document frame and the enabling that follows from it: menu items,
// toolbar buttons and keys do something exactly when a handler lies on the route.

#include "FrameFixture.h"

#include "platform/framework/WxIds.h"
#include "resources/Resource.h"

#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

wxMenuItem* MenuItem(CFrameWnd* frame, UINT nID)
{
    return static_cast<wxFrame*>(frame->m_hWnd)->GetMenuBar()->FindItem(AfxWxIdFromCommand(nID));
}

wxKeyEvent Key(int keyCode, int modifiers = wxMOD_CONTROL)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.m_altDown = (modifiers & wxMOD_ALT) != 0;
    return event;
}

} // namespace

TEST_F(FrameTest, CommandsGoToTheViewItsDocumentTheChildFrameTheMainFrameThenTheApp)
{
    // Each command is handled by the target named and by every target after it on the route: the first
    // one that has it carries it out.
    struct Case
    {
        UINT nID;
        const char* withDocument;
        const char* withoutDocument; // the route starts at the main frame
    };
    const Case kRoute[] = {
        {ID_TEST_VIEW, "view 36865", "main 36865"},
        {ID_TEST_DOCUMENT, "document 36866", "main 36866"},
        {ID_TEST_CHILD_FRAME, "child 36867", "main 36867"},
        {ID_TEST_MAIN_FRAME, "main 36868", "main 36868"},
        {ID_TEST_APP, "app 36869", "app 36869"},
    };
    for (bool withDocument : {false, true}) {
        if (withDocument) {
            ASSERT_NE(Open("a.txt"), nullptr);
        }
        for (const Case& c : kRoute) {
            const std::string first = withDocument ? c.withDocument : c.withoutDocument;
            SCOPED_TRACE(first);
            Calls().clear();
            m_frame->OnCommand(c.nID);
            EXPECT_EQ(Calls(), std::vector<std::string>{first});
        }
    }
    // Without a document window the view's own commands have no one to go to.
    m_app->CloseAllDocuments(FALSE);
    Calls().clear();
    m_frame->OnCommand(ID_EDIT_INSERT_ROW);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(FrameTest, AnUpdateHandlerCanDisableACommandThatHasAHandler)
{
    ASSERT_NE(Open("a.txt"), nullptr);
    EXPECT_FALSE(m_frame->IsCommandEnabled(ID_TEST_DISABLED));
    m_frame->OnCommand(ID_TEST_DISABLED);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(m_frame->IsCommandEnabled(0x9100)); // handled nowhere
}

TEST_F(FrameTest, MenuItemsAreEnabledExactlyWhenTheRouteHasAHandler)
{
    // The document saves; the view, as the grid view does, takes the row and frozen-cell commands but has
    // no clipboard commands; the application opens files, and has no About here.
    struct Case
    {
        UINT nID;
        const char* name;
        bool without;
        bool with;
    };
    const Case kItems[] = {
        {ID_FILE_OPEN, "Open", true, true},
        {ID_FILE_SAVE, "Save", false, true},
        {ID_FILE_SAVE_AS, "Save As", false, true},
        {ID_EDIT_COPY, "Copy", false, false},
        {ID_EDIT_INSERT_ROW, "Insert Row", false, true},
        {ID_VIEW_FROZEN_CELLS, "Frozen Cells", false, true},
        {ID_VIEW_STATUS_BAR, "Status Bar", true, true},
        {ID_APP_ABOUT, "About", false, false},
    };
    for (bool withDocument : {false, true}) {
        if (withDocument) {
            ASSERT_NE(Open("a.txt"), nullptr);
            Idle();
        }
        for (const Case& item : kItems) {
            SCOPED_TRACE(std::string(item.name) + (withDocument ? " with a document" : " without"));
            ASSERT_NE(MenuItem(m_frame, item.nID), nullptr);
            EXPECT_EQ(MenuItem(m_frame, item.nID)->IsEnabled(), withDocument ? item.with : item.without);
        }
    }
}

TEST_F(FrameTest, ToolbarButtonsFollowTheRouteOnIdle)
{
    auto* bar = static_cast<wxAuiToolBar*>(m_frame->m_wndToolBar.m_hWnd);
    const auto enabled = [&](UINT nID) { return bar->GetToolEnabled(AfxWxIdFromCommand(nID)); };
    EXPECT_TRUE(enabled(ID_FILE_NEW));
    EXPECT_TRUE(enabled(ID_FILE_OPEN));
    EXPECT_FALSE(enabled(ID_FILE_SAVE));
    EXPECT_FALSE(enabled(ID_EDIT_COPY));

    ASSERT_NE(Open("a.txt"), nullptr);
    Idle();
    EXPECT_TRUE(enabled(ID_FILE_SAVE));
    EXPECT_FALSE(enabled(ID_EDIT_COPY));

    m_app->CloseAllDocuments(FALSE);
    Idle();
    EXPECT_FALSE(enabled(ID_FILE_SAVE));
}

TEST_F(FrameTest, ViewMenuShowsAndHidesTheBarsWithTheirCheckMarks)
{
    // With a document window active as well: its frame has no bars and passes the commands on.
    for (bool withDocument : {false, true}) {
        SCOPED_TRACE(withDocument ? "with a document" : "without");
        if (withDocument) {
            ASSERT_NE(Open("a.txt"), nullptr);
        }
        for (UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
            SCOPED_TRACE(nID);
            CControlBar* bar = m_frame->GetControlBar(nID);
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->IsVisible());
            EXPECT_TRUE(MenuItem(m_frame, nID)->IsChecked());

            m_frame->OnCommand(nID);
            Idle();
            EXPECT_FALSE(bar->IsVisible());
            EXPECT_FALSE(bar->m_hWnd->IsShown());
            EXPECT_FALSE(MenuItem(m_frame, nID)->IsChecked());
            EXPECT_TRUE(MenuItem(m_frame, nID)->IsEnabled());

            m_frame->OnCommand(nID);
            Idle();
            EXPECT_TRUE(bar->IsVisible());
            EXPECT_TRUE(bar->m_hWnd->IsShown());
            EXPECT_TRUE(MenuItem(m_frame, nID)->IsChecked());
        }
    }
}

TEST_F(FrameTest, KeysOfTheTableCarryOutEnabledCommandsAndDisabledOnesDoNothing)
{
    // Without a document: Ctrl+Up and Ctrl+Insert are taken, and nothing happens.
    for (int key : {int(WXK_UP), int(WXK_INSERT), int('S'), int('K')}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(m_frame->PreTranslateKey(Key(key)));
    }
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(m_dialogs.shown().empty());

    ASSERT_NE(New(), nullptr);
    const std::vector<std::pair<wxKeyEvent, std::string>> kKeys = {
        {Key(WXK_UP), "view 32772"},
        {Key(WXK_DOWN), "view 32771"},
        {Key(WXK_LEFT), "view 32780"},
        {Key(WXK_RIGHT), "view 32779"},
        {Key(WXK_INSERT), "view 32777"},
        {Key(WXK_DELETE), "view 32775"},
        {Key(WXK_NUMPAD_INSERT), "view 32777"},
        {Key('K'), "view 32778"},
    };
    for (const auto& [event, call] : kKeys) {
        SCOPED_TRACE(call);
        Calls().clear();
        EXPECT_TRUE(m_frame->PreTranslateKey(event));
        EXPECT_EQ(Calls(), std::vector<std::string>{call});
    }
    // Ctrl+S on a document without a path asks for a name.
    EXPECT_TRUE(m_frame->PreTranslateKey(Key('S')));
    EXPECT_EQ(m_dialogs.shown().size(), 1u);

    // Other keys, and the table's keys with other modifiers, go on to the focused window.
    Calls().clear();
    for (const wxKeyEvent& event :
         {Key(WXK_UP, 0), Key(WXK_UP, wxMOD_CONTROL | wxMOD_SHIFT), Key('Q'), Key(WXK_INSERT, wxMOD_SHIFT)})
        EXPECT_FALSE(m_frame->PreTranslateKey(event));
    EXPECT_TRUE(Calls().empty());
}
