// A file's bytes through the grid and back: load, the grid's counts, cells and row numbers, the copy back
// and the bytes a save writes.

#include "GridViewFixture.h"

#include "app/AppStatusBar.h"
#include "platform/gridkit/GXGridParam.h"

#include <wx/dcclient.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Cells = std::vector<std::vector<std::string>>;

// One file's bytes, the grid they must load into and the bytes a save of that grid must give. The
// counts include the spare row and column but not the headers.
struct ByteCase
{
    const char* name;
    std::string bytes;
    ROWCOL rows;
    ROWCOL cols;
    Cells cells; // rows 0..rows, columns 0..cols; empty: not checked
    std::string saved;
};

// Rows are the lines plus one, columns the most fields on a line plus one: "a\tb\r\nc" has 2 lines
// and at most 2 fields, so 3 and 3. A save ends each line with CR LF and pads short lines with
// tabs, so "c" comes back as "c\t\r\n". Literals with the s suffix keep the bytes after a 00, and
// "\x1a" "b" is split because the b would otherwise be read as part of the hex escape.
const ByteCase kByteCases[] = {
    {"no bytes", "", 1, 1, {{"", ""}, {"", ""}}, ""},
    {"no final line end", "a\tb\r\nc", 3, 3,
     {{"", "", "", ""}, {"1", "a", "b", ""}, {"2", "c", "", ""}, {"", "", "", ""}}, "a\tb\r\nc\t\r\n"},
    {"lf line ends", "a\nb\n", 3, 2, {{"", "", ""}, {"1", "a", ""}, {"2", "b", ""}, {"", "", ""}}, "a\r\nb\r\n"},
    {"lone cr stays in the cell", "a\rb\r\n", 2, 2, {{"", "", ""}, {"1", "a\rb", ""}, {"", "", ""}}, "a\rb\r\n"},
    {"first of two crs stays", "a\r\r\n", 2, 2, {{"", "", ""}, {"1", "a\r", ""}, {"", "", ""}}, "a\r\r\n"},
    {"two empty lines", "\r\n\r\n", 3, 2, {{"", "", ""}, {"1", "", ""}, {"2", "", ""}, {"", "", ""}}, "\r\n\r\n"},
    {"1a ends the data", "a\r\n\x1a" "b\r\n", 2, 2, {}, "a\r\n"},
    {"trailing tab", "a\tb\t", 2, 4, {{"", "", "", "", ""}, {"1", "a", "b", "", ""}, {"", "", "", "", ""}},
     "a\tb\t\r\n"},
    {"two fields", "a\tb", 2, 3, {}, "a\tb\r\n"},
    {"tab after a nul counts for nothing", "a\0b\tc\r\nd"s, 3, 2, {{"", "", ""}, {"1", "a", ""}, {"2", "d", ""}, {"", "", ""}},
     "a\r\nd\r\n"},
    {"lines of 1, 3 and 2 fields", "a\r\nb\tc\td\r\ne\tf\r\n", 4, 4,
     {{"", "", "", "", ""},
      {"1", "a", "", "", ""},
      {"2", "b", "c", "d", ""},
      {"3", "e", "f", "", ""},
      {"", "", "", "", ""}},
     "a\t\t\r\nb\tc\td\r\ne\tf\t\r\n"},
    {"byte order mark is text", "\xEF\xBB\xBF" "x\ty\r\n", 2, 3, {}, "\xEF\xBB\xBF" "x\ty\r\n"},
    {"bytes that are not utf-8", "\xff\tZ\xfc" "rich\r\n", 2, 3, {}, "\xff\tZ\xfc" "rich\r\n"},
    {"spaces are kept", " a \t  \r\n", 2, 3, {}, " a \t  \r\n"},
    {"empty line among others", "a\r\n\r\nb\r\n", 4, 2, {}, "a\r\n\r\nb\r\n"},
    // Files of nothing but 0x00 and 0x1A bytes: the first 1A ends the data, a 00 ends its line's text.
    {"only 1a bytes", "\x1a\x1a\x1a", 1, 1, {{"", ""}, {"", ""}}, ""},
    {"only 00 bytes", "\0\0\0"s, 2, 2, {{"", "", ""}, {"1", "", ""}, {"", "", ""}}, "\r\n"},
    {"00 then 1a", "\0\0\x1a\0"s, 2, 2, {{"", "", ""}, {"1", "", ""}, {"", "", ""}}, "\r\n"},
    {"1a then 00", "\x1a\0\0"s, 1, 1, {{"", ""}, {"", ""}}, ""},
    {"00 and 1a on lines", "\0\r\n\0\n\0\x1a\r\n\0"s, 4, 2,
     {{"", "", ""}, {"1", "", ""}, {"2", "", ""}, {"3", "", ""}, {"", "", ""}}, "\r\n\r\n\r\n"},
    // Bytes that are not UTF-8 in every way it can fail: each comes back as it was.
    {"a lone continuation byte", "\x80\tx\xbf\r\n", 2, 3, {{"", "", "", ""}, {"1", "\x80", "x\xbf", ""}, {"", "", "", ""}},
     "\x80\tx\xbf\r\n"},
    {"a sequence cut by a tab", "\xe2\x82\t\xac\r\n", 2, 3, {}, "\xe2\x82\t\xac\r\n"},
    {"a sequence cut by the line end", "\xf0\x9f\x98\r\n\xc3", 3, 2, {}, "\xf0\x9f\x98\r\n\xc3\r\n"},
    {"overlong forms", "\xc0\xaf\t\xe0\x80\xaf\r\n", 2, 3, {}, "\xc0\xaf\t\xe0\x80\xaf\r\n"},
    {"a surrogate and beyond the last code point", "\xed\xa0\x80\t\xf4\x90\x80\x80\r\n", 2, 3, {},
     "\xed\xa0\x80\t\xf4\x90\x80\x80\r\n"},
    {"bytes never in utf-8", "\xfe\xff\t\xf8\x88\x80\x80\x80\r\n", 2, 3, {}, "\xfe\xff\t\xf8\x88\x80\x80\x80\r\n"},
    {"utf-8 and latin-1 side by side", "caf\xc3\xa9\tcaf\xe9\r\n", 2, 3, {}, "caf\xc3\xa9\tcaf\xe9\r\n"},
};

