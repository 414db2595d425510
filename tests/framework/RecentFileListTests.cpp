/*
 * Exercises the recent file list in memory: paths go in on top, duplicates and overflow are dealt
 * with, entries are removed by index, and the rest comes out as menu texts. Most tests build a
 * list with MakeList, change it and compare its entries from newest to oldest. Shortening is
 * checked apart from any list, with the home folder passed in.
 */
#include "platform/framework/RecentFileList.h"

#include "support/ScopedEnv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const CRecentFileList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list[i].str());
    return entries;
}

CRecentFileList MakeList(int size = 10)
{
    return CRecentFileList(0, "Recent File List", "File%d", size);
}

} // namespace

TEST(RecentFileList, AddPutsTheFileOnTopOnce)
{
    CRecentFileList list = MakeList();
    list.Add("/data/a.tsv");
    list.Add("/data/b.tsv");
    // Adding a known file moves it to the top instead of listing it twice, so the order becomes a,
    // b.
    list.Add("/data/a.tsv");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/data/a.tsv", "/data/b.tsv"}));
    // Empty and null names are ignored.
    list.Add("");
    list.Add(nullptr);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(RecentFileList, ComparesFullPaths)
{
    const std::string cwd = std::filesystem::current_path().string();
    CRecentFileList list = MakeList();
    // Relative names are completed with the current folder and dots are resolved before comparing,
    // so these four spellings make one entry.
    list.Add("x.tsv");
    list.Add((cwd + "/x.tsv").c_str());
    list.Add("sub/../x.tsv");
    list.Add("./x.tsv");
    EXPECT_EQ(Entries(list), std::vector<std::string>{cwd + "/x.tsv"});
    list.Add("/data/X.tsv"); // names differ in case on Linux
    list.Add("/data/x.tsv");
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(RecentFileList, KeepsTheNewestUpToItsSize)
{
    CRecentFileList list = MakeList(10);
    for (int i = 1; i <= 12; ++i)
        list.Add(("/data/" + std::to_string(i) + ".tsv").c_str());
    ASSERT_EQ(list.GetCount(), 10);
    EXPECT_EQ(list.GetSize(), 10);
    EXPECT_EQ(list[0], "/data/12.tsv");
    // Twelve files go into ten places: 1 and 2 drop off the bottom, and index 9 holds 12 - 9 = 3.
    EXPECT_EQ(list[9], "/data/3.tsv");
}

TEST(RecentFileList, RemoveTakesOneEntryOut)
{
    CRecentFileList list = MakeList();
    list.Add("/data/a.tsv");
    list.Add("/data/b.tsv");
    list.Add("/data/c.tsv");
    list.Remove(1);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"/data/c.tsv", "/data/a.tsv"}));
    // Two entries are left, so 2 is just past the end and -1 before the start; both calls change
    // nothing.
    list.Remove(2);
    list.Remove(-1);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(RecentFileList, DisplayNamesAreShortenedForTheMenu)
{
    struct Case
    {
        const char* path;
        const char* display;
    };
    // A path of up to 30 characters stays whole, counted in characters, not bytes. A longer one
    // keeps its first folder and as many last folders as fit: "~/projects/.../q1/sales.tsv" has
    // 27, and with "reports" it would have 35. If not even "/srv/.../" and the name fit, the name
    // stands alone, uncut however long.
    const Case kCases[] = {
        {"/home/u/a.tsv", "~/a.tsv"},
        {"/home/user/a.tsv", "/home/user/a.tsv"}, // not the home folder, only like it
        {"/data/a.tsv", "/data/a.tsv"},
        {"/home/u/projects/2024/reports/q1/sales.tsv", "~/projects/.../q1/sales.tsv"},
        {"/srv/share/department/finance/2024/q1/sales.tsv", "/srv/.../2024/q1/sales.tsv"},
        {"/srv/share/department/finance/a-very-long-file-name.tsv", "a-very-long-file-name.tsv"},
        {"/srv/an-extraordinarily-long-file-name-indeed.tsv", "an-extraordinarily-long-file-name-indeed.tsv"},
        {"/srv/\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4/123456789012.tsv",
         "/srv/\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4/123456789012.tsv"}, // 30 characters
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CRecentFileList::GetDisplayName(c.path, "/home/u").str(), c.display);
    }
}

TEST(RecentFileList, MenuTextsAreNumberedWithMnemonics)
{
    // GetMenuTexts takes no home folder, so the "~" in its texts depends on this variable.
    ScopedEnv home("HOME", "/home/u");
    CRecentFileList list = MakeList();
    for (int i = 10; i >= 1; --i)
        list.Add(("/home/u/" + std::to_string(i) + ".tsv").c_str());
    // The eleventh file pushes 10.tsv out, which leaves 9.tsv last. Its "&" is doubled because a
    // single one would mark a mnemonic; the tenth entry uses the 0 of "10" as its key.
    list.Add("/data/R&D.tsv");
    const std::vector<CString> texts = list.GetMenuTexts();
    ASSERT_EQ(texts.size(), 10u);
    EXPECT_EQ(texts[0], "&1 /data/R&&D.tsv");
    EXPECT_EQ(texts[1], "&2 ~/1.tsv");
    EXPECT_EQ(texts[8], "&9 ~/8.tsv");
    EXPECT_EQ(texts[9], "1&0 ~/9.tsv");
}
