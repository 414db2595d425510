// The document's file: bytes on disk to lines and lines back to bytes.

#include "document/Doc.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <unistd.h>

namespace {

using namespace std::string_literals;

// Copies each line into a string of its own, because Open returns the result after its document is
// destroyed.
std::vector<std::string> LinesOf(const CDoc& doc)
{
    std::vector<std::string> lines;
    for (std::string_view line : doc.m_lines)
        lines.emplace_back(line);
    return lines;
}

// A successful open must also show no box. The checks are EXPECTs, so the lines are returned for
// comparison even when one of them fails.
std::vector<std::string> Open(const std::string& bytes)
{
    TempDir dir;
    const std::string path = dir / "table.txt";
    WriteBytes(path, bytes);
    MessageBoxRecorder boxes;
    CDoc doc;
    EXPECT_TRUE(doc.OnOpenDocument(path.c_str()));
    EXPECT_TRUE(boxes.shown().empty());
    return LinesOf(doc);
}

struct ReadCase
{
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Only the one CR directly before LF belongs to the line end, so "a\r\r\n" keeps a CR. A nul drops
// the rest of its own line, while 1a drops the rest of the file. Bytes with a nul need the s
// suffix, or the string would stop there, and literals are split after \x1a because a following b
// or c would count as another hex digit.
const ReadCase kReadCases[] = {
    {"no bytes, no lines", "", {}},
    {"a last line needs no line end", "a\tb\r\nc", {"a\tb", "c"}},
    {"lf ends a line", "a\nb\n", {"a", "b"}},
    {"lone cr is text", "a\rb\r\n", {"a\rb"}},
    {"first of two crs stays", "a\r\r\n", {"a\r"}},
    {"empty lines", "\r\n\r\n", {"", ""}},
    {"1a ends the data", "a\r\n\x1a" "b\r\n", {"a"}},
    {"1a inside a line", "ab\x1a" "cd\r\nef\r\n", {"ab"}},
    {"only 1a", "\x1a", {}},
    {"1a after a nul", "a\0b\x1a" "c\nd"s, {"a"}},
    {"trailing tab keeps an empty field", "a\tb\t", {"a\tb\t"}},
    {"nul ends the text of its line", "a\0b\tc\r\nd"s, {"a", "d"}},
    {"nul before a tab", "x\0\ty\nz\n"s, {"x", "z"}},
    {"cr as the last byte stays", "a\nb\r", {"a", "b\r"}},
    {"cr lf split over the end", "a\r", {"a\r"}},
    {"byte order mark is text", "\xEF\xBB\xBF" "a\tb\r\n", {"\xEF\xBB\xBF" "a\tb"}},
    {"bytes that are not utf-8 stay", "\xff\xfe\x80\n", {"\xff\xfe\x80"}},
    {"lone lf is an empty line", "\n", {""}},
};

TEST(DocOpen, ReadsLinesByTheTextRules)
{
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Open(c.bytes), c.lines);
    }
}

TEST(DocOpen, ReadsLongLinesWhole)
{
    const std::string line300(300, 'x');
    EXPECT_EQ(Open(line300), std::vector<std::string>{line300});

    // Longer than the read buffer, so the line is put together from several reads.
    std::string megabyte(3 * 1024 * 1024 + 17, 'y');
    // Tabs at every 1000th position, starting with the first, make the text less uniform than one
    // repeated letter, so a piece lost or repeated is likelier to show.
    for (std::size_t i = 0; i < megabyte.size(); i += 1000)
        megabyte[i] = '\t';
    EXPECT_EQ(Open(megabyte), std::vector<std::string>{megabyte});
    EXPECT_EQ(Open("a\r\n" + megabyte + "\r\nb"), (std::vector<std::string>{"a", megabyte, "b"}));
}

TEST(DocOpen, LineEndsAcrossBufferBoundaries)
{
    // Lines of every length around the read buffer's size, so that CR LF and LF fall on its edge.
    std::string bytes;
    std::vector<std::string> expected;
    // Lengths run from 0 to 976 and start over, while odd lines end in CR LF and even ones in LF.
    // As 977 is odd, each length meets the other ending in the next round: length 1 has CR LF at i
    // = 1 and LF at i = 978. Three megabytes take more than six rounds.
    for (int i = 0; bytes.size() < 3 * 1024 * 1024; ++i) {
        std::string line(static_cast<std::size_t>(i % 977), static_cast<char>('a' + i % 26));
        bytes += line + (i % 2 ? "\r\n" : "\n");
        expected.push_back(line);
    }
    EXPECT_EQ(Open(bytes), expected);
}

struct WriteCase
{
    const char* name;
    std::vector<std::string> lines;
    std::string bytes;
};

// Each LF becomes CR LF wherever it stands, so "a\nb\n" reads back as two lines. A line without LF
// gets no line end, and so would run into the line after it.
const WriteCase kWriteCases[] = {
    {"nothing", {}, ""},
    {"lf becomes cr lf", {"a\tb\n", "c\t\n"}, "a\tb\r\nc\t\r\n"},
    {"empty lines", {"\n", "\n"}, "\r\n\r\n"},
    {"cr tab and 1a are written as they are", {"a\rb\x1a\tc\n"}, "a\rb\x1a\tc\r\n"},
    {"lf inside a line", {"a\nb\n"}, "a\r\nb\r\n"},
    {"nothing is added", {"no line end"}, "no line end"},
    {"bytes that are not utf-8", {"\xff\xfe\n"}, "\xff\xfe\r\n"},
};

TEST(DocSave, WritesEachLineUnchangedWithCrLf)
{
    for (const auto& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir / "out.txt";
        MessageBoxRecorder boxes;
        CDoc doc;
        for (const auto& line : c.lines)
            doc.m_lines.AddTail(CString(line));
        EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        EXPECT_EQ(ReadBytes(path), c.bytes);
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST(DocSave, RewritesTheSameFileInPlace)
{
    TempDir dir;
    const std::string path = dir / "table.txt";
    WriteBytes(path, std::string(10000, 'o') + "\r\n");
    // A hard link names the same file, not the path. Had the save written a new file and renamed
    // it over the old one, this name would still show the old 10002 bytes instead of the new 7.
    const std::string link = dir / "second-name.txt";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);

    CDoc doc;
    doc.m_lines.AddTail("short\n");
    ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    // the file was cut to the new length, and the hard link sees the same file
    EXPECT_EQ(ReadBytes(path), "short\r\n");
    EXPECT_EQ(ReadBytes(link), "short\r\n");
}

} // namespace
