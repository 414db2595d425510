// The program's start-up and shutdown, its main frame and its About box, with the program's own classes on
// the real resources.

#include "AppFixture.h"

#include "app/AppStatusBar.h"
#include "document/Doc.h"
#include "gridview/GridView.h"
#include "platform/framework/BitmapResource.h"
#include "platform/framework/DocTemplate.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/ResourceTable.h"
#include "platform/framework/StringTable.h"
#include "platform/framework/TextCodec.h"
#include "platform/framework/ToolBarResource.h"
#include "platform/framework/WxIds.h"
#include "platform/gridkit/GXGridParam.h"
#include "platform/gridkit/GXKitState.h"
#include "resources/Resource.h"
#include "support/DialogScript.h"
#include "support/RecordingLog.h"

#include <filesystem>
#include <functional>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/menu.h>

namespace {

// Finds a command's entry in the frame's menu bar by the toolkit's own number for it. FindItem
// gives null for a command without an entry, so callers ask just for commands that the menu
// contains.
wxMenuItem* MenuItem(CFrameWnd* frame, UINT nID)
{
    return static_cast<wxFrame*>(frame->m_hWnd)->GetMenuBar()->FindItem(AfxWxIdFromCommand(nID));
}

// The toolkit also answers false for a button that does not exist, so a false result alone does
// not prove that the button is there and disabled.
bool ButtonEnabled(CMainFrame* frame, UINT nID)
{
    return static_cast<wxAuiToolBar*>(frame->m_wndToolBar.m_hWnd)->GetToolEnabled(AfxWxIdFromCommand(nID));
}

// Turns the toolkit's text into a std::string, which can be compared with the literals here.
std::string Label(HWND window)
{
    return AfxEncodeText(window->GetLabel());
}

} // namespace

