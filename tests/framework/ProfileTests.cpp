/*
 * Checks that settings survive in an ini file, both through whole program runs and through
 * CProfileStore directly. RunProgram starts an application, lets the test work on it and exits it,
 * so a later run knows only what the earlier one left on disk. Other tests plant broken or
 * unreadable files before the start and expect defaults, without log messages or message boxes.
 * These flush the wx log before looking at the recorded messages, because wx may still hold some
 * back.
 */
#include "platform/framework/ProfileStore.h"
#include "platform/framework/WinApp.h"

#include "AppFixture.h"
#include "support/MessageBoxRecorder.h"
#include "support/RecordingLog.h"
#include "support/ScopedUser.h"

#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/log.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Looks at the file through wxFileConfig instead of the store under test. The leading slash makes
// the group path absolute, and wxLogNull keeps complaints about the file out of the log.
bool HasSection(const std::string& file, const char* section)
{
    wxLogNull quiet;
    wxFileConfig config(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    return config.HasGroup(wxString("/") + section);
}

// One run of the program as far as its settings go: start-up, then the work, then the exit.
template <typename Work> void RunProgram(Work work)
{
    // The application is local to the call, so its recent list and preview count cannot leak into
    // the next run by way of memory.
    CWinApp app;
    StartWithSettings(app);
    work(app);
    app.ExitInstance();
}

} // namespace

TEST(Profile, LivesInTheConfigFolderUnderTheKey)
{
    TempDir home;
    CWinApp app;
    EXPECT_TRUE(app.GetProfilePath().empty()); // no name before the start-up
    StartApp();
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(app.GetProfilePath(), "/xdg/config/Parvane.ini");
        // The key takes effect at once and adds a folder between the config folder and the file;
        // the path is worked out afresh on later calls too, as the changed environment below
        // shows.
        app.SetRegistryKey("Brackenhale");
        EXPECT_EQ(app.GetProfilePath(), "/xdg/config/Brackenhale/Parvane.ini");
    }
    ScopedEnv homeEnv("HOME", home.path().c_str());
    // A config folder must be an absolute path under the XDG rules, so a relative value counts
    // like an unset or empty one and the path falls back to .config under HOME.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        SCOPED_TRACE(unusable ? unusable : "(unset)");
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(app.GetProfilePath(), home.path() / ".config/Brackenhale/Parvane.ini");
    }
}

TEST(Profile, ReadingCreatesTheFileWithItsSections)
{
    ConfigHome home;
    // These checks run before ExitInstance, so start-up by itself must have created both sections.
    RunProgram([&](CWinApp&) {
        EXPECT_TRUE(HasSection(home.ini(), "Recent File List"));
        EXPECT_TRUE(HasSection(home.ini(), "Settings"));
    });
    // An empty list stays an empty section, and a preview count of 0 is not written.
    EXPECT_TRUE(HasSection(home.ini(), "Recent File List"));
    EXPECT_EQ(ReadBytes(home.ini()).find("PreviewPages"), std::string::npos);
}

TEST(Profile, RecentFilesAndPreviewPagesSurviveTheRun)
{
    ConfigHome home;
    RunProgram([](CWinApp& app) {
        app.AddToRecentFileList("/data/a.tsv");
        app.AddToRecentFileList("/data/b.tsv");
        app.m_nNumPreviewPages = 2;
    });
    RunProgram([](CWinApp& app) {
        ASSERT_EQ(app.m_pRecentFileList->GetCount(), 2);
        EXPECT_EQ((*app.m_pRecentFileList)[0], "/data/b.tsv");
        EXPECT_EQ((*app.m_pRecentFileList)[1], "/data/a.tsv");
        EXPECT_EQ(app.m_nNumPreviewPages, 2);
        // Takes out b.tsv, the newest. The third run then proves that a shortened list is saved
        // too: a leftover second entry would make the count 2.
        app.m_pRecentFileList->Remove(0);
    });
    RunProgram([](CWinApp& app) {
        ASSERT_EQ(app.m_pRecentFileList->GetCount(), 1);
        EXPECT_EQ((*app.m_pRecentFileList)[0], "/data/a.tsv");
    });
}

