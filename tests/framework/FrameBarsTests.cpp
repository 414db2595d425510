// The main frame's bars and prompts: the toolbar made from its resource, the status bar's message pane
// with the prompts of menu items, system commands and toolbar buttons, and the recent files in the menu.

#include "FrameFixture.h"

#include "platform/framework/TextCodec.h"
#include "platform/framework/WxIds.h"
#include "resources/Resource.h"

#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

// The cast holds because the main frame's toolkit window is a wxFrame; the File menu is the first
// on its bar.
wxMenu* FileMenu(CFrameWnd* frame)
{
    return static_cast<wxFrame*>(frame->m_hWnd)->GetMenuBar()->GetMenu(0);
}

struct MenuLine
{
    std::string text; // empty: a separator
    UINT id;
    bool enabled;

    // Compares all three fields, so a grayed entry never equals an enabled one with the same text
    // and command.
    bool operator==(const MenuLine&) const = default;
};

// Lets a failed comparison print readable lines: a disabled entry ends in "grayed", an enabled one
// stops after its number.
std::ostream& operator<<(std::ostream& out, const MenuLine& line)
{
    return out << '"' << line.text << "\" " << line.id << (line.enabled ? "" : " grayed");
}

std::vector<MenuLine> Lines(wxMenu* menu)
{
    std::vector<MenuLine> lines;
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        // Separators become one fixed value, so expected lists need not know the toolkit's id for
        // them. Other items keep the & of their labels, as in "E&xit", and have their toolkit id
        // turned back into the command.
        if (item->IsSeparator())
            lines.push_back({"", 0, true});
        else
            lines.push_back(
                {AfxEncodeText(item->GetItemLabel()), AfxCommandFromWxId(item->GetId()), item->IsEnabled()});
    }
    return lines;
}

} // namespace

TEST_F(FrameTest, TheMessagePaneShowsReadyOnceTheFrameIsMade)
{
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_STATUS_BAR), &m_frame->m_wndStatusBar);
    EXPECT_EQ(m_frame->GetControlBar(AFX_IDW_TOOLBAR), &m_frame->m_wndToolBar);
}

TEST_F(FrameTest, AHighlightedMenuItemShowsItsPromptAndReadyComesBackWhenTheMenuCloses)
{
    // The event is handled before ProcessWindowEvent returns, so the pane can be read straight
    // away without running a loop.
    const auto highlight = [&](int wxId) {
        wxMenuEvent event(wxEVT_MENU_HIGHLIGHT, wxId);
        m_frame->m_hWnd->ProcessWindowEvent(event);
        return m_frame->m_wndStatusBar.GetPaneText(0).str();
    };
    // Opening comes first, as it would for a user; it already takes "Ready" out of the pane, so
    // the prompts below start from an empty one.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, FileMenu(m_frame));
    m_frame->m_hWnd->ProcessWindowEvent(open);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), ""); // the popup's title has none

    EXPECT_EQ(highlight(AfxWxIdFromCommand(ID_FILE_NEW)), "Create a new document");
    EXPECT_EQ(highlight(AfxWxIdFromCommand(ID_EDIT_INSERT_ROW)), "Insert row");
    EXPECT_EQ(highlight(AfxWxIdFromCommand(ID_APP_EXIT)), "Quit the application; prompts to save documents");
    EXPECT_EQ(highlight(AfxWxIdFromCommand(ID_FILE_MRU_FILE1)), "Open this document");
    EXPECT_EQ(highlight(AfxWxIdFromCommand(0x9100)), ""); // no string of its own
    // These two are negative ids of the toolkit with no command behind them, and they have to
    // clear the pane instead of leaving the previous prompt standing.
    EXPECT_EQ(highlight(wxID_SEPARATOR), "");
    EXPECT_EQ(highlight(wxID_NONE), "");

    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, FileMenu(m_frame));
    m_frame->m_hWnd->ProcessWindowEvent(close);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), "Ready");
}

TEST_F(FrameTest, SystemCommandsHaveThePromptsOfTheirStrings)
{
    // The last row checks that the low four bits are ignored: SC_CLOSE is 0xF060, so 0xF065 falls
    // in the same group of sixteen and gets the same prompt.
    const std::pair<UINT, const char*> kPrompts[] = {
        {SC_SIZE, "Change the window size"},
        {SC_MOVE, "Change the window position"},
        {SC_MINIMIZE, "Reduce the window to an icon"},
        {SC_MAXIMIZE, "Enlarge the window to full size"},
        {SC_NEXTWINDOW, "Switch to the next document window"},
        {SC_PREVWINDOW, "Switch to the previous document window"},
        {SC_CLOSE, "Close the active window and prompts to save the documents"},
        {SC_RESTORE, "Restore the window to normal size"},
        {SC_TASKLIST, "Activate Task List"},
        {SC_CLOSE + 5, "Close the active window and prompts to save the documents"}, // by 16s
    };
    for (const auto& [command, prompt] : kPrompts) {
        SCOPED_TRACE(command);
        CString message;
        m_frame->GetMessageString(command, message);
        EXPECT_EQ(message, prompt);
    }
}