// Checks what InitInstance leaves behind when no file is given: the grid kit's state, the
// settings, one document template and an empty, visible main frame.
TEST_F(TableAppTest, StartsTheGridKitTheSettingsTheTemplateAndTheMainFrame)
{
    ASSERT_TRUE(Start());

    // The grid kit with dotted grid lines and header cells without borders
    ASSERT_NE(CGXKitState::Current(), nullptr);
    EXPECT_EQ(CGXKitState::Current()->GetGridLineMode(), 1);
    EXPECT_EQ(CGXKitState::Current()->GetGridLinePenStyle(), UINT(PS_DOT));
    EXPECT_TRUE(CGXKitState::Current()->GetNoHeaderBorders());

    // The settings under the key, read (which makes the file) with room for ten recent files
    EXPECT_STREQ(m_app->m_pszRegistryKey, "Brackenhale");
    // The path lies in the fixture's temporary folder, so the run neither reads nor changes the
    // user's real settings.
    EXPECT_EQ(m_app->GetProfilePath(), m_home.ini());
    EXPECT_TRUE(std::filesystem::exists(m_home.ini()));
    ASSERT_NE(m_app->m_pRecentFileList, nullptr);
    EXPECT_EQ(m_app->m_pRecentFileList->GetSize(), 10);

    // One template: the table document, the plain document window, the grid view
    POSITION position = m_app->GetFirstDocTemplatePosition();
    // GetNextDocTemplate moves the position on. It is non-null before the call and null after it,
    // which shows that there is exactly one template.
    ASSERT_NE(position, nullptr);
    CDocTemplate* docTemplate = m_app->GetNextDocTemplate(position);
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(docTemplate->m_nIDResource, IDR_MAINFRAME);
    // RUNTIME_CLASS gives the address of the one descriptor of a class, so comparing the pointers
    // compares the classes.
    EXPECT_EQ(docTemplate->m_pDocClass, RUNTIME_CLASS(CDoc));
    EXPECT_EQ(docTemplate->m_pFrameClass, RUNTIME_CLASS(CMDIChildWnd));
    EXPECT_EQ(docTemplate->m_pViewClass, RUNTIME_CLASS(CGridView));
    CString name;
    EXPECT_TRUE(docTemplate->GetDocString(name, CDocTemplate::docName));
    EXPECT_EQ(name, "Parvane");
    // The IDR_MAINFRAME string ends after the filter name, so there is no extension to return.
    EXPECT_FALSE(docTemplate->GetDocString(name, CDocTemplate::filterExt));

    // The main frame, shown, with no document window
    CMainFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_STREQ(frame->GetRuntimeClass()->m_lpszClassName, "CMainFrame");
    EXPECT_TRUE(frame->m_hWnd->IsShown());
    EXPECT_EQ(Label(frame->m_hWnd), "Parvane");
    EXPECT_EQ(frame->GetFrameStyle(), WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    EXPECT_EQ(frame->GetClientNotebook()->GetPageCount(), 0u);
    EXPECT_TRUE(Documents().empty());
    EXPECT_TRUE(m_boxes.shown().empty());
}

// Looks at both control bars from two sides: as the framework finds them by number, and as the
// toolkit has them docked or attached to the frame.
TEST_F(TableAppTest, TheMainFrameHasItsToolbarAtTheTopAndTheStatusBarWithFourPanes)
{
    ASSERT_TRUE(Start());
    Idle();
    CMainFrame* frame = MainFrame();
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_TOOLBAR), &frame->m_wndToolBar);
    EXPECT_EQ(frame->GetControlBar(AFX_IDW_STATUS_BAR), &g_wndStatusBar);
    // Seven buttons and two separators.
    EXPECT_EQ(frame->m_wndToolBar.GetCount(), 9);
    const wxAuiPaneInfo& pane = frame->GetDockManager()->GetPane(frame->m_wndToolBar.m_hWnd);
    // For a window it does not manage, the dock manager returns an empty pane description, so this
    // has to hold before the other properties mean anything.
    ASSERT_TRUE(pane.IsOk());
    EXPECT_TRUE(pane.IsToolbar());
    EXPECT_TRUE(pane.IsShown());
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_TOP);
    EXPECT_TRUE(pane.IsFloatable());
    EXPECT_TRUE(pane.IsLeftDockable() && pane.IsRightDockable() && pane.IsTopDockable() &&
                pane.IsBottomDockable());

    // The status bar is a global object, not a member of the frame, so its window is checked to be
    // a child of this frame and the one the toolkit treats as its status bar.
    ASSERT_NE(g_wndStatusBar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(g_wndStatusBar.GetSafeHwnd()->GetParent(), frame->m_hWnd);
    EXPECT_EQ(static_cast<wxFrame*>(frame->m_hWnd)->GetStatusBar(), g_wndStatusBar.GetSafeHwnd());
    ASSERT_EQ(g_wndStatusBar.GetCount(), 4);
    // ID_SEPARATOR stands for the message pane, which shows the idle text "Ready"; the three key
    // indicators follow it.
    const UINT kPanes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_wndStatusBar.GetItemID(i), kPanes[i]);
    EXPECT_EQ(g_wndStatusBar.GetPaneText(0), "Ready");
}

// The opening must show everywhere: in the document's path and its two lines, in the main title,
// and at the head of the recent files.
TEST_F(TableAppTest, StartsWithTheFileOfTheCommandLineOpenInItsWindow)
{
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, "a\tb\r\nc\td\r\n");
    ASSERT_TRUE(Start({path}));
    ASSERT_EQ(Documents().size(), 1u);
    auto* doc = dynamic_cast<CDoc*>(Documents()[0]);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->m_lines.GetCount(), 2);
    EXPECT_EQ(Label(MainFrame()->m_hWnd), "Parvane - table.txt");
    EXPECT_TRUE(MainFrame()->m_hWnd->IsShown());
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], path);
    EXPECT_TRUE(m_boxes.shown().empty());
}

// The message has to come while the main window exists but is still hidden, and that can be seen
// only while the message is up. So the test sets a hook of its own, where the recorder would
// merely keep the text.
TEST_F(TableAppTest, AFileThatCannotBeOpenedIsReportedBeforeTheMainWindowShowsAndTheStartFails)
{
    const std::string missing = m_dir / "missing.txt";
    std::vector<std::string> texts;
    // Starts as true, so that the check below fails if the hook is never called.
    bool mainWindowShown = true;
    const MessageBoxHook previous = AfxSetMessageBoxHook([&](const MessageBoxRequest& request) {
        texts.push_back(request.text.str());
        mainWindowShown = m_app->m_pMainWnd && m_app->m_pMainWnd->m_hWnd->IsShown();
        // Answers as a user who presses OK, and the start goes on to its failure.
        return IDOK;
    });
    EXPECT_FALSE(Start({missing}));
    // Puts back the hook that was set before, as the new one refers to variables of this test.
    AfxSetMessageBoxHook(previous);

    EXPECT_EQ(texts, std::vector<std::string>{missing + " was not found."});
    EXPECT_NE(m_app->m_pMainWnd, nullptr); // made, and never shown
    EXPECT_FALSE(mainWindowShown);
    EXPECT_FALSE(m_app->m_pMainWnd->m_hWnd->IsShown());
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(m_app->m_pRecentFileList->GetCount(), 0);
}

