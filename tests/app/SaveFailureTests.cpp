// Failures of the whole program's Save, Save As and Open, through its commands on a document in its grid
// view: the message shown, and that nothing is lost: not the file, not the grid's cells, not the changed
// state of the document.

#include "AppFixture.h"

#include "document/Doc.h"
#include "gridview/GridView.h"
#include "resources/Resource.h"
#include "support/OtherParvane.h"
#include "support/ScopedUser.h"
#include "support/SmallFileSystem.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

// Two rows of two columns. With the first cell typed over, a correct save gives
// "edited\tb\r\nc\td\r\n".
const std::string kOld = "a\tb\r\nc\td\r\n";

class SaveFailureTest : public TableAppTest
{
protected:
    // The program started with the file, and one cell of its grid typed over.
    CDoc* StartEdited(const std::string& path, const std::string& cell = "edited")
    {
        // The count is checked before the first document is taken. The null result lets the
        // calling test stop with an assertion.
        if (!Start({path}) || Documents().size() != 1)
            return nullptr;
        auto* doc = dynamic_cast<CDoc*>(Documents()[0]);
        // Rows and columns count from 1, so this replaces the "a" of kOld.
        doc->GetGridView()->SetValueRange(CGXRange(1, 1), cell.c_str());
        EXPECT_TRUE(doc->IsModified());
        return doc;
    }

    // What the document's grid holds in the edited cell.
    static std::string EditedCell(CDoc* doc) { return doc->GetGridView()->GetValueRowCol(1, 1).str(); }

    // The command goes in at the main frame and is routed to the document, as it is when chosen
    // from the menu.
    void Save() { MainFrame()->OnCommand(ID_FILE_SAVE); }
    void SaveAs() { MainFrame()->OnCommand(ID_FILE_SAVE_AS); }
};

// A refused save must leave the file, the cell, the path and the changed state as they were, so
// that the same save succeeds once the file is free.
TEST_F(SaveFailureTest, SavingAFileAnotherParvaneHoldsIsRefusedAndLosesNothing)
{
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, kOld);
    CDoc* doc = StartEdited(path);
    ASSERT_NE(doc, nullptr);

    OtherParvane other(OtherParvane::Mode::reading, path);
    // If the file is not really held, the save below would simply succeed and prove nothing.
    ASSERT_TRUE(other.holding()) << other.report();
    Save();
    EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{"A sharing violation occurred while accessing " + path + "."});
    EXPECT_EQ(m_boxes.shown().front().type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(m_dialogs.shown().empty()) << "a held file is not a read-only one";
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(EditedCell(doc), "edited");
    EXPECT_EQ(doc->GetPathName(), path);

    ASSERT_TRUE(other.LetGo());
    Save();
    // The count is still one, from the refused save: the second save says nothing.
    EXPECT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(ReadBytes(path), "edited\tb\r\nc\td\r\n");
    EXPECT_FALSE(doc->IsModified());
}

// A failed opening must leave neither a document nor an entry in the recent files, and must not
// stand in the way of a later opening of the same path.
TEST_F(SaveFailureTest, OpeningAFileWhileAnotherParvaneWritesItLeavesNoWindowThenOpensItsWork)
{
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, kOld);
    ASSERT_TRUE(Start());

    OtherParvane other(OtherParvane::Mode::writing, path, "new\tcells\n");
    ASSERT_TRUE(other.holding()) << other.report();
    EXPECT_EQ(m_app->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{"A sharing violation occurred while accessing " + path + "."});
    EXPECT_TRUE(Documents().empty());
    EXPECT_EQ(m_app->m_pRecentFileList->GetCount(), 0);

    ASSERT_TRUE(other.LetGo());
    auto* doc = dynamic_cast<CDoc*>(m_app->OpenDocumentFile(path.c_str()));
    ASSERT_NE(doc, nullptr);
    // "new\tcells" has its second field in row 1, column 2, so the other program's finished work
    // was read, not kOld.
    EXPECT_EQ(doc->GetGridView()->GetValueRowCol(1, 2), "cells");
    EXPECT_EQ(doc->GetGridView()->GetRowCount(), 2u) << "its one line, not ours as well";
    EXPECT_EQ(m_boxes.shown().size(), 1u);
}

// A save that does not fit keeps the old file and the document's cells, and Save As elsewhere then works.
TEST_F(SaveFailureTest, AFullDiskKeepsTheOldFileAndTheChangesForASaveElsewhere)
{
    SmallFileSystem small;
    if (!small.mounted())
        GTEST_SKIP() << small.reason();
    const std::string path = small / "table.txt";
    WriteBytes(path, kOld);
    // 1u << 20 is 1,048,576 characters, so this one cell is enough to overflow the disk.
    const std::string large(1u << 20, 'L'); // four times what the file system holds
    CDoc* doc = StartEdited(path, large);
    ASSERT_NE(doc, nullptr);

    Save();
    EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{"Disk full while accessing " + path + "."});
    // The old content is still complete, so the failed save did not cut the file short on its way.
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(EditedCell(doc), large);
    EXPECT_EQ(doc->GetPathName(), path);

    const std::string elsewhere = m_dir / "elsewhere.txt";
    // This recorder answers the next file dialog with the new path and keeps what the dialog
    // proposed.
    FileDialogRecorder dialogs({elsewhere});
    SaveAs();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].proposed, path);
    EXPECT_EQ(m_boxes.shown().size(), 1u);
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing a megabyte of text.
    EXPECT_TRUE(ReadBytes(elsewhere) == large + "\tb\r\nc\td\r\n");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), elsewhere);
    // Saving elsewhere moves the document to the new path and does not touch the file at the old
    // one.
    EXPECT_EQ(ReadBytes(path), kOld);
}

