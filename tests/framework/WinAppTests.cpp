/*
 * Tests the application object from its registration and start to its exit, with the shell
 * commands, the settings and the recent files in between. RecordingApp replaces the opening of
 * documents with a list of requests, and RecordingWnd notes the commands that reach the main
 * window, so no real file has to be opened or printed. A test creates the application, usually
 * starts it with StartApp or StartWithSettings, and then drives it through ProcessShellCommand or
 * OnCmdMsg. Only one CWinApp can exist at a time, so each test has its own, as a local variable or
 * a fixture member.
 */
#include "platform/framework/WinApp.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/CommandLineInfo.h"
#include "platform/framework/Document.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/framework/Wnd.h"

#include "AppFixture.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Opens what it is told it can, and records what it was asked.
class RecordingApp : public CWinApp
{
public:
    using CWinApp::CWinApp;

    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override
    {
        // Recorded before the outcome is decided, so refused requests are in the list too.
        opened.emplace_back(lpszFileName);
        // Hands out the same member each time; the document belongs to the app and must not be
        // deleted by the caller.
        return opens ? &document : nullptr;
    }
    void OnFileNew() override { ++newFiles; }

    bool opens = true;
    std::vector<std::string> opened;
    int newFiles = 0;
    CDocument document;
};

// A main window that handles no command and records what it is sent.
class RecordingWnd : public CWnd
{
public:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // A call with handler info only asks who would handle the command. Without it the command
        // is really sent, and only that is recorded.
        if (nCode == CN_COMMAND && !pHandlerInfo)
            commands.push_back(nID);
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
    std::vector<UINT> commands;
};

// Fills in the fields directly, so these tests do not depend on how a command line is parsed.
CCommandLineInfo Request(CCommandLineInfo::ShellCommand command, const char* file = "", bool embedded = false)
{
    CCommandLineInfo info;
    info.m_nShellCommand = command;
    info.m_strFileName = file;
    info.m_bRunEmbedded = embedded ? TRUE : FALSE;
    return info;
}

} // namespace

