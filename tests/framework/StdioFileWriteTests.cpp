// Writing a text file: the new contents replace the old ones only once they are all safely on disk, in the
// same file, whatever their size and whatever fails on the way.

#include "platform/framework/FileException.h"
#include "platform/framework/StdioFile.h"
#include "support/SmallFileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMB = std::size_t{1} << 20;

// Lines of varied length that make up about `bytes` bytes once written with CR LF.
std::string TextOf(std::size_t bytes, char letter)
{
    std::string text;
    for (std::size_t line = 0; text.size() < bytes; ++line)
        text += std::string(1 + line % 97, static_cast<char>(letter + line % 7)) + "\t" +
                std::to_string(line) + "\n";
    return text;
}

// Gives the bytes expected on disk, since the file class writes each LF as CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string bytes;
    for (const char ch : text)
        bytes += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return bytes;
}

// Writes the text in pieces of a few lines, as a document writes its lines.
void WriteText(CStdioFile& file, const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        // A piece ends just after the first newline found at least 5000 bytes on, so no line is
        // split. When none is left, the rest of the text is the last piece.
        const std::size_t newline = text.find('\n', std::min(text.size(), at + 5000));
        const std::size_t end = newline == std::string::npos ? text.size() : newline + 1;
        file.WriteString(text.substr(at, end - at).c_str());
        at = end;
    }
}

// Close is what puts the new contents in place; a file object destroyed without it leaves the old
// ones. An exception on the way passes to the caller.
void Save(const std::string& path, const std::string& text)
{
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    WriteText(file, text);
    file.Close();
}

struct SizeCase
{
    // Also becomes the test's name, so it must stay unique after its spaces have turned into
    // underscores.
    const char* name;
    // When false, oldBytes is not used and no file or link is made beforehand.
    bool fileBefore;
    std::size_t oldBytes;
    std::size_t newBytes;
};

const SizeCase kSizeCases[] = {
    {"a new file", false, 0, 10 * kMB},
    {"an empty file stays empty", true, 0, 0},
    {"an empty file grows large", true, 0, 10 * kMB},
    {"a small file grows large", true, 100, 9 * kMB},
    {"a large file grows larger", true, 6 * kMB, 13 * kMB},
    {"a large file shrinks", true, 20 * kMB, 9 * kMB},
    {"a large file shrinks to small", true, 12 * kMB, 1000},
    {"a file of the same size", true, 9 * kMB, 9 * kMB},
};

class StdioFileSizes : public testing::TestWithParam<SizeCase>
{
};

TEST_P(StdioFileSizes, TheFileHoldsExactlyTheNewBytesInTheSameInodeWithItsModeAndLinks)
{
    const SizeCase& c = GetParam();
    TempDir dir;
    const std::string path = dir / "table.txt";
    const std::string link = dir / "link.txt";
    if (c.fileBefore) {
        WriteBytes(path, c.oldBytes ? WithCrLf(TextOf(c.oldBytes, 'a')) : std::string());
        ::chmod(path.c_str(), 0640);
        // A second name for the same inode. Had the save put a new file in the place of the old
        // one, this name would still show the old contents.
        std::filesystem::create_hard_link(path, link);
    }
    struct stat before
    {
    };
    const bool existed = ::stat(path.c_str(), &before) == 0;
    const std::string text = c.newBytes ? TextOf(c.newBytes, 'k') : std::string();

    Save(path, text);

    const std::string written = ReadBytes(path);
    // The sizes are compared first and the contents only as true or false, so that a failure does
    // not print megabytes of text.
    ASSERT_EQ(written.size(), WithCrLf(text).size());
    EXPECT_TRUE(written == WithCrLf(text)) << "the bytes differ";
    if (existed) {
        struct stat after
        {
        };
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        // The mask drops the file type and keeps the permission bits, which were set to 0640
        // above.
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_TRUE(ReadBytes(link) == written) << "the other link sees the new contents";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StdioFileSizes, testing::ValuesIn(kSizeCases),
                         [](const testing::TestParamInfo<SizeCase>& param) {
                             // GoogleTest takes only letters, digits and underscores here: "a new
                             // file" becomes "a_new_file".
                             std::string name = param.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(StdioFileWrite, AFileLeftWithoutCloseKeepsItsOldBytesAndSize)
{
    for (const std::size_t oldBytes : {std::size_t{0}, std::size_t{300}, 7 * kMB}) {
        TempDir dir;
        const std::string path = dir / "table.txt";
        const std::string old = WithCrLf(TextOf(oldBytes, 'a'));
        WriteBytes(path, old);
        {
            // Opening with modeCreate must not empty the file, or the old bytes would be lost
            // before Close is reached.
            CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
            WriteText(file, TextOf(11 * kMB, 'k')); // a failure elsewhere ends the save before Close
        }
        EXPECT_TRUE(ReadBytes(path) == old) << "old size " << oldBytes;
    }
}

TEST(StdioFileWrite, NewContentsThatFitOnlyInPlaceAreWrittenInPlace)
{
    SmallFileSystem small("10m");
    // Where the small file system cannot be mounted, the test is skipped with the reason and does
    // not fail.
    if (!small.mounted())
        GTEST_SKIP() << small.reason();
    const std::string path = small / "table.txt";
    WriteBytes(path, WithCrLf(TextOf(4 * kMB, 'a')));
    const std::string text = TextOf(8 * kMB, 'k'); // old and new together do not fit, the new alone does

    Save(path, text);

    const std::string written = ReadBytes(path);
    ASSERT_EQ(written.size(), WithCrLf(text).size());
    EXPECT_TRUE(written == WithCrLf(text));
}

TEST(StdioFileWrite, NewContentsThatDoNotFitLeaveTheOldFileWhole)
{
    SmallFileSystem small("10m");
    if (!small.mounted())
        GTEST_SKIP() << small.reason();
    const std::string path = small / "table.txt";
    const std::string old = WithCrLf(TextOf(4 * kMB, 'a'));
    WriteBytes(path, old);

    // Stays -1 if nothing is thrown, and then the check below fails.
    int cause = -1;
    try {
        // The file system has 10 MB, so 12 MB cannot fit even without the old file.
        Save(path, TextOf(12 * kMB, 'k'));
    } catch (CFileException* e) {
        cause = e->m_cause;
        // The exception is thrown as a pointer, so whoever catches it has to release it.
        e->Delete();
    }

    EXPECT_EQ(cause, CFileException::diskFull);
    const std::string kept = ReadBytes(path);
    ASSERT_EQ(kept.size(), old.size());
    EXPECT_TRUE(kept == old);
    // and the room is free again: a save that fits still works
    Save(path, "after\n");
    EXPECT_EQ(ReadBytes(path), "after\r\n");
}

} // namespace