// Save of a file that can no longer be written asks for a name; the old name offered again is refused
// with the cause, and leaves what is there alone.
TEST_F(SaveFailureTest, SaveOfAFileInAVanishedFolderOrReadOnlyAsksForANameAndLosesNothing)
{
    // One way to make the file unwritable after it was opened, with the message expected when its
    // old name is chosen again. fileStays tells whether the file should still exist after that.
    struct Case
    {
        const char* name;
        std::function<void(const std::string& path)> spoil;
        std::string message; // %s: the path
        bool fileStays;
    };
    const Case kCases[] = {
        {"the folder vanished",
         [](const std::string& path) { std::filesystem::remove_all(std::filesystem::path(path).parent_path()); },
         "%s contains an invalid path.", false},
        {"the file became read-only",
         [](const std::string& path) {
             ::chmod(path.c_str(), 0444);
             ::chmod(std::filesystem::path(path).parent_path().c_str(), 0755);
         },
         "Access to %s was denied.", true},
    };
    ::chmod(m_dir.path().c_str(), 0755); // somebody else must reach the files
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case works in a folder of its own, so the one that removes its folder does not
        // disturb the next.
        const std::string folder = m_dir / c.name;
        std::filesystem::create_directory(folder);
        const std::string path = folder + "/table.txt";
        WriteBytes(path, kOld);
        CDoc* doc = StartEdited(path);
        ASSERT_NE(doc, nullptr);
        // Only now, with the document open and changed, is the file spoilt; earlier the start
        // itself would have failed or differed.
        c.spoil(path);

        MessageBoxRecorder boxes;
        // The dialog that Save brings up is answered with the very path that cannot be written.
        FileDialogRecorder sameName({path});
        {
            // Permission bits do not hold back root, so the save runs as a user whom 0444 on the
            // file and 0755 on its folder keep from writing. The block ends the switch before the
            // checks and the next save.
            ScopedUser nobody(ScopedUser::kNobody);
            Save();
        }
        // One dialog and no second: after the refusal the save gives up and does not ask again.
        ASSERT_EQ(sameName.shown().size(), 1u);
        EXPECT_EQ(sameName.shown()[0].title, "Save As");
        EXPECT_EQ(sameName.shown()[0].proposed, path);
        std::string message = c.message;
        // Puts the path in place of the two characters "%s", giving for example "Access to <path>
        // was denied."
        message.replace(message.find("%s"), 2, path);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{message});
        EXPECT_EQ(std::filesystem::exists(path), c.fileStays);
        if (c.fileStays) {
            EXPECT_EQ(ReadBytes(path), kOld);
        }
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(EditedCell(doc), "edited");
        EXPECT_EQ(doc->GetPathName(), path);

        // The new name lies directly in the temporary folder, because the case's own folder may be
        // gone.
        const std::string elsewhere = m_dir / (std::string(c.name) + ".txt");
        FileDialogRecorder newName({elsewhere});
        SaveAs();
        EXPECT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(ReadBytes(elsewhere), "edited\tb\r\nc\td\r\n");
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetPathName(), elsewhere);
        // Ends this run by hand so that the next case starts a fresh program. The new application
        // is needed after the last case too, since the fixture calls TearDown once more and that
        // uses m_app.
        TearDown();
        m_app = std::make_unique<CTableApp>();
    }
}

// The refusal must come without removing the folder to make room for the file, and the document
// must keep its old path and its changes.
TEST_F(SaveFailureTest, SaveAsOntoAFolderIsRefusedAndTheFolderStays)
{
    const std::string path = m_dir / "table.txt";
    WriteBytes(path, kOld);
    CDoc* doc = StartEdited(path);
    ASSERT_NE(doc, nullptr);
    const std::string folder = m_dir / "folder";
    std::filesystem::create_directory(folder);

    FileDialogRecorder dialogs({folder});
    SaveAs();
    EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{"Access to " + folder + " was denied."});
    EXPECT_TRUE(std::filesystem::is_directory(folder)) << "what was there before the failed Save As stays";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(ReadBytes(path), kOld);
}

// The path reaches the program as a command-line argument, so the failed opening makes
// InitInstance return FALSE, after one message and with no document left.
TEST_F(SaveFailureTest, AFolderGivenAsTheFileIsReportedAndTheStartFails)
{
    const std::string folder = m_dir / "folder";
    std::filesystem::create_directory(folder);
    EXPECT_FALSE(Start({folder}));
    EXPECT_EQ(m_boxes.texts(), std::vector<std::string>{"Access to " + folder + " was denied."});
    EXPECT_TRUE(Documents().empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

} // namespace