TEST(Profile, ValuesKeepTheirBytes)
{
    ConfigHome home;
    // Each value holds something an ini file or wxFileConfig could alter: variable expansion,
    // escapes, a byte that is not valid UTF-8, outer blanks, quotes, comment signs and a line
    // break.
    const std::pair<const char*, std::string> kValues[] = {
        {"dollar", "/home/u/$HOME/a.tsv"},    {"backslash", "C:\\dir\\a.tsv"},
        {"latin1", "/data/caf\xe9.tsv"},      {"utf8", "/data/\xc3\xbc.tsv"},
        {"spaces", " leading and trailing "}, {"quote", "quote\"inside"},
        {"comment", "semi;colon#hash"},       {"newline", "line\nbreak"},
    };
    CProfileStore writer(home.ini());
    for (const auto& [entry, value] : kValues)
        EXPECT_TRUE(writer.WriteString("Values", entry, value.c_str()));
    // A second store has to get the values from the file, not from anything the writer remembers.
    CProfileStore reader(home.ini());
    for (const auto& [entry, value] : kValues) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(reader.GetString("Values", entry, "missing").str(), value);
    }
}

TEST(Profile, EachWriteIsSeenByAnotherReaderAndKeepsTheOthers)
{
    ConfigHome home;
    CProfileStore first(home.ini());
    CProfileStore second(home.ini());
    EXPECT_EQ(first.GetInt("Grid", "Width", 7), 7);
    EXPECT_TRUE(first.WriteInt("Grid", "Width", 12));
    EXPECT_EQ(second.GetInt("Grid", "Width", 7), 12);
    EXPECT_TRUE(second.WriteString("Grid", "Name", "n"));
    // The first store writes again after the second has added Name. Writing back a stale copy of
    // the file would lose that entry, so the checks below read all three.
    EXPECT_TRUE(first.WriteInt("Grid", "Height", -3));
    EXPECT_EQ(second.GetInt("Grid", "Width", 0), 12);
    EXPECT_EQ(second.GetString("Grid", "Name", nullptr), "n");
    EXPECT_EQ(second.GetInt("Grid", "Height", 0), -3);

    // A null value removes just the entry, and the section stays with Width and Height. A null
    // entry name, further down, removes the whole section.
    EXPECT_TRUE(first.WriteString("Grid", "Name", nullptr));
    EXPECT_EQ(second.GetString("Grid", "Name", "gone"), "gone");
    EXPECT_TRUE(HasSection(home.ini(), "Grid"));
    EXPECT_TRUE(first.WriteString("Grid", nullptr, nullptr));
    EXPECT_FALSE(HasSection(home.ini(), "Grid"));
}

TEST(Profile, NumbersThatAreNotNumbersGiveTheDefault)
{
    ConfigHome home;
    std::filesystem::create_directories(home.folder());
    // The whole text has to be a number: "12x" is not cut down to 12 and an empty value is not 0,
    // but blanks around 42 do no harm.
    WriteBytes(home.ini(), "[Settings]\nPreviewPages=abc\nA=12x\nB=\nC= 42 \n");
    CProfileStore store(home.ini());
    EXPECT_EQ(store.GetInt("Settings", "PreviewPages", 5), 5);
    EXPECT_EQ(store.GetInt("Settings", "A", 5), 5);
    EXPECT_EQ(store.GetInt("Settings", "B", 5), 5);
    EXPECT_EQ(store.GetInt("Settings", "C", 5), 42);
}