TEST(WinApp, RegistersItselfAsTheOneApplicationWhileItLives)
{
    EXPECT_EQ(AfxGetApp(), nullptr);
    {
        CWinApp first("Parvane");
        EXPECT_EQ(AfxGetApp(), &first);
        // The failed second object must leave the first one registered, which the next check
        // confirms.
        EXPECT_THROW(CWinApp second("Other"), std::logic_error);
        EXPECT_EQ(AfxGetApp(), &first);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    // The first app has given up its registration in its destructor, so another can be made in the
    // same process.
    CWinApp next;
    EXPECT_EQ(AfxGetApp(), &next);
}

TEST(WinApp, TakesItsNameFromTheTitleStringAtStartUp)
{
    CWinApp app;
    // The name is null until start-up fills it in. A name given to the constructor is kept
    // instead, as the next test shows.
    EXPECT_EQ(app.m_pszAppName, nullptr);
    StartApp();
    ASSERT_NE(app.m_pszAppName, nullptr);
    EXPECT_STREQ(app.m_pszAppName, "Parvane");
}

TEST(WinApp, KeepsTheNameItWasGiven)
{
    CWinApp app("Other");
    StartApp();
    EXPECT_STREQ(app.m_pszAppName, "Other");
}

TEST(WinApp, RecordsTheArgumentsAfterTheProgramName)
{
    CWinApp app;
    StartApp({"/p", "a b.tsv"});
    // The program's name is not counted, so index 0 is the first real argument. The blank in the
    // second does not split it.
    ASSERT_EQ(app.GetArguments().size(), 2u);
    EXPECT_EQ(app.GetArguments()[0], "/p");
    EXPECT_EQ(app.GetArguments()[1], "a b.tsv");
    EXPECT_EQ(app.m_nCmdShow, SW_SHOWNORMAL);
}

TEST(ProcessShellCommand, NothingAndNewSucceed)
{
    RecordingApp app("Parvane");
    CCommandLineInfo nothing = Request(CCommandLineInfo::FileNothing);
    EXPECT_TRUE(app.ProcessShellCommand(nothing));
    EXPECT_EQ(app.newFiles, 0);
    EXPECT_TRUE(app.opened.empty());

    CCommandLineInfo fileNew = Request(CCommandLineInfo::FileNew);
    EXPECT_TRUE(app.ProcessShellCommand(fileNew));
    EXPECT_EQ(app.newFiles, 1);
}

TEST(ProcessShellCommand, OpenFollowsTheDocument)
{
    RecordingApp app("Parvane");
    CCommandLineInfo open = Request(CCommandLineInfo::FileOpen, "/data/a.tsv");
    EXPECT_TRUE(app.ProcessShellCommand(open));
    // The same request now yields no document, and the result turns false with it.
    app.opens = false;
    EXPECT_FALSE(app.ProcessShellCommand(open));
    EXPECT_EQ(app.opened, (std::vector<std::string>{"/data/a.tsv", "/data/a.tsv"}));
}

TEST(ProcessShellCommand, PrintOpensSendsDirectPrintAndEndsTheProgram)
{
    for (const auto command : {CCommandLineInfo::FilePrint, CCommandLineInfo::FilePrintTo}) {
        SCOPED_TRACE(command);
        RecordingApp app("Parvane");
        RecordingWnd mainWnd;
        app.m_pMainWnd = &mainWnd;
        CCommandLineInfo print = Request(command, "a.tsv");
        // False although the printing was sent: printing is all such a run does, and false tells
        // the caller not to go on.
        EXPECT_FALSE(app.ProcessShellCommand(print));
        EXPECT_EQ(app.opened, std::vector<std::string>{"a.tsv"});
        EXPECT_EQ(mainWnd.commands, std::vector<UINT>{ID_FILE_PRINT_DIRECT});

        app.opens = false;
        mainWnd.commands.clear();
        EXPECT_FALSE(app.ProcessShellCommand(print));
        EXPECT_TRUE(mainWnd.commands.empty()); // nothing opened, nothing to print
    }
}

TEST(ProcessShellCommand, DdeRunsHidden)
{
    RecordingApp app("Parvane");
    CCommandLineInfo dde = Request(CCommandLineInfo::FileDDE, "a.tsv");
    // The request succeeds without opening the file it names; only the show state changes, to
    // hidden.
    EXPECT_TRUE(app.ProcessShellCommand(dde));
    EXPECT_EQ(app.m_nCmdShow, SW_HIDE);
    EXPECT_TRUE(app.opened.empty());
}

// A run with its settings in a temporary folder, about to carry out /Unregister.
class Unregistering : public testing::Test
{
protected:
    BOOL Unregister(bool embedded = false)
    {
        CCommandLineInfo unregister = Request(CCommandLineInfo::AppUnregister, "", embedded);
        return m_app.ProcessShellCommand(unregister);
    }

    // Members are built in this order and destroyed in reverse, so the settings folder and the box
    // recorder are there for the app's whole life.
    ConfigHome m_home;
    MessageBoxRecorder m_boxes;
    RecordingApp m_app;
};

TEST_F(Unregistering, DeletesTheSettingsAndStoresNothingAtExit)
{
    StartWithSettings(m_app);
    ASSERT_TRUE(std::filesystem::exists(m_home.ini()));

    // False even when the removal worked, since the program is to end afterwards.
    EXPECT_FALSE(Unregister());
    EXPECT_EQ(m_boxes.texts(),
              std::vector<std::string>{
                  "System registry entries have been removed and the INI file (if any) was deleted."});
    EXPECT_EQ(m_boxes.shown().at(0).caption, "Parvane");
    EXPECT_FALSE(std::filesystem::exists(m_home.ini()));
    // The folder goes as well, because nothing else is in it; the next test has another file there
    // and the folder stays.
    EXPECT_FALSE(std::filesystem::exists(m_home.folder()));

    // Gives the exit something new it could store. The folder must still be missing afterwards, so
    // the settings are not written back.
    m_app.AddToRecentFileList("/data/a.tsv");
    m_app.m_nNumPreviewPages = 2;
    EXPECT_EQ(m_app.ExitInstance(), 0);
    EXPECT_FALSE(std::filesystem::exists(m_home.folder()));
}

TEST_F(Unregistering, LeavesAFolderThatHoldsMore)
{
    StartWithSettings(m_app);
    WriteBytes(m_home.dir() / "Brackenhale/Other.ini", "[Settings]\n");

    EXPECT_FALSE(Unregister());
    EXPECT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(m_home.ini()));
    EXPECT_EQ(ReadBytes(m_home.dir() / "Brackenhale/Other.ini"), "[Settings]\n");
}

