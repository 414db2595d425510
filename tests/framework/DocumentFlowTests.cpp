// The framework's document flows: opening, making new, saving, the question before a changed document
// closes, and closing the program, with the exact messages and answers.

#include "FrameFixture.h"

#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MultiDocTemplate.h"
#include "support/ScopedUser.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/aui/auibook.h>

namespace {

// Description and pattern are separated by a bar, and a double bar ends the list.
const char* const kFilter = "All Files (*.*)|*||";

// Goes from the document over its first view to the frame around it. The document needs at least
// one view, and the result is null if the frame is not an MDI child.
CMDIChildWnd* FrameOf(CDocument* doc)
{
    POSITION position = doc->GetFirstViewPosition();
    return dynamic_cast<CMDIChildWnd*>(doc->GetNextView(position)->GetParentFrame());
}

} // namespace

TEST_F(FrameTest, OpeningMakesADocumentWindowWithItsViewUpdatedBeforeItShows)
{
    CTestDoc* doc = Open("table.txt");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), m_dir / "table.txt");
    EXPECT_EQ(doc->GetTitle(), "table.txt");
    EXPECT_EQ(PageTitles(), std::vector<std::string>{"table.txt"});
    EXPECT_EQ(MainTitle(), "Parvane - table.txt");
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], m_dir / "table.txt");
    EXPECT_FALSE(doc->IsModified());

    POSITION position = doc->GetFirstViewPosition();
    auto* view = dynamic_cast<CTestView*>(doc->GetNextView(position));
    ASSERT_NE(view, nullptr);
    // GetNextView moves the position on, so null after one step means that the document has
    // exactly one view.
    EXPECT_EQ(position, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
    // With the next check this fixes the order: the view was still hidden at its initial update
    // and is on the screen once the open has finished.
    EXPECT_FALSE(view->shownAtInitialUpdate);
    EXPECT_TRUE(view->m_hWnd->IsShownOnScreen());
    EXPECT_EQ(m_frame->GetActiveFrame()->GetActiveView(), view);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(FrameTest, AFailedOpenShowsTheFileErrorAndLeavesNoWindow)
{
    const std::string missing = m_dir / "missing.txt";
    EXPECT_EQ(m_app->OpenDocumentFile(missing.c_str()), nullptr);
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.texts()[0], missing + " was not found.");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Parvane");
    EXPECT_EQ(m_boxes.shown()[0].type, MB_OK | MB_ICONEXCLAMATION);

    // Nothing made on the way may remain: no page, document or view. The path also stays out of
    // the recent files, as it could not be opened.
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(CTestView::alive, 0);
    EXPECT_EQ(m_app->m_pRecentFileList->GetCount(), 0);
    EXPECT_EQ(MainTitle(), "Parvane");
}