// Takes away one resource at a time and starts the program. The frame's creation must fail,
// InitInstance must return FALSE without a message, and no half-made window may stay.
TEST_F(TableAppTest, TheStartFailsWithoutAMessageWhenTheMainFrameMissesAResource)
{
    // A copy, because removing the entry from the table destroys the original. For the bitmap
    // below the pointer is enough, since the table holds only the address of a static array.
    const ToolBarResource toolbar = *AfxFindToolBar(IDR_MAINFRAME);
    const char* const* bitmap = *AfxResourceTable<const char* const*>().Find(IDR_MAINFRAME);
    struct Case
    {
        const char* name;
        std::function<void()> remove;
        std::function<void()> restore;
    };
    // Makes the case for one indicator text. The inner lambdas capture the number and the text by
    // value, because they are called long after the parameters have gone.
    const auto missingString = [](UINT nID, const char* text) {
        return Case{text,
                    [nID] {
                        // A null text makes the string count as missing, although its number stays
                        // registered.
                        AfxRegisterStrings({{nID, nullptr}});
                    },
                    [nID, text] {
                        AfxRegisterStrings({{nID, text}});
                    }};
    };
    const Case kCases[] = {
        missingString(ID_INDICATOR_CAPS, "CAP"),
        missingString(ID_INDICATOR_NUM, "NUM"),
        missingString(ID_INDICATOR_SCRL, "SCRL"),
        {"toolbar", [] { AfxResourceTable<ToolBarResource>().Remove(IDR_MAINFRAME); },
         [&] { AfxRegisterToolBar(IDR_MAINFRAME, toolbar); }},
        {"bitmap", [] { AfxResourceTable<const char* const*>().Remove(IDR_MAINFRAME); },
         [&] { AfxRegisterBitmap(IDR_MAINFRAME, bitmap); }},
    };
    // The fixture's application goes first, so that there is one application object at a time;
    // each case makes its own.
    m_app.reset();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The resource must be gone before the start, as the main frame looks it up while it is
        // being created.
        c.remove();
        m_app = std::make_unique<CTableApp>();
        StartApp();
        EXPECT_FALSE(m_app->InitInstance());
        // The failure comes before the frame is made the application's main window, so nothing is
        // left for a caller to use.
        EXPECT_EQ(m_app->m_pMainWnd, nullptr);
        wxTheApp->ProcessIdle(); // the window that was begun goes
        // The global status bar outlives each case. Its handle must be empty again, or the next
        // case would begin with the window of the last.
        EXPECT_EQ(g_wndStatusBar.GetSafeHwnd(), nullptr);
        m_app->ExitInstance();
        m_app.reset();
        // The tables are shared by the whole test program, so a resource left out here would break
        // the tests that follow.
        c.restore();
    }
    EXPECT_TRUE(m_boxes.shown().empty());
    // TearDown uses m_app and must not find it empty.
    m_app = std::make_unique<CTableApp>();
}

// Reads the map's entries directly, so that a command added, dropped or moved shows up here.
TEST_F(TableAppTest, TheApplicationsMapHasAboutNewAndOpenInThatOrder)
{
    const AFX_MSGMAP* map = m_app->GetMessageMap();
    std::vector<UINT> commands;
    // The last entry is a marker with AfxSig_end and carries no command, so the loop stops before
    // it.
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry)
        commands.push_back(entry->nID);
    EXPECT_EQ(commands, (std::vector<UINT>{ID_APP_ABOUT, ID_FILE_NEW, ID_FILE_OPEN}));
    // GetThisMessageMap is reached from within a class derived from CWinApp, and this one exists
    // to pass its result out.
    struct Base : CWinApp
    {
        static const AFX_MSGMAP* Map() { return GetThisMessageMap(); }
    };
    // The application's map must lead on to the map of CWinApp itself, or commands handled in the
    // base class would not be found.
    EXPECT_EQ(map->pfnGetBaseMap(), Base::Map());
}

