// File errors: the standard message with the path, FALSE, and nothing lost.

#include "document/Doc.h"
#include "platform/framework/FileException.h"
#include "platform/framework/StdioFile.h"
#include "platform/gridkit/GXGridParam.h"
#include "support/MessageBoxRecorder.h"
#include "support/OtherParvane.h"
#include "support/SmallFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// What one open or save gave back and showed. A type of 0 stands for "no box", but MB_OK is 0 too,
// so texts is the field that tells whether a box appeared.
struct Outcome
{
    BOOL result;
    std::vector<std::string> texts;
    UINT type = 0;
};

// The recorder exists before the open starts, and its data is copied into the Outcome before it
// goes out of scope. type comes from the first box only, while texts holds the whole list, so a
// second box would show up there.
Outcome OpenDoc(CDoc& doc, const std::string& path)
{
    MessageBoxRecorder boxes;
    const BOOL result = doc.OnOpenDocument(path.c_str());
    return {result, boxes.texts(), boxes.shown().empty() ? 0u : boxes.shown().front().type};
}

Outcome SaveDoc(CDoc& doc, const std::string& path)
{
    MessageBoxRecorder boxes;
    const BOOL result = doc.OnSaveDocument(path.c_str());
    return {result, boxes.texts(), boxes.shown().empty() ? 0u : boxes.shown().front().type};
}