TEST_F(FrameTest, TheToolbarHasTheResourcesButtonsWithTheirSizeAndTooltips)
{
    CToolBar& toolbar = m_frame->m_wndToolBar;
    const std::vector<UINT> kItems = {ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
                                      ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_APP_ABOUT};
    std::vector<UINT> items;
    // Separators count as items here, so the loop sees nine positions for seven buttons and
    // compares their order along with the commands.
    for (int i = 0; i < toolbar.GetCount(); ++i)
        items.push_back(toolbar.GetItemID(i));
    EXPECT_EQ(items, kItems);

    auto* bar = static_cast<wxAuiToolBar*>(toolbar.m_hWnd);
    const std::pair<UINT, const char*> kTips[] = {
        {ID_FILE_NEW, "New"},   {ID_FILE_OPEN, "Open"},   {ID_FILE_SAVE, "Save"},  {ID_EDIT_CUT, "Cut"},
        {ID_EDIT_COPY, "Copy"}, {ID_EDIT_PASTE, "Paste"}, {ID_APP_ABOUT, "About"},
    };
    for (const auto& [command, tip] : kTips) {
        SCOPED_TRACE(tip);
        const int id = AfxWxIdFromCommand(command);
        EXPECT_EQ(AfxEncodeText(bar->GetToolShortHelp(id)), tip);
        // The rectangle comes from the bar's finished layout, so this measures the button as
        // placed and not just the size asked for.
        EXPECT_EQ(bar->GetToolRect(id).GetSize(), wxSize(23, 22));
    }
    EXPECT_TRUE(toolbar.IsVisible());
    // Masks out the other style bits, so only the gripper matters to the check.
    EXPECT_EQ(bar->GetWindowStyleFlag() & wxAUI_TB_GRIPPER, wxAUI_TB_GRIPPER);
}

TEST_F(FrameTest, ThePointerOnAButtonShowsItsPromptAndReadyWhenItLeaves)
{
    auto* bar = static_cast<wxAuiToolBar*>(m_frame->m_wndToolBar.m_hWnd);
    // Sends a made-up mouse move to the bar, in the bar's own coordinates and with the bar as its
    // source, then returns what the message pane shows. The real pointer stays where it is.
    const auto pointAt = [&](wxPoint point) {
        wxMouseEvent motion(wxEVT_MOTION);
        motion.m_x = point.x;
        motion.m_y = point.y;
        motion.SetEventObject(bar);
        bar->ProcessWindowEvent(motion);
        return m_frame->m_wndStatusBar.GetPaneText(0).str();
    };
    const wxRect about = bar->GetToolRect(AfxWxIdFromCommand(ID_APP_ABOUT));
    const wxRect save = bar->GetToolRect(AfxWxIdFromCommand(ID_FILE_SAVE));
    const wxRect cut = bar->GetToolRect(AfxWxIdFromCommand(ID_EDIT_CUT));
    // Five pixels in from the corner is well inside a button of 23 by 22.
    EXPECT_EQ(pointAt(about.GetPosition() + wxPoint(5, 5)),
              "Display program information, version number and copyright");
    EXPECT_EQ(pointAt(save.GetPosition() + wxPoint(5, 5)), "Save the active document"); // disabled as well
    // Halfway between the right edge of Save and the left edge of Cut lies the separator, which
    // has no prompt of its own.
    EXPECT_EQ(pointAt(wxPoint((save.GetRight() + cut.GetLeft()) / 2, save.GetTop() + 5)),
              "Ready"); // separator

    // Back onto a button first: the pane said "Ready" after the separator, so without this step
    // the check after leaving would pass even if leaving did nothing.
    pointAt(about.GetPosition() + wxPoint(5, 5));
    wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
    leave.SetEventObject(bar);
    bar->ProcessWindowEvent(leave);
    EXPECT_EQ(m_frame->m_wndStatusBar.GetPaneText(0), "Ready");
}

TEST_F(FrameTest, TheRecentFilesStandInPlaceOfThePlaceholder)
{
    const MenuLine kSeparator{"", 0, true};
    const MenuLine kExit{"E&xit", ID_APP_EXIT, true};
    // Skips the four lines at the top of the menu and returns the rest, from the separator above
    // the recent files down to Exit. The menu is read anew at each call.
    const auto recent = [&] {
        const std::vector<MenuLine> lines = Lines(FileMenu(m_frame));
        return std::vector<MenuLine>(lines.begin() + 4, lines.end());
    };
    // With no recent files the placeholder stays, grayed, under the command of the first entry.
    EXPECT_EQ(recent(), (std::vector<MenuLine>{
                            kSeparator, {"Recent File", ID_FILE_MRU_FILE1, false}, kSeparator, kExit}));

    ASSERT_NE(Open("a.txt"), nullptr);
    ASSERT_NE(Open("b&c.txt"), nullptr);
    // The menu entries are compared after the idle update, so it has to run once the files are
    // open.
    Idle();
    // The expected names come from the same function with the same home folder, so the test does
    // not depend on where the temporary folder lies.
    const std::string b = CRecentFileList::GetDisplayName(m_dir / "b&c.txt", getenv("HOME")).str();
    const std::string a = CRecentFileList::GetDisplayName(m_dir / "a.txt", getenv("HOME")).str();
    std::string bText = b;
    // A single & in a menu label marks the access key, so the one in the file name has to be
    // doubled: b&c.txt is shown from the label b&&c.txt.
    bText.replace(bText.find('&'), 1, "&&");
    // The file opened last stands first, so b&c.txt has number 1 and a.txt number 2.
    EXPECT_EQ(recent(), (std::vector<MenuLine>{kSeparator,
                                               {"&1 " + bText, ID_FILE_MRU_FILE1, true},
                                               {"&2 " + a, ID_FILE_MRU_FILE2, true},
                                               kSeparator,
                                               kExit}));

    // An entry opens its file: here the one open already, whose window comes to the front.
    m_frame->OnCommand(ID_FILE_MRU_FILE2);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "a.txt");

    m_app->m_pRecentFileList->Remove(0);
    // Index 0 again, since the remaining entry has moved up to the front.
    m_app->m_pRecentFileList->Remove(0);
    Idle();
    EXPECT_EQ(recent(), (std::vector<MenuLine>{
                            kSeparator, {"Recent File", ID_FILE_MRU_FILE1, false}, kSeparator, kExit}));
}