TEST_F(FrameTest, OpeningAFileThatIsOpenActivatesItsWindow)
{
    CTestDoc* first = Open("a.txt");
    CTestDoc* second = Open("b.txt");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second document is active at first, so the later check on the first one shows a real
    // switch.
    EXPECT_EQ(ActiveDocument(), second);

    // Under another spelling of the same file
    const std::string again = m_dir / "./sub/../a.txt";
    // The path steps through sub and back, so the directory must exist on disk before the file is
    // opened that way.
    std::filesystem::create_directory(m_dir / "sub");
    EXPECT_EQ(m_app->OpenDocumentFile(again.c_str()), first);
    EXPECT_EQ(ActiveDocument(), first);
    EXPECT_EQ(Documents().size(), 2u);
    EXPECT_EQ(PageTitles(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(MainTitle(), "Parvane - a.txt");
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(FrameTest, NewDocumentsAreTitledWithTheDocumentNameAndARunningNumber)
{
    CTestDoc* first = New();
    CTestDoc* second = New();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetTitle(), "Parvane1");
    EXPECT_EQ(second->GetTitle(), "Parvane2");
    EXPECT_TRUE(first->GetPathName().IsEmpty());
    EXPECT_EQ(PageTitles(), (std::vector<std::string>{"Parvane1", "Parvane2"}));
    EXPECT_EQ(MainTitle(), "Parvane - Parvane2");
    // A closed one does not give its number back.
    m_app->CloseAllDocuments(FALSE);
    // The number counts documents made, not documents open: none is open here and the next is
    // still 3. The earlier pointers are dead by now, since closing deletes the documents.
    EXPECT_EQ(New()->GetTitle(), "Parvane3");
    EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(FrameTest, OpenAsksForTheFileWithTheOneFilter)
{
    WriteBytes(m_dir / "chosen.txt", "x\n");
    FileDialogRecorder dialogs({m_dir / "chosen.txt"});
    m_frame->OnCommand(ID_FILE_OPEN);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].open);
    EXPECT_EQ(dialogs.shown()[0].title, "Open");
    EXPECT_EQ(dialogs.shown()[0].filter, kFilter);
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_EQ(ActiveDocument()->GetTitle(), "chosen.txt");

    // An empty answer stands for a cancelled dialog, after which the one document from before is
    // still the only one.
    FileDialogRecorder cancelled({""});
    m_frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(Documents().size(), 1u);
}

TEST_F(FrameTest, SaveWithoutAPathGoesToSaveAsAndTakesTheNewName)
{
    CTestDoc* doc = New();
    doc->SetModifiedFlag(TRUE);
    const std::string target = m_dir / "saved.txt";
    FileDialogRecorder dialogs({target});
    m_frame->OnCommand(ID_FILE_SAVE);

    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(dialogs.shown()[0].open);
    EXPECT_EQ(dialogs.shown()[0].title, "Save As");
    EXPECT_EQ(dialogs.shown()[0].filter, kFilter);
    // There is no path to offer yet, so the title is proposed as the file name.
    EXPECT_EQ(dialogs.shown()[0].proposed, "Parvane1");
    EXPECT_EQ(doc->saves, std::vector<std::string>{target});
    EXPECT_EQ(ReadBytes(target), "saved\r\n");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), target);
    EXPECT_EQ(doc->GetTitle(), "saved.txt");
    EXPECT_EQ(PageTitles(), std::vector<std::string>{"saved.txt"});
    EXPECT_EQ(MainTitle(), "Parvane - saved.txt");
    EXPECT_EQ((*m_app->m_pRecentFileList)[0], target);

    // From now on Save writes to the path without asking.
    m_frame->OnCommand(ID_FILE_SAVE);
    // Still one dialog but two saves, so the second command went straight to the path.
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(doc->saves.size(), 2u);
}

TEST_F(FrameTest, SaveAsProposesThePathAndCancellingChangesNothing)
{
    CTestDoc* doc = Open("a.txt");
    doc->SetModifiedFlag(TRUE);
    FileDialogRecorder dialogs({""});
    m_frame->OnCommand(ID_FILE_SAVE_AS);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].proposed, m_dir / "a.txt");
    EXPECT_TRUE(doc->saves.empty());
    // If cancelling cleared the flag, a later close would drop the changes without asking.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), m_dir / "a.txt");
}

TEST_F(FrameTest, SaveOfAFileThatIsGoneOrReadOnlyGoesToSaveAs)
{
    CTestDoc* gone = Open("gone.txt");
    std::filesystem::remove(m_dir / "gone.txt");
    CTestDoc* readOnly = Open("read-only.txt");
    ::chmod((m_dir / "read-only.txt").c_str(), 0444);
    ::chmod(m_dir.path().c_str(), 0755);

    for (CTestDoc* doc : {gone, readOnly}) {
        SCOPED_TRACE(doc->GetTitle().str());
        FileDialogRecorder dialogs({""});
        // Save acts on the active document. The read-only one was opened last, so without this
        // step the first pass would test it instead of the missing file.
        m_frame->MDIActivate(FrameOf(doc));
        {
            // File modes do not hold back the superuser, so the save runs as an unprivileged user;
            // the directory's mode 0755 still lets that user reach the file. The inner block ends
            // the switch before the results are checked.
            ScopedUser nobody(ScopedUser::kNobody);
            m_frame->OnCommand(ID_FILE_SAVE);
        }
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_FALSE(dialogs.shown()[0].open);
        EXPECT_EQ(dialogs.shown()[0].proposed, doc->GetPathName().str());
        EXPECT_TRUE(doc->saves.empty());
    }
}