// POSIX open() gives ENOENT both for a missing file and for a missing folder on the way to it, yet
// the first two cases expect different messages. The third case is ENOTDIR: "plain" is a regular
// file, so "plain/x" cannot exist below it.
TEST(DocOpenFailure, ShowsTheCauseWithThePath)
{
    TempDir dir;
    const std::string missing = dir / "missing.txt";
    const std::string badPath = dir / "no-such-folder/file.txt";
    const std::string folder = dir / "folder";
    std::filesystem::create_directory(folder);
    const std::string notAFolder = dir / "plain";
    WriteBytes(notAFolder, "x");

    struct Case
    {
        const char* name;
        std::string path;
        std::string message;
    } cases[] = {
        {"not found", missing, missing + " was not found."},
        {"a folder of the path is missing", badPath, badPath + " contains an invalid path."},
        {"a file used as a folder", notAFolder + "/x", notAFolder + "/x contains an invalid path."},
        {"a folder opened as a file", folder, "Access to " + folder + " was denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDoc doc;
        // Set before the open, so that a failed open which cleared the flag would be caught by the
        // last check.
        doc.SetModifiedFlag(TRUE);
        const Outcome outcome = OpenDoc(doc, c.path);
        EXPECT_FALSE(outcome.result);
        // Comparing the whole vector also demands exactly one box, not just the right text in one
        // of them.
        EXPECT_EQ(outcome.texts, std::vector<std::string>{c.message});
        EXPECT_EQ(outcome.type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(doc.IsModified()) << "a failed open leaves the flag alone";
    }
}

TEST(DocOpenFailure, CaptionIsTheApplicationTitle)
{
    TempDir dir;
    MessageBoxRecorder boxes;
    CDoc doc;
    doc.OnOpenDocument((dir / "missing").c_str());
    // An ASSERT, because the next line indexes the first box and must not run on an empty list.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Parvane");
}

// The holder lives in the same process and only reads, and still both a second reader and a writer
// must be refused.
TEST(DocOpenFailure, AFileHeldOpenIsASharingViolation)
{
    TempDir dir;
    const std::string path = dir / "held.txt";
    WriteBytes(path, "a\r\n");
    CStdioFile holder(path.c_str(), CFile::modeRead);

    CDoc reader;
    const Outcome opened = OpenDoc(reader, path);
    EXPECT_FALSE(opened.result);
    EXPECT_EQ(opened.texts, std::vector<std::string>{"A sharing violation occurred while accessing " + path + "."});

    CDoc writer;
    // The line differs from the file's "a", so a save that got through would change the bytes
    // compared at the end.
    writer.m_lines.AddTail("b\n");
    const Outcome saved = SaveDoc(writer, path);
    EXPECT_FALSE(saved.result);
    EXPECT_EQ(saved.texts, std::vector<std::string>{"A sharing violation occurred while accessing " + path + "."});
    holder.Close();
    EXPECT_EQ(ReadBytes(path), "a\r\n") << "the refused save wrote nothing";
}

TEST(DocOpenFailure, TooManyOpenFiles)
{
    TempDir dir;
    const std::string path = dir / "table.txt";
    WriteBytes(path, "a\n");

    // Everything the open needs besides the file is made first: with no descriptor left, only the file's
    // own open may fail. (Opening the file once before also lets a sanitizer build check its types while
    // it still has descriptors.)
    CDoc doc;
    // Used directly instead of through OpenDoc, which would create its recorder only after the
    // descriptors have run out.
    MessageBoxRecorder boxes;
    CStdioFile(path.c_str(), CFile::modeRead).Close();
    // Runs the throw and catch of a file exception once while descriptors are left, since the
    // failing open below needs the same path.
    try {
        CFileException::Throw(CFileException::none, 0, "");
    } catch (CFileException* e) {
        // A framework exception is caught by pointer, and the catcher releases it with Delete.
        e->Delete();
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> fds;
    // Takes descriptors until open() returns -1. With a limit of 64 the highest number is 63, so
    // if only 0, 1 and 2 were in use, 61 opens succeed and the next one fails.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        fds.push_back(fd);
    // The result is only kept here. The checks wait until the descriptors are closed and the limit
    // is restored, because the limit holds for the whole process, including the tests that run
    // later.
    const BOOL result = doc.OnOpenDocument(path.c_str());
    for (int fd : fds)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_FALSE(result);
    EXPECT_EQ(boxes.texts(),
              std::vector<std::string>{path + " could not be opened because there are too many open files."});
}

// On Linux, /dev/full opens normally and fails each write with ENOSPC, so the error comes from
// writing and not from opening.
TEST(DocSaveFailure, AWriteErrorIsDiskFullAndKeepsTheDocumentModified)
{
    CDoc doc;
    doc.m_lines.AddTail("a\tb\n");
    doc.SetModifiedFlag(TRUE);
    const Outcome outcome = SaveDoc(doc, "/dev/full");
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{"Disk full while accessing /dev/full."});
    EXPECT_TRUE(doc.IsModified());

    TempDir dir;
    const std::string elsewhere = dir / "saved.txt";
    // The same document is saved again without refilling it, which proves that the failed save
    // kept its line as well as its flag.
    EXPECT_TRUE(SaveDoc(doc, elsewhere).result);
    EXPECT_FALSE(doc.IsModified()) << "a later successful save clears the flag";
    EXPECT_EQ(ReadBytes(elsewhere), "a\tb\r\n");
}

// The folder "gone" is never created, and the save must report that instead of creating it. The
// document has no lines, so the failure does not depend on there being data to write.
TEST(DocSaveFailure, SavingToAMissingFolderIsABadPath)
{
    TempDir dir;
    const std::string path = dir / "gone/table.txt";
    CDoc doc;
    doc.SetModifiedFlag(TRUE);
    const Outcome outcome = SaveDoc(doc, path);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{path + " contains an invalid path."});
    EXPECT_TRUE(doc.IsModified());
}

// A full disk must not cost the file that was there: the space is reserved before the first byte is
// written.
TEST(DocSaveFailure, AFullDiskKeepsTheOldFile)
{
    // The small file system may not be available where the tests run. The test is then skipped
    // with the reason, not failed.
    SmallFileSystem small;
    if (!small.mounted())
        GTEST_SKIP() << small.reason();
    const std::string path = small / "table.txt";
    const std::string old = "old\tcontents\r\n";
    WriteBytes(path, old);

    CDoc doc;
    // Each line is 1000 characters plus LF and would take 1002 bytes on disk with CR LF, so 1000
    // lines need 1,002,000 bytes.
    const std::string line(1000, 'n');
    for (int i = 0; i < 1000; ++i) // about 1 MB: more than the file system holds
        doc.m_lines.AddTail(CString(line + "\n"));
    doc.SetModifiedFlag(TRUE);
    const Outcome outcome = SaveDoc(doc, path);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.texts, std::vector<std::string>{"Disk full while accessing " + path + "."});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_lines.GetCount(), 1000) << "the lines stay for a later save";
}