TEST_F(Unregistering, WithEmbeddingSaysNothing)
{
    StartWithSettings(m_app);
    // The embedded flag only silences the message; the file is deleted all the same.
    EXPECT_FALSE(Unregister(/*embedded=*/true));
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(m_home.ini()));
}

TEST_F(Unregistering, ThatCannotDeleteClaimsNothing)
{
    StartApp();
    m_app.SetRegistryKey("Brackenhale");
    // A folder in the file's place, with something in it: no removal takes it.
    std::filesystem::create_directories(m_home.ini());
    WriteBytes(m_home.ini() + "/keep", "x");

    // The result is the same as after a removal that worked, so the missing message is what tells
    // the two apart.
    EXPECT_FALSE(Unregister());
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_EQ(ReadBytes(m_home.ini() + "/keep"), "x");
}

TEST(RecentFileCommand, OpensTheEntryAndDropsItWhenTheOpenFails)
{
    ConfigHome home;
    RecordingApp app;
    StartWithSettings(app);
    app.AddToRecentFileList("/data/a.tsv");
    app.AddToRecentFileList("/data/b.tsv");

    // The newest file comes first: b.tsv has index 0 and a.tsv index 1, so the first ID plus 1
    // opens a.tsv.
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(app.opened, std::vector<std::string>{"/data/a.tsv"});
    EXPECT_EQ(app.m_pRecentFileList->GetCount(), 2);

    app.opens = false;
    // The same entry fails to open this time and is dropped, which leaves b.tsv alone at index 0.
    app.OnCmdMsg(ID_FILE_MRU_FILE1 + 1, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(app.m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*app.m_pRecentFileList)[0], "/data/b.tsv");

    // Past the last entry there is nothing to open.
    app.OnCmdMsg(ID_FILE_MRU_FILE10, CN_COMMAND, nullptr, nullptr);
    // Still the two requests for a.tsv, one that worked and one that failed; the command past the
    // end added none.
    EXPECT_EQ(app.opened.size(), 2u);
}

TEST(RecentFileCommand, PlaceholderIsEnabledOnlyWithEntries)
{
    ConfigHome home;
    CWinApp app;
    StartWithSettings(app);

    CCmdUI placeholder;
    // The ID of the first recent file also stands for the placeholder, so its state has to follow
    // whether the list has entries.
    placeholder.m_nID = ID_FILE_MRU_FILE1;
    placeholder.DoUpdate(&app);
    EXPECT_FALSE(placeholder.IsEnabled());

    app.AddToRecentFileList("/data/a.tsv");
    placeholder.DoUpdate(&app);
    EXPECT_TRUE(placeholder.IsEnabled());

    CCmdUI second;
    // The list holds one entry, yet the ID of the second is handled and enabled.
    second.m_nID = ID_FILE_MRU_FILE1 + 1;
    EXPECT_TRUE(second.DoUpdate(&app));
    EXPECT_TRUE(second.IsEnabled());
}

TEST(AppExit, ClosesTheMainWindow)
{
    CWinApp app("Parvane");
    CWnd mainWnd;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    mainWnd.Attach(frame);
    app.m_pMainWnd = &mainWnd;
    int closes = 0;
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
        ++closes;
        // The veto keeps the frame alive, so the test can count the request and destroy the frame
        // itself.
        event.Veto();
    });
    // The command counts as handled even though the window refuses to close.
    EXPECT_TRUE(app.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(closes, 1);
    frame->Destroy();
}

TEST(DocumentPath, JoinsTheRecentFilesWhenAsked)
{
    ConfigHome home;
    CWinApp app;
    StartWithSettings(app);
    CDocument document;
    document.SetPathName("/data/a.tsv");
    // FALSE keeps this path out of the list, so only the first one is found there.
    document.SetPathName("/data/b.tsv", FALSE);
    ASSERT_EQ(app.m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*app.m_pRecentFileList)[0], "/data/a.tsv");
}