TEST_F(GridViewTest, BytesThroughTheGridAndBack)
{
    for (const auto& c : kByteCases) {
        SCOPED_TRACE(c.name);
        CDoc& doc = OpenDoc(c.bytes);
        CGridView& view = *doc.GetGridView();
        EXPECT_EQ(view.GetRowCount(), c.rows);
        EXPECT_EQ(view.GetColCount(), c.cols);
        // An empty list cannot be a real expectation, since even a file of no bytes gives two rows
        // of two cells, so it can stand for "not checked".
        if (!c.cells.empty()) {
            EXPECT_EQ(Cells(view), c.cells);
        }
        EXPECT_EQ(SaveBytes(doc), c.saved);
        // what a save writes loads to the same grid
        CDoc& again = OpenDoc(c.saved);
        // Padding only fills lines up to the widest one, so it adds no columns: "c\t" beside
        // "a\tb" still loads as 3 columns with the same cells.
        EXPECT_EQ(Cells(*again.GetGridView()), Cells(view));
    }
}

// The untouched cells hold bytes that are not valid UTF-8, so a conversion of the whole grid
// during the edit or the save would show in the saved file.
TEST_F(GridViewTest, AnEditKeepsTheBytesOfTheCellsItDidNotTouch)
{
    const std::string bytes = "\xff\xfe\t\xe2\x82\r\n\xc0\xaf\tcaf\xe9\r\n";
    CDoc& doc = OpenDoc(bytes);
    CGridView& view = *doc.GetGridView();
    // Row 2, column 2 is the last field, "caf\xe9". In the saved file only its final byte changes,
    // from E9 to C3 A9.
    view.SetValueRange(CGXRange(2, 2), "caf\xc3\xa9");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(SaveBytes(doc), "\xff\xfe\t\xe2\x82\r\n\xc0\xaf\tcaf\xc3\xa9\r\n");
}

