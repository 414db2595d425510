// The string and list operations the program's procedures rely on.

#include "platform/framework/String.h"
#include "platform/framework/StringList.h"
#include "platform/framework/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CStringFind, FindsFromTheStartIndexAndAnswersMinusOneAtTheEnd)
{
    // The tabs are at 1 and 3 and the length is 4. A start of 4 is the end and 5 lies past it; -1
    // is refused, not counted from the end.
    const CString text("a\tb\t");
    struct Case
    {
        int start;
        int expected;
    } cases[] = {{0, 1}, {1, 1}, {2, 3}, {4, -1}, {5, -1}, {-1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(text.Find('\t', c.start), c.expected);
    }
    EXPECT_EQ(CString().Find('\t', 0), -1);
}

TEST(CStringFind, FindsAByteAnywhereFromTheStart)
{
    // A byte above 0x7f too, as a signed char.
    for (const int at : {0, 14, 15, 16, 17, 31, 32, 99}) {
        // The positions gather around 16 and 32, the edges where a search that reads blocks of
        // bytes is most likely to slip.
        SCOPED_TRACE(at);
        std::string bytes(100, 'x');
        bytes[static_cast<std::size_t>(at)] = '\xe9';
        const CString text(bytes);
        EXPECT_EQ(text.Find('\xe9', 0), at);
        EXPECT_EQ(text.Find('\xe9', at), at);
        // There is only one such byte, so a search from just behind it finds nothing. For position
        // 99 that start is the length itself.
        EXPECT_EQ(text.Find('\xe9', at + 1), -1);
        EXPECT_EQ(text.Find('\t', 0), -1);
    }
}

TEST(CStringMid, TakesStartAndCount)
{
    const CString text("abcdef");
    EXPECT_EQ(text.Mid(2, 3), "cde");
    // A count past the end is cut to what is there, and a start at the length gives an empty text.
    EXPECT_EQ(text.Mid(4, 10), "ef");
    EXPECT_EQ(text.Mid(6, 1), "");
    EXPECT_EQ(text.Mid(1, 0), "");
    EXPECT_EQ(text.Mid(3), "def");
}

TEST(CStringFormat, FormatsSignedDecimals)
{
    CString text;
    text.Format("Reading line %d/%d", 11, 11);
    EXPECT_EQ(text, "Reading line 11/11");
    // The smallest int is written as a difference because 2147483648 does not fit an int before
    // the minus is applied.
    text.Format("%d", -2147483647 - 1);
    EXPECT_EQ(text, "-2147483648");
    text.Format("%s", std::string(5000, 'x').c_str());
    EXPECT_EQ(text.GetLength(), 5000);
    text.Format("%d%% of %5d", 7, 42);
    EXPECT_EQ(text, "7% of    42");
    text.Format("%d/%s", 3, "x");
    EXPECT_EQ(text, "3/x");
    text.Format("100%% and %d%%", 5);
    EXPECT_EQ(text, "100% and 5%");
    // The doubled percent sign gives a plain one and the "d" after it is ordinary text, so 4 goes
    // to the second "%d".
    text.Format("%%d is %d", 4);
    EXPECT_EQ(text, "%d is 4");
    const std::string longText(300, 'x');
    text.Format((longText + "%d|%d").c_str(), 42, -7);
    EXPECT_EQ(text.str(), longText + "42|-7") << "longer than the formatter's buffer";
    text.Format("no conversion");
    EXPECT_EQ(text, "no conversion");
    text.Format("%d", 7);
    EXPECT_EQ(text, "7") << "a shorter text replaces a longer one whole";
}

TEST(CStringFormat, MayFormatItsOwnText)
{
    CString text("row");
    // The argument points into the text that is being replaced, so the result must be complete
    // before the old characters are given up.
    text.Format("%s %d", static_cast<LPCTSTR>(text), 12);
    EXPECT_EQ(text, "row 12");
}

TEST(CStringBytes, KeepsEveryByte)
{
    // The length is given because the second byte is zero, where a plain C string would end.
    const std::string bytes("\xff\x00\x1a\r", 4);
    const CString text(bytes.data(), 4);
    EXPECT_EQ(text.GetLength(), 4);
    EXPECT_EQ(text.str(), bytes);
}

TEST(FormatString, ReplacesPlaceholdersOnce)
{
    CString text;
    // The inserted text itself holds "%1" and "%2". They must come out as they are, so the result
    // is not searched for placeholders again.
    AfxFormatString1(text, 61858, "/tmp/%2 and %1.txt");
    EXPECT_EQ(text, "/tmp/%2 and %1.txt was not found.");
    AfxFormatString2(text, 61714, "0", "100");
    EXPECT_EQ(text, "Please enter an integer between 0 and 100.");
}

TEST(CStringListWalk, HandsOutCopiesInOrder)
{
    CStringList list(10);
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    const std::string big(3 << 20, 'b'); // larger than a storage block
    list.AddTail("first");
    list.AddTail("");
    list.AddTail(CString(big));
    list.AddTail("last");
    EXPECT_EQ(list.GetCount(), 4);

    std::vector<std::string> walked;
    // GetNext returns the current entry and moves the position on; it becomes null after the last
    // one.
    for (POSITION position = list.GetHeadPosition(); position;)
        walked.push_back(list.GetNext(position).str());
    EXPECT_EQ(walked, (std::vector<std::string>{"first", "", big, "last"}));

    std::vector<std::string> ranged;
    // The range loop hands out views, so each is copied before it is kept.
    for (std::string_view line : list)
        ranged.emplace_back(line);
    EXPECT_EQ(ranged, walked);

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail("again");
    EXPECT_EQ(list.GetHead(), "again");
}

TEST(CStringListStorage, ManyLinesStayIntactAlsoWhenTheListIsFilledAgain)
{
    CStringList list;
    // Filled, emptied and filled again with other and more lines: the second filling reuses the room of
    // the first, and a large line in between takes room of its own.
    for (const int lines : {200000, 300000}) {
        SCOPED_TRACE(lines);
        list.RemoveAll();
        // Filled with '2' in the first round and '3' in the second, so bytes left over from the
        // first filling would be noticed.
        const std::string large(1 << 20, static_cast<char>('0' + lines / 100000));
        for (int i = 0; i < lines; ++i) {
            CString line;
            // The number starts at 200000 in the first round and 300000 in the second, so equal
            // positions hold different texts. The tail varies from 0 to 49 letters.
            line.Format("%d\t%s", i + lines, std::string(static_cast<std::size_t>(i % 50), 'x').c_str());
            list.AddTail(i == 1000 ? CString(large) : line);
        }
        int i = 0;
        for (std::string_view line : list) {
            CString expected;
            expected.Format("%d\t%s", i + lines, std::string(static_cast<std::size_t>(i % 50), 'x').c_str());
            // ASSERT stops at the first wrong line, where EXPECT could report hundreds of
            // thousands.
            ASSERT_EQ(line, i == 1000 ? std::string_view(large) : expected.view()) << i;
            ++i;
        }
        EXPECT_EQ(i, lines);
    }
}

} // namespace