TEST_F(FrameTest, AFailedSaveKeepsTheDocumentChangedAndItsName)
{
    CTestDoc* doc = Open("a.txt", "old\n");
    doc->SetModifiedFlag(TRUE);
    // The flag is a static of the class, not a property of this one document.
    CTestDoc::failSaves = true;
    m_frame->OnCommand(ID_FILE_SAVE);
    ASSERT_EQ(m_boxes.texts(),
              std::vector<std::string>{"Disk full while accessing " + (m_dir / "a.txt") + "."});
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "a.txt");
    EXPECT_EQ(ReadBytes(m_dir / "a.txt"), "old\n"); // the name the document had is never removed
    EXPECT_EQ(Documents().size(), 1u);
}

TEST_F(FrameTest, AFailedSaveAsRemovesTheFileItMadeButNeverOneThatWasThere)
{
    CTestDoc* doc = New();
    doc->SetModifiedFlag(TRUE);
    CTestDoc::failSaves = true;
    const std::string made = m_dir / "made.txt";
    const std::string existing = m_dir / "existing.txt";
    WriteBytes(existing, "keep\n");
    // The answers are used in order: the first Save As gets a path where no file exists, the
    // second one where a file does.
    FileDialogRecorder dialogs({made, existing});

    m_frame->OnCommand(ID_FILE_SAVE_AS);
    // The recorded path shows that a save was really attempted, so the missing file below is not
    // due to the command stopping earlier.
    EXPECT_EQ(doc->saves, std::vector<std::string>{made});
    EXPECT_FALSE(std::filesystem::exists(made));

    m_frame->OnCommand(ID_FILE_SAVE_AS);
    // Clearing up after a failure must tell the two cases apart; removing this file would destroy
    // contents that were there before the save.
    EXPECT_EQ(ReadBytes(existing), "keep\n");

    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "Parvane1");
    EXPECT_TRUE(doc->GetPathName().IsEmpty());
    EXPECT_EQ(m_app->m_pRecentFileList->GetCount(), 0);
}