// Another Parvane, a process of its own, holds the file while it reads or writes it: our open or save is
// refused with the sharing violation, touches nothing, and works once the other has let go.
TEST(DocAnotherParvane, HoldingTheFileRefusesOpenAndSaveAndNothingIsLost)
{
    struct Case
    {
        const char* name;
        OtherParvane::Mode other;
        bool weSave; // else we open
        std::string afterOther; // the file once the other has let go
    };
    // Already in its on-disk form, with CR LF. The other process is handed its text with bare LF,
    // and theirsOnDisk is what its save makes of that.
    const std::string old = "old\tline\r\n";
    const std::string theirs = "their\tnew\nlines\n";
    const std::string theirsOnDisk = "their\tnew\r\nlines\r\n";
    const Case kCases[] = {
        {"we save while it reads", OtherParvane::Mode::reading, true, old},
        {"we save while it writes", OtherParvane::Mode::writing, true, theirsOnDisk},
        {"we open while it reads", OtherParvane::Mode::reading, false, old},
        {"we open while it writes", OtherParvane::Mode::writing, false, theirsOnDisk},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "shared.txt";
        WriteBytes(path, old);
        CDoc doc;
        doc.m_lines.AddTail("ours\n");
        doc.SetModifiedFlag(TRUE);

        // Started only after the file has its old contents, since from here on the other process
        // holds it. If it does not get hold, the refusals below would prove nothing, so the test
        // stops with its report.
        OtherParvane other(c.other, path, theirs);
        ASSERT_TRUE(other.holding()) << other.report();
        const Outcome refused = c.weSave ? SaveDoc(doc, path) : OpenDoc(doc, path);
        EXPECT_FALSE(refused.result);
        EXPECT_EQ(refused.texts,
                  std::vector<std::string>{"A sharing violation occurred while accessing " + path + "."});
        EXPECT_EQ(refused.type, MB_OK | MB_ICONEXCLAMATION);
        // Holds for the writing mode too: the other's new text is not visible in the file before
        // it lets go.
        EXPECT_EQ(ReadBytes(path), old) << "nothing reached the file while the other held it";
        EXPECT_TRUE(doc.IsModified());
        // A count of 1 rules out both losses: a refused open that emptied the list first, and one
        // that added lines of the file to it.
        EXPECT_EQ(doc.m_lines.GetCount(), 1) << "our lines are all there, and no line of the file";

        EXPECT_TRUE(other.LetGo());
        EXPECT_EQ(ReadBytes(path), c.afterOther) << "the other's work is whole";
        if (c.weSave) {
            EXPECT_TRUE(SaveDoc(doc, path).result);
            EXPECT_EQ(ReadBytes(path), "ours\r\n");
        } else {
            // The refused open left "ours" in the list. It is emptied here so that the comparison
            // below sees the file's lines alone.
            doc.DeleteContents();
            EXPECT_TRUE(OpenDoc(doc, path).result);
            std::vector<std::string> lines;
            for (std::string_view line : doc.m_lines)
                lines.emplace_back(line);
            // Lines come back without their line ends, so theirsOnDisk reads as two entries and
            // old as one.
            const std::vector<std::string> expected =
                c.other == OtherParvane::Mode::writing ? std::vector<std::string>{"their\tnew", "lines"}
                                                       : std::vector<std::string>{"old\tline"};
            EXPECT_EQ(lines, expected);
        }
        // Whichever branch ran, it ended in a successful save or open, and either one clears the
        // flag.
        EXPECT_FALSE(doc.IsModified());
    }
}