// A save also copies the grid back into the document's lines. There each line ends in a bare line
// feed, while the file gets CR LF, and the padding tab is part of the line.
TEST_F(GridViewTest, SavedLinesEndInALineFeed)
{
    CDoc& doc = OpenDoc("a\tb\r\nc\r\n");
    SaveBytes(doc);
    std::vector<std::string> lines;
    for (std::string_view line : doc.m_lines)
        lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a\tb\n", "c\t\n"}));
}

// The last row and column are left out because of their position, even when they hold text. The
// file gives 2 rows and 3 columns, so cells (2,1) and (1,3) are both in the spare part.
TEST_F(GridViewTest, TheLastRowAndColumnAreNotSaved)
{
    CDoc& doc = OpenDoc("a\tb\r\n");
    CGridView& view = *doc.GetGridView();
    view.SetValueRange(CGXRange(2, 1), "spare row");
    view.SetValueRange(CGXRange(1, 3), "spare column");
    EXPECT_EQ(SaveBytes(doc), "a\tb\r\n");

    // one column: every written line is empty; one row: nothing is written
    view.SetColCount(1);
    // Of 3 rows the last is left out, which leaves two lines. Column 1 is now the last column, so
    // neither line has a field to write.
    view.SetRowCount(3);
    EXPECT_EQ(SaveBytes(doc), "\r\n\r\n");
    view.SetRowCount(1);
    EXPECT_EQ(SaveBytes(doc), "");
    // With no rows there is no last one to leave out, and the save must still write nothing.
    view.SetRowCount(0);
    EXPECT_EQ(SaveBytes(doc), "");
}

// Checks the state a load leaves behind: the header row frozen, the update lock released and undo
// switched on with an empty history.
TEST_F(GridViewTest, LoadSetsStyleFrozenRowLockAndUndo)
{
    CDoc& doc = OpenDoc("1\t2\r\n3\t4\r\n");
    CGridView& view = *doc.GetGridView();
    EXPECT_EQ(view.GetFrozenRows(), 1u);
    EXPECT_EQ(view.GetFrozenCols(), 0u);
    EXPECT_FALSE(view.IsLockUpdate());
    EXPECT_TRUE(view.GetParam()->IsEnableUndo());
    const CGXFont& font = view.GetParam()->GetBaseStyles()->GetStandardStyle().GetFont();
    EXPECT_EQ(font.GetFaceName(), "Tahoma");
    EXPECT_EQ(font.GetSize(), 8);
    EXPECT_FALSE(view.CanUndo()) << "the load records nothing to undo";
}

// Looks at both ends of the numbering: row 1, row 1000 as the last line of the file, and row 1001,
// which is the spare row and stays blank.
TEST_F(GridViewTest, ThousandLinesAreNumberedAndTheSpareRowIsNot)
{
    std::string bytes;
    for (int i = 1; i <= 1000; ++i)
        bytes += "line " + std::to_string(i) + "\r\n";
    CDoc& doc = OpenDoc(bytes);
    CGridView& view = *doc.GetGridView();
    ASSERT_EQ(view.GetRowCount(), 1001u);
    EXPECT_EQ(view.GetValueRowCol(1, 0), "1");
    EXPECT_EQ(view.GetValueRowCol(1000, 0), "1000");
    EXPECT_EQ(view.GetValueRowCol(1000, 1), "line 1000");
    EXPECT_EQ(view.GetValueRowCol(1001, 0), "");
}

// The result is the highest count over the lines: "a", "b\tc\td\te" and "f\tg" have 1, 4 and 2
// fields, so 4. An empty list gives 0, but a single empty line gives 1, since a line without
// separators is still one field.
TEST_F(GridViewTest, CountMaxFieldsCountsSeparatorsPlusOne)
{
    struct Case
    {
        std::vector<std::string> lines;
        int fields;
    } cases[] = {
        {{}, 0},
        {{""}, 1},
        {{"a\tb\tc"}, 3},
        {{"a\t\tc"}, 3},
        {{"a\tb\t"}, 3},
        {{"a", "b\tc\td\te", "f\tg"}, 4},
        {{"\t\t\t"}, 4},
    };
    for (const auto& c : cases) {
        CStringList list;
        for (const auto& line : c.lines)
            list.AddTail(CString(line));
        EXPECT_EQ(CGridView::CountMaxFields(&list, '\t'), c.fields);
    }
}

