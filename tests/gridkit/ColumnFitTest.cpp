// Fitted column widths against every text of the column measured by the toolkit.

#include "GridFixture.h"

#include "platform/framework/TextCodec.h"

#include <wx/dcmemory.h>

#include <random>

namespace {
constexpr int kMargin = 3;

// The width the toolkit lays out the widest of the texts in, in the standard style's font, plus margins.
int WidestMeasured(const CGXGridCore& grid, const std::vector<std::string>& texts)
{
    wxMemoryDC dc;
    dc.SetFont(grid.GetParam()->GetBaseStyles()->GetStandardStyle().GetFont().CreateWxFont());
    int widest = 0;
    for (const std::string& text : texts) {
        wxCoord width = 0, height = 0;
        dc.GetTextExtent(AfxDecodeText(text), &width, &height);
        widest = std::max(widest, static_cast<int>(width));
    }
    return widest + 2 * kMargin;
}

void SetTahoma(CGXGridCore& grid, double size)
{
    CGXStyle style;
    style.SetFont(CGXFont().SetFaceName("Tahoma").SetSize(size));
    grid.ChangeStandardStyle(style);
}
} // namespace

TEST_F(GridTest, EachColumnFitsItsWidestText)
{
    // Capitals and kerning pairs make a text's laid-out width differ from the sum of its characters.
    std::mt19937 random(7);
    const std::string letters = "AVWTYLoaerj.,1";
    std::vector<std::vector<std::string>> columns(3);
    for (int i = 0; i < 400; ++i) {
        for (auto& column : columns) {
            std::string word;
            for (std::size_t n = 3 + random() % 8; n > 0; --n)
                word += letters[random() % letters.size()];
            column.push_back(word);
        }
    }
    columns[1].push_back("na\xc3\xafve \xce\xa9mega"); // UTF-8
    columns[2].push_back("\xff\xfe\xe9t\xe9");         // not UTF-8: shown through Latin-1
    Load(grid, static_cast<ROWCOL>(columns[1].size()), 3);
    SetTahoma(grid, 8);
    for (std::size_t col = 0; col < columns.size(); ++col) {
        for (std::size_t row = 0; row < columns[col].size(); ++row)
            grid.SetValueRange(CGXRange(static_cast<ROWCOL>(row + 1), static_cast<ROWCOL>(col + 1)),
                               CString(columns[col][row]));
    }
    ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(1, 1, grid.GetRowCount(), 3)));
    for (std::size_t col = 0; col < columns.size(); ++col) {
        SCOPED_TRACE(col + 1);
        EXPECT_EQ(grid.GetColWidth(static_cast<ROWCOL>(col + 1)), WidestMeasured(grid, columns[col]));
    }
}

TEST_F(GridTest, FittedColumnsNarrowForShortTexts)
{
    Load(grid, 3, 3, {"i\tmm", "ii\tm"});
    SetTahoma(grid, 8);
    grid.SetColWidth(0, 3, 500);
    ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(0, 0, 3, 3)));
    EXPECT_EQ(grid.GetColWidth(0), WidestMeasured(grid, {"1", "2"}));
    EXPECT_EQ(grid.GetColWidth(1), WidestMeasured(grid, {"A", "i", "ii"}));
    EXPECT_EQ(grid.GetColWidth(2), WidestMeasured(grid, {"B", "mm", "m"}));
    EXPECT_EQ(grid.GetColWidth(3), WidestMeasured(grid, {"C"})) << "an empty column fits its header letter";
    EXPECT_LT(grid.GetColWidth(2), 500);
}

TEST_F(GridTest, FitMeasuresWithTheStandardFont)
{
    Load(grid, 1, 1, {"measured text"});
    SetTahoma(grid, 8);
    grid.ResizeColWidthsToFit(CGXRange(1, 1, 1, 1));
    const int small = grid.GetColWidth(1);
    SetTahoma(grid, 20);
    grid.ResizeColWidthsToFit(CGXRange(1, 1, 1, 1));
    EXPECT_GT(grid.GetColWidth(1), small);
    EXPECT_EQ(grid.GetColWidth(1), WidestMeasured(grid, {"measured text"}));
}

TEST_F(GridTest, FitNeedsTheKitStarted)
{
    Load(grid, 1, 1, {"x"});
    GXTerminate();
    EXPECT_FALSE(grid.ResizeColWidthsToFit(CGXRange(1, 1, 1, 1)));
}

TEST_F(GridTest, ALongTextFitsWithinAFewPerCentOfItsLaidOutWidth)
{
    // Too long to lay out on every fit: its width is estimated character by character.
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "Average text 1234, ";
    Load(grid, 2, 1);
    SetTahoma(grid, 8);
    grid.SetValueRange(CGXRange(1, 1), CString(text));
    grid.SetValueRange(CGXRange(2, 1), CString("short"));
    ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(1, 1, 2, 1)));
    const int measured = WidestMeasured(grid, {text});
    EXPECT_NEAR(grid.GetColWidth(1), measured, measured * 0.08);
    EXPECT_GT(grid.GetColWidth(1), WidestMeasured(grid, {std::string(text, 0, text.size() * 9 / 10)}));
}

TEST_F(GridTest, ALargeTableFitsItsWidestTextsWhereverTheyStand)
{
    // Large enough to be estimated in bands of rows at once. The widest texts stand in the first rows, in
    // the last, and in the middle, where two have characters met nowhere before them.
    constexpr ROWCOL kRows = 250000;
    const std::vector<std::string> filler = {"abc", "12345", "Mile", "x", "", "w.v"};
    const std::vector<std::pair<ROWCOL, std::string>> widest[] = {
        {{kRows, "The widest text of all"}},
        {{kRows / 2, "\xce\xa9\xce\xa9\xce\xa9\xce\xa9\xce\xa9\xce\xa9"}, {kRows / 3, "na\xc3\xafve"}},
        {{3, "Widest near the top"}},
        {{kRows / 4 * 3, "\xff\xfe\xe9t\xe9 \xe9t\xe9"}}, // not UTF-8: shown through Latin-1
    };
    Load(grid, kRows, 4);
    SetTahoma(grid, 8);
    for (ROWCOL row = 1; row <= kRows; ++row) {
        for (ROWCOL col = 1; col <= 4; ++col)
            grid.SetValueRange(CGXRange(row, col), CString(filler[(row * 7 + col) % filler.size()]));
    }
    for (ROWCOL col = 1; col <= 4; ++col) {
        for (const auto& [row, text] : widest[col - 1])
            grid.SetValueRange(CGXRange(row, col), CString(text));
    }
    ASSERT_TRUE(grid.ResizeColWidthsToFit(CGXRange(1, 1, kRows, 4)));
    for (ROWCOL col = 1; col <= 4; ++col) {
        SCOPED_TRACE(col);
        std::vector<std::string> texts = filler;
        for (const auto& placed : widest[col - 1])
            texts.push_back(placed.second);
        EXPECT_EQ(grid.GetColWidth(col), WidestMeasured(grid, texts));
    }
}