// The other Parvane is refused in turn while we hold the file.
TEST(DocAnotherParvane, IsRefusedWhileWeHoldTheFile)
{
    TempDir dir;
    const std::string path = dir / "ours.txt";
    WriteBytes(path, "a\r\n");
    CStdioFile ours(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    // Distinct from both the first contents "a" and the other's "c", so the final read tells whose
    // text reached the file.
    ours.WriteString("b\n");
    for (OtherParvane::Mode mode : {OtherParvane::Mode::reading, OtherParvane::Mode::writing}) {
        OtherParvane other(mode, path, "c\n");
        EXPECT_EQ(other.report(), "A sharing violation occurred while accessing " + path + ".");
        // The other process never got the file, so there is nothing for it to let go and the call
        // reports failure.
        EXPECT_FALSE(other.LetGo());
    }
    // Closing comes before the read, so that text still buffered in the stream has reached the
    // file.
    ours.Close();
    EXPECT_EQ(ReadBytes(path), "b\r\n");
}

// Counts its destructions, to see who deletes the document's grid data.
struct CountedParam : CGXGridParam
{
    // The counter belongs to the test and is held by reference, so it can still be read after the
    // object is gone.
    explicit CountedParam(int& deletions) : m_deletions(deletions) {}
    ~CountedParam() override { ++m_deletions; }
    int& m_deletions;
};

TEST(DocLifecycle, OwnsTheGridDataAndDeletesItOnce)
{
    int deletions = 0;
    {
        // The inner scope ends the document's life before the count is checked: DeleteContents
        // leaves it at 0, and the destructor brings it to 1.
        CDoc doc;
        EXPECT_EQ(doc.m_pParam, nullptr);
        doc.m_pParam = new CountedParam(deletions);
        doc.m_lines.AddTail("a");
        doc.DeleteContents();
        EXPECT_EQ(deletions, 0) << "DeleteContents leaves the grid data alone";
        EXPECT_NE(doc.m_pParam, nullptr);
        EXPECT_TRUE(doc.m_lines.IsEmpty());
    }
    EXPECT_EQ(deletions, 1);

    {
        // Here OnNewDocument deletes the data, bringing the count to 2, and sets the pointer to
        // null. Without the null, the destructor at the end of the scope would delete the same
        // object again.
        CDoc doc;
        doc.m_pParam = new CountedParam(deletions);
        doc.m_lines.AddTail("a");
        doc.SetModifiedFlag(TRUE);
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(doc.m_pParam, nullptr);
        EXPECT_EQ(deletions, 2);
        EXPECT_TRUE(doc.m_lines.IsEmpty());
        EXPECT_FALSE(doc.IsModified());
    }
    EXPECT_EQ(deletions, 2) << "nothing left to delete";
}

TEST(DocLifecycle, OpenAndSaveClearTheModifiedFlag)
{
    TempDir dir;
    const std::string path = dir / "t.txt";
    WriteBytes(path, "a\tb\r\n");
    CDoc doc;
    doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetGridView(), nullptr) << "a document without views has no grid view";

    // Set again because the open has just cleared it; otherwise the check after the save would
    // pass without the save doing anything.
    doc.SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc.OnSaveDocument((dir / "u.txt").c_str()));
    EXPECT_FALSE(doc.IsModified());
}

TEST(DocLifecycle, SavingANewDocumentWritesAnEmptyFile)
{
    TempDir dir;
    const std::string path = dir / "new.txt";
    // The old contents make the test meaningful: a new document has no lines, so its save must cut
    // an existing file to zero bytes, not leave it untouched.
    WriteBytes(path, "previous contents\r\n");
    CDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