TEST_F(FrameTest, ClosingAChangedDocumentAsksAndFollowsTheAnswer)
{
    struct Case
    {
        const char* name;
        int answer;
        bool closes;
        std::string bytes; // the file afterwards
    };
    const Case kCases[] = {
        {"yes saves and closes", IDYES, true, "saved\r\n"},
        {"no closes without saving", IDNO, true, "a\tb\n"},
        {"cancel keeps it open", IDCANCEL, false, "a\tb\n"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The first row leaves "saved\r\n" in the file, yet the next two expect "a\tb\n", so they
        // rely on Open writing the file afresh.
        CTestDoc* doc = Open("a.txt");
        ASSERT_NE(doc, nullptr);
        doc->SetModifiedFlag(TRUE);
        MessageBoxRecorder boxes({c.answer});
        FrameOf(doc)->OnWndMsg(WM_CLOSE, 0, 0, nullptr);

        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.texts()[0], "Save changes to a.txt?");
        EXPECT_EQ(boxes.shown()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(boxes.shown()[0].caption, "Parvane");
        EXPECT_EQ(Documents().size(), c.closes ? 0u : 1u);
        EXPECT_EQ(Notebook()->GetPageCount(), c.closes ? 0u : 1u);
        EXPECT_EQ(ReadBytes(m_dir / "a.txt"), c.bytes);
        if (!c.closes) {
            EXPECT_TRUE(doc->IsModified());
            // This closes without asking, so the changed document goes away and the next row
            // starts with none open.
            m_app->CloseAllDocuments(FALSE);
        }
        EXPECT_EQ(CTestView::alive, 0);
    }
    EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(FrameTest, AnUnchangedDocumentClosesWithoutAQuestion)
{
    CTestDoc* doc = Open("a.txt");
    FrameOf(doc)->OnWndMsg(WM_CLOSE, 0, 0, nullptr);
    EXPECT_TRUE(m_boxes.shown().empty());
    EXPECT_TRUE(Documents().empty());
}

TEST_F(FrameTest, YesWithAFailedSaveKeepsTheDocumentOpen)
{
    CTestDoc* doc = Open("a.txt");
    doc->SetModifiedFlag(TRUE);
    CTestDoc::failSaves = true;
    // One answer is enough for two boxes: the question takes it, and the error that follows only
    // informs.
    MessageBoxRecorder boxes({IDYES});
    FrameOf(doc)->OnWndMsg(WM_CLOSE, 0, 0, nullptr);
    EXPECT_EQ(boxes.texts(),
              (std::vector<std::string>{"Save changes to a.txt?",
                                        "Disk full while accessing " + (m_dir / "a.txt") + "."}));
    EXPECT_EQ(Documents().size(), 1u);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(FrameTest, ClosingDestroysFrameAndViewThenEmptiesTheDocumentThenDeletesIt)
{
    CTestDoc* doc = Open("a.txt");
    // Opening has made entries of its own, so the log is emptied to leave just those of the close.
    Calls().clear();
    // The document deletes itself here, so doc must not be used afterwards. In the order checked
    // below, no view outlives the contents it shows.
    doc->OnCloseDocument();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"child frame gone", "view gone", "contents emptied",
                                                 "document gone"}));
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(Notebook()->GetPageCount(), 0u);
    EXPECT_EQ(MainTitle(), "Parvane");
}

TEST_F(FrameTest, ExitAsksForEachChangedDocumentAndCancelKeepsTheProgramRunning)
{
    CTestDoc* first = Open("a.txt");
    Open("b.txt"); // not changed: not asked about
    CTestDoc* third = New();
    first->SetModifiedFlag(TRUE);
    third->SetModifiedFlag(TRUE);

    {
        // The first document is answered with No, but Cancel on the third stops the exit and all
        // three stay open. Closing therefore starts only after the last question has been
        // answered.
        MessageBoxRecorder boxes({IDNO, IDCANCEL});
        m_frame->OnCommand(ID_APP_EXIT);
        EXPECT_EQ(boxes.texts(),
                  (std::vector<std::string>{"Save changes to a.txt?", "Save changes to Parvane1?"}));
        EXPECT_EQ(Documents().size(), 3u);
        EXPECT_EQ(m_app->m_pMainWnd, m_frame);
        EXPECT_TRUE(m_frame->m_hWnd->IsShown());
    }

    // Both questions come again, since the earlier No was an answer for that attempt only and left
    // the document marked as changed.
    MessageBoxRecorder boxes({IDNO, IDNO});
    bool destroyed = false;
    m_frame->m_hWnd->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        // Destroy events of child windows travel up to the frame as well, so only the frame's own
        // counts, and once seen it stays noted.
        destroyed = destroyed || event.GetEventObject() == m_frame->m_hWnd;
        event.Skip();
    });
    m_frame->OnCommand(ID_APP_EXIT);
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(CTestView::alive, 0);
    // wxWidgets deletes a destroyed top-level window in idle time, so one idle pass is run before
    // looking. It also keeps the handler's last call within the life of the local flag it writes
    // to.
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
}