// Each New must give a separate document with the table's own document, view and window classes.
TEST_F(TableAppTest, NewMakesTableDocumentsInGridViewsTitledParvane1AndParvane2)
{
    ASSERT_TRUE(Start());
    MainFrame()->OnCommand(ID_FILE_NEW);
    MainFrame()->OnCommand(ID_FILE_NEW);
    ASSERT_EQ(Documents().size(), 2u);
    for (CDocument* doc : Documents()) {
        EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CDoc)));
        // GetNextView changes the position it is given, so the position needs a variable of its
        // own.
        POSITION position = doc->GetFirstViewPosition();
        CView* view = doc->GetNextView(position);
        EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CGridView)));
        EXPECT_TRUE(view->GetParentFrame()->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)));
    }
    // The number is appended to the document name "Parvane" from the string table and goes up with
    // each New.
    EXPECT_EQ(Documents()[0]->GetTitle(), "Parvane1");
    EXPECT_EQ(Documents()[1]->GetTitle(), "Parvane2");
    // The main title names the document made last, since its window is the active one.
    EXPECT_EQ(Label(MainFrame()->m_hWnd), "Parvane - Parvane2");
    EXPECT_TRUE(m_dialogs.shown().empty());
}

// Compares the commands in three states: without a document, with a new one, and with a current
// cell. Without a document, those that the document or its view handles find no handler and are
// off.
TEST_F(TableAppTest, CommandsAreEnabledAsTheRouteDecidesWithAndWithoutADocument)
{
    ASSERT_TRUE(Start());
    Idle();
    CMainFrame* frame = MainFrame();
    // One menu entry with its expected state; the name goes into the trace when a check fails.
    struct Expected
    {
        UINT nID;
        const char* name;
        bool enabled;
    };
    const Expected kWithout[] = {
        {ID_FILE_NEW, "New", true},
        {ID_FILE_OPEN, "Open", true},
        {ID_FILE_SAVE, "Save", false},
        {ID_FILE_SAVE_AS, "Save As", false},
        {ID_FILE_MRU_FILE1, "Recent File", false},
        {ID_APP_EXIT, "Exit", true},
        {ID_EDIT_CUT, "Cut", false},
        {ID_EDIT_COPY, "Copy", false},
        {ID_EDIT_PASTE, "Paste", false},
        {ID_EDIT_INSERT_ROW, "Insert Row", false},
        {ID_EDIT_DELETE_ROW, "Delete Row", false},
        {ID_VIEW_FROZEN_CELLS, "Frozen Cells", false},
        {ID_VIEW_TOOLBAR, "Toolbar", true},
        {ID_VIEW_STATUS_BAR, "Status Bar", true},
        {ID_APP_ABOUT, "About", true},
    };
    for (const Expected& item : kWithout) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(MenuItem(frame, item.nID)->IsEnabled(), item.enabled);
    }
    // These four commands have keys but no menu entry or button, so the frame is asked about them
    // directly.
    for (UINT nID :
         {ID_FROZEN_ROWS_INCREASE, ID_FROZEN_ROWS_DECREASE, ID_FROZEN_COLS_INCREASE, ID_FROZEN_COLS_DECREASE})
        EXPECT_FALSE(frame->IsCommandEnabled(nID)) << nID;
    EXPECT_TRUE(MenuItem(frame, ID_VIEW_TOOLBAR)->IsChecked());
    EXPECT_TRUE(MenuItem(frame, ID_VIEW_STATUS_BAR)->IsChecked());
    for (UINT nID : {ID_FILE_NEW, ID_FILE_OPEN, ID_APP_ABOUT})
        EXPECT_TRUE(ButtonEnabled(frame, nID)) << nID;
    for (UINT nID : {ID_FILE_SAVE, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE})
        EXPECT_FALSE(ButtonEnabled(frame, nID)) << nID;

    // With a document window: the grid view's own commands are always on.
    frame->OnCommand(ID_FILE_NEW);
    // The menu and the buttons take on their new state in the idle update, so it has to run after
    // each change and before the next check.
    Idle();
    for (UINT nID : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT, ID_APP_ABOUT,
                     ID_EDIT_INSERT_ROW, ID_EDIT_DELETE_ROW, ID_VIEW_FROZEN_CELLS})
        EXPECT_TRUE(MenuItem(frame, nID)->IsEnabled()) << nID;
    for (UINT nID :
         {ID_FROZEN_ROWS_INCREASE, ID_FROZEN_ROWS_DECREASE, ID_FROZEN_COLS_INCREASE, ID_FROZEN_COLS_DECREASE})
        EXPECT_TRUE(frame->IsCommandEnabled(nID)) << nID;
    EXPECT_TRUE(ButtonEnabled(frame, ID_FILE_SAVE));
    // Cut and Copy as the grid decides: once a cell is current
    auto* view = dynamic_cast<CGridView*>(frame->GetActiveFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The new document has shown Save and the row commands enabled already; this adds the
    // condition that Cut and Copy wait for.
    view->SetCurrentCell(1, 1);
    Idle();
    EXPECT_TRUE(MenuItem(frame, ID_EDIT_COPY)->IsEnabled());
    EXPECT_TRUE(ButtonEnabled(frame, ID_EDIT_CUT));

    // The command hides the toolbar and so clears its check mark, while the mark of the status bar
    // has to stay.
    frame->OnCommand(ID_VIEW_TOOLBAR);
    Idle();
    EXPECT_FALSE(MenuItem(frame, ID_VIEW_TOOLBAR)->IsChecked());
    EXPECT_TRUE(MenuItem(frame, ID_VIEW_STATUS_BAR)->IsChecked());
}