TEST(Profile, MalformedFileGivesDefaultsSilently)
{
    ConfigHome home;
    std::filesystem::create_directories(home.folder());
    // The last piece starts with a zero byte, so its length of 3 is given; without it the string
    // would end before the first byte.
    const std::string malformed =
        std::string("[Recent File List\nFile1\n\x01\x02 garbage\n[Settings]\nPreviewPages=x\n") +
        std::string("\0\xff\xfe", 3);
    WriteBytes(home.ini(), malformed);
    RecordingLog log;
    MessageBoxRecorder boxes;
    RunProgram([](CWinApp& app) {
        EXPECT_EQ(app.m_pRecentFileList->GetCount(), 0);
        EXPECT_EQ(app.m_nNumPreviewPages, 0);
    });
    wxLog::FlushActive();
    EXPECT_TRUE(log.messages.empty()) << log.messages.front();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(Profile, GoodLinesOfAPartlyBrokenFileStillCount)
{
    ConfigHome home;
    std::filesystem::create_directories(home.folder());
    WriteBytes(home.ini(), "[Recent File List]\nFile1=/data/a.tsv\nthis is no entry\nFile2=/data/b.tsv\n");
    RecordingLog log;
    // The entries on both sides of the bad line count, so reading neither stops at it nor drops
    // the section.
    RunProgram([](CWinApp& app) {
        ASSERT_EQ(app.m_pRecentFileList->GetCount(), 2);
        EXPECT_EQ((*app.m_pRecentFileList)[1], "/data/b.tsv");
    });
    wxLog::FlushActive();
    EXPECT_TRUE(log.messages.empty());
}

TEST(Profile, UnreadableFileGivesDefaultsAndIsLeftAlone)
{
    ConfigHome home;
    // A folder where the file should be cannot be read as one, not even by root.
    std::filesystem::create_directories(home.ini());
    RecordingLog log;
    MessageBoxRecorder boxes;
    RunProgram([](CWinApp& app) {
        EXPECT_EQ(app.m_pRecentFileList->GetCount(), 0);
        // The list in memory still takes the file; only saving it fails, and the exit that follows
        // must keep quiet about that.
        app.AddToRecentFileList("/data/a.tsv");
        EXPECT_FALSE(app.WriteProfileInt("Settings", "PreviewPages", 1));
    });
    wxLog::FlushActive();
    EXPECT_TRUE(log.messages.empty());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(std::filesystem::is_directory(home.ini()));
    // An empty folder also shows that no half-written file was left inside it.
    EXPECT_TRUE(std::filesystem::is_empty(home.ini()));
}

TEST(Profile, AFileThatMayNotBeReadGivesDefaultsSilentlyAndIsLeftAlone)
{
    ConfigHome home;
    std::filesystem::create_directories(home.folder());
    const std::string settings = "[Recent File List]\nFile1=/data/a.tsv\n[Settings]\nPreviewPages=3\n";
    WriteBytes(home.ini(), settings);
    ::chmod(home.ini().c_str(), 0);
    ::chmod(home.folder().c_str(), 0777); // a write could replace the file: it must not
    ::chmod(home.dir().path().c_str(), 0755);
    RecordingLog log;
    MessageBoxRecorder boxes;
    {
        // Root may read a file whatever its mode, so the run needs an ordinary user. Where the
        // file stays readable even so, the test is skipped, as it would prove nothing.
        ScopedUser nobody(ScopedUser::kNobody);
        if (::access(home.ini().c_str(), R_OK) == 0)
            GTEST_SKIP() << "the file can be read all the same";
        RunProgram([](CWinApp& app) {
            EXPECT_EQ(app.m_pRecentFileList->GetCount(), 0);
            EXPECT_EQ(app.m_nNumPreviewPages, 0);
            // The program cannot know that the file lists a.tsv. Saving its own list of just b.tsv
            // would wipe out that entry and the preview count.
            app.AddToRecentFileList("/data/b.tsv");
            EXPECT_FALSE(app.WriteProfileInt("Settings", "PreviewPages", 1));
        });
    }
    wxLog::FlushActive();
    EXPECT_TRUE(log.messages.empty());
    EXPECT_TRUE(boxes.shown().empty());
    ::chmod(home.ini().c_str(), 0600);
    // Only after the mode is restored can the test compare the bytes with what it wrote.
    EXPECT_EQ(ReadBytes(home.ini()), settings);
}