TEST_F(GridViewTest, ProgressTexts)
{
    struct Case
    {
        int lines;
        std::vector<std::string> texts;
    } cases[] = {
        {0, {"Adjusting column sizes...", "Ready"}},
        {1, {"Reading line 2/2", "Adjusting column sizes...", "Ready"}},
        {10,
         {"Reading line 2/11", "Reading line 3/11", "Reading line 4/11", "Reading line 5/11", "Reading line 6/11",
          "Reading line 7/11", "Reading line 8/11", "Reading line 9/11", "Reading line 10/11", "Reading line 11/11",
          "Adjusting column sizes...", "Ready"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string bytes;
        for (int i = 0; i < c.lines; ++i)
            bytes += "x\r\n";
        std::vector<std::string> texts;
        // The hook captures a local by reference while the status bar outlives the loop body, so
        // it has to be taken off again before texts goes out of scope.
        g_wndStatusBar.SetTextHook([&texts](int pane, const CString& text) {
            EXPECT_EQ(pane, 0);
            texts.push_back(text.str());
        });
        OpenDoc(bytes);
        g_wndStatusBar.SetTextHook(nullptr);
        EXPECT_EQ(texts, c.texts);
        // Reads the pane itself, since the hook only shows which texts were passed to it.
        EXPECT_EQ(g_wndStatusBar.GetPaneText(0), "Ready");
    }
}

// In column 1 the widest text is "mid length" in row 2, so a fit that looked only at the first
// line would come out too narrow.
TEST_F(GridViewTest, ColumnsFitTheirWidestText)
{
    CDoc& doc = OpenDoc("short\tA much longer text than the others\r\nmid length\tx\r\n");
    CGridView& view = *doc.GetGridView();
    const int narrow = view.GetColWidth(1);
    const int wide = view.GetColWidth(2);
    EXPECT_GT(wide, narrow);

    // Measures with the font of the grid's standard style, as widths taken in another font could
    // not be compared with the columns. The checks are lower bounds, which leaves room for cell
    // margins.
    wxClientDC dc(view.GetSafeHwnd());
    dc.SetFont(view.GetParam()->GetBaseStyles()->GetStandardStyle().GetFont().CreateWxFont());
    EXPECT_GE(narrow, dc.GetTextExtent("mid length").GetWidth());
    EXPECT_GE(wide, dc.GetTextExtent("A much longer text than the others").GetWidth());
    EXPECT_GE(view.GetColWidth(0), dc.GetTextExtent("2").GetWidth()) << "the header column is fitted too";

    // a column narrows when its texts are short
    CDoc& shortDoc = OpenDoc("a\tb\r\n");
    // Column 2 holds only "b" here, so a smaller width shows that the fit follows the text and is
    // not one fixed size.
    EXPECT_LT(shortDoc.GetGridView()->GetColWidth(2), wide);
}

} // namespace

namespace {

// One field of 104,857,600 bytes must pass through a single cell whole, with no cut at some buffer
// size and no byte changed.
TEST_F(GridViewTest, AHundredMegabyteLineWithoutALineEnd)
{
    std::string line(100u << 20, 'x');
    // The values stay in 80 to BF: index 7 gives 87, index 4106 gives 8A. Each step adds 3 modulo
    // 64, so all 64 values turn up, each with plain x on both sides.
    for (std::size_t i = 7; i < line.size(); i += 4099)
        line[i] = static_cast<char>(0x80 + i % 64); // bytes that are not UTF-8 on their own
    CDoc& doc = OpenDoc(line);
    CGridView& view = *doc.GetGridView();
    ASSERT_EQ(view.GetRowCount(), 2u);
    ASSERT_EQ(view.GetColCount(), 2u);
    EXPECT_EQ(view.GetValueRowCol(1, 1).GetLength(), static_cast<int>(line.size()));
    const std::string saved = SaveBytes(doc);
    // The two extra bytes are the CR LF that the save adds to the unended line.
    EXPECT_EQ(saved.size(), line.size() + 2);
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of a hundred
    // megabytes.
    EXPECT_TRUE(saved == line + "\r\n");
}

} // namespace