// Opens the box twice, first without and then with a document, since the command must reach the
// application by either route.
TEST_F(TableAppTest, AboutShowsItsBoxModallyOverTheMainWindowUntilOk)
{
    ASSERT_TRUE(Start());
    struct Seen
    {
        UINT templateId = 0;
        std::string caption, version;
        bool modalOverMain = false;
    } seen;
    // The script runs while the box is open. OnCommand returns only when the modal run has ended,
    // so the findings are stored in seen and checked afterwards.
    DialogScript script([&](CDialog& dialog) {
        auto* window = static_cast<wxDialog*>(dialog.m_hWnd);
        seen.templateId = dialog.GetTemplateId();
        seen.caption = AfxEncodeText(window->GetTitle());
        seen.version = TextOf(dialog, IDC_VERSION);
        // The toolkit's modal run keeps every input from the other windows.
        seen.modalOverMain = window->IsModal() && window->GetParent() == m_app->m_pMainWnd->m_hWnd;
        // Without this press the box would stay open and the test would never go on.
        PressButton(dialog, IDOK);
    });
    for (bool withDocument : {false, true}) {
        SCOPED_TRACE(withDocument ? "with a document" : "without");
        if (withDocument)
            MainFrame()->OnCommand(ID_FILE_NEW);
        // Clears the findings of the first round, so that they cannot pass for those of the
        // second.
        seen = {};
        MainFrame()->OnCommand(ID_APP_ABOUT);
        EXPECT_EQ(seen.templateId, IDD_ABOUTBOX);
        EXPECT_EQ(seen.caption, "About Parvane");
        // The text holds two lines. find gives 19, the place of the line feed, so the first 19
        // characters, "Parvane Version 2.0", are compared.
        EXPECT_EQ(seen.version.substr(0, seen.version.find('\n')), "Parvane Version 2.0");
        EXPECT_TRUE(seen.modalOverMain);
    }
    EXPECT_EQ(script.runs(), 2);
}

// Goes through the exit step by step, from the command over the window's deletion to ExitInstance,
// and checks what each step has released or written.
TEST_F(TableAppTest, ExitClosesTheProgramShutsTheGridKitDownAndKeepsTheRecentFiles)
{
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, "x\n");
    ASSERT_TRUE(Start({path}));
    MainFrame()->OnCommand(ID_APP_EXIT);
    EXPECT_TRUE(m_boxes.shown().empty()); // nothing changed, nothing asked
    EXPECT_TRUE(Documents().empty());
    // The toolkit deletes a closed top-level window in its idle processing, so the main window
    // pointer is cleared only after this.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);

    EXPECT_EQ(m_app->ExitInstance(), 0);
    EXPECT_EQ(CGXKitState::Current(), nullptr);
    // The settings file is read after the exit and must name the opened file first among the
    // recent ones.
    EXPECT_NE(ReadBytes(m_home.ini()).find("File1=" + path), std::string::npos);
}

// Settings that cannot be made sense of are as good as none: the program starts as it would without them,
// and says nothing.
TEST_F(TableAppTest, AMalformedSettingsFileStartsTheProgramWithDefaultsAndNoMessage)
{
    // What a run is judged by. The defaulted operator== compares all five values, so a single
    // setting taken from a malformed file makes two looks differ.
    struct Look
    {
        int rowHeight;
        int colWidth;
        std::string face;
        double size;
        int recentFiles;
        bool operator==(const Look&) const = default;
    };
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, "a\tb\r\n");
    // One run with these settings (none when null): what the document window looks like and what it said.
    const auto run = [&](const std::string* settings) {
        // Each run has a settings folder of its own, so nothing that one run writes on exit
        // reaches the next.
        ConfigHome home;
        if (settings) {
            // The folder is not there yet at this point, and the file has to be in place before
            // the program starts and reads it.
            std::filesystem::create_directories(home.folder());
            WriteBytes(home.ini(), *settings);
        }
        // The toolkit reports trouble with a settings file through its log, not in a message box,
        // so both are recorded.
        RecordingLog log;
        MessageBoxRecorder boxes;
        // The first run uses the fixture's application. TearDown empties m_app at the end of each
        // run, so later runs make a new one.
        if (!m_app)
            m_app = std::make_unique<CTableApp>();
        EXPECT_TRUE(Start({path}));
        Look look{};
        // Without exactly one table document the look stays all zeros and empty, which fails the
        // comparison instead of crashing.
        if (auto* doc = Documents().size() == 1 ? dynamic_cast<CDoc*>(Documents()[0]) : nullptr) {
            CGXGridParam& param = *doc->GetGridView()->GetParam();
            const CGXFont& font = param.GetBaseStyles()->GetStandardStyle().GetFont();
            look = {param.GetProperties()->GetDefaultRowHeight(), param.GetProperties()->GetDefaultColWidth(),
                    font.GetFaceName().str(), font.GetSize(), m_app->m_pRecentFileList->GetCount()};
        }
        // The program exits while the settings folder and both recorders still exist, so anything
        // said during the exit is caught as well.
        TearDown();
        // The toolkit may hold log messages back; this brings them out before they are counted.
        wxLog::FlushActive();
        // The text after << is evaluated only when the check fails, and then the list has a first
        // message.
        EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        EXPECT_TRUE(boxes.shown().empty());
        return look;
    };
    // The run without a settings file is the measure for all the others. Its font is checked
    // against fixed values, so that an empty look cannot serve as the default.
    const Look defaults = run(nullptr);
    EXPECT_EQ(defaults.face, "Tahoma");
    EXPECT_EQ(defaults.size, 8);

    using namespace std::string_literals;
    // The first entry contains a zero character at its start. The s suffix keeps the literal's
    // full length; without it the string would end there and be empty. Several entries carry a
    // plausible value in a broken place, such as a row height of 50 under a section that is never
    // closed, and that value must not be taken over.
    const std::pair<const char*, std::string> kMalformed[] = {
        {"binary", "\0\xff\xfe[[[\n=\n\x01\x02\x1a"s},
        {"sections never closed", "[Grid\nDefaultRowHeight=50\n[Styles\nStandardSize=30\n"},
        {"entries without values or sections", "DefaultRowHeight=50\n[Grid]\nDefaultRowHeight\n=7\n"},
        {"no numbers or out of bounds",
         "[Grid]\nDefaultRowHeight=abc\nDefaultColWidth=-7\n[Styles]\nStandardSize=100000\n"},
        {"a number too long for any integer", "[Grid]\nDefaultRowHeight=" + std::string(100000, '9') + "\n"},
        {"recent files without names", "[Recent File List]\nFile1=\nFile2\nFile99=/x\n"},
        {"groups without names or out of the tree", "[]\nA=1\n[/]\n=2\n[Grid/../..]\nB=3\n[Grid]]\nx/y=4\n"},
    };
    for (const auto& [name, settings] : kMalformed) {
        SCOPED_TRACE(name);
        // The run adds the opened file to the recent ones.
        EXPECT_EQ(run(&settings), defaults);
    }
    // The last run left m_app empty, and the fixture's TearDown still needs an application to end.
    m_app = std::make_unique<CTableApp>();
}
