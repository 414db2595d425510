// The parameter object shown in a real grid window: counts, values and labels follow the kit's changes.

#include "GridFixture.h"

#include "platform/gridkit/GXGridTable.h"

#include <wx/frame.h>
#include <wx/grid.h>

// Puts the parameter object's table into a plain wxGrid and checks that the window follows it.
// Changes go in through the grid core, and results are read back from the window. The core counts
// from 1, with row and column 0 as headers, while the window counts cells from 0.
class GridTableTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // The first line is UTF-8; the second isn't valid UTF-8 and must be read as Latin-1. Row 3
        // gets no text.
        Load(grid, 3, 2, {"a\tna\xc3\xafve", "\xe9t\xe9"});
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid");
        m_window = new wxGrid(m_frame, wxID_ANY);
        // With false the window doesn't own the table, which stays with the parameter object.
        m_window->SetTable(grid.GetParam()->GetTable(), false);
    }

    void TearDown() override
    {
        // Takes the grid window along as its child. wxWidgets may delete a frame later, so the
        // window can outlive its table.
        m_frame->Destroy();
        GridTest::TearDown();
    }

    wxFrame* m_frame = nullptr;
    wxGrid* m_window = nullptr;
};

TEST_F(GridTableTest, ShowsCellsFromRowAndColumnOne)
{
    EXPECT_EQ(m_window->GetNumberRows(), 3);
    EXPECT_EQ(m_window->GetNumberCols(), 2);
    EXPECT_EQ(m_window->GetCellValue(0, 0), "a");
    EXPECT_EQ(m_window->GetCellValue(0, 1), wxString::FromUTF8("na\xc3\xafve"));
    EXPECT_EQ(m_window->GetCellValue(1, 0), wxString::FromUTF8("\xc3\xa9t\xc3\xa9")) << "Latin-1 bytes";
    EXPECT_EQ(m_window->GetCellValue(2, 1), "");
}

TEST_F(GridTableTest, LabelsShowHeaderCells)
{
    EXPECT_EQ(m_window->GetRowLabelValue(0), "1");
    EXPECT_EQ(m_window->GetRowLabelValue(2), "") << "a header cell without value shows nothing";
    EXPECT_EQ(m_window->GetColLabelValue(0), "A");
    EXPECT_EQ(m_window->GetColLabelValue(1), "B");
    grid.SetValueRange(CGXRange(0, 2), "Second");
    EXPECT_EQ(m_window->GetColLabelValue(1), "Second");
    EXPECT_EQ(CGXGridTable::ColumnLetters(26), "Z");
    // There is no digit for zero: 26 single letters and 676 pairs make 702, so 703 is the first
    // with three.
    EXPECT_EQ(CGXGridTable::ColumnLetters(27), "AA");
    EXPECT_EQ(CGXGridTable::ColumnLetters(703), "AAA");
}

TEST_F(GridTableTest, TheWindowFollowsRowAndColumnChanges)
{
    grid.InsertRows(1, 2);
    EXPECT_EQ(m_window->GetNumberRows(), 5);
    EXPECT_EQ(m_window->GetCellValue(2, 0), "a");
    grid.SetRowCount(7);
    EXPECT_EQ(m_window->GetNumberRows(), 7);
    // Removes rows 1 to 3, the two new ones and "a", so the former second line comes first.
    grid.RemoveRows(1, 3);
    EXPECT_EQ(m_window->GetNumberRows(), 4);
    EXPECT_EQ(m_window->GetCellValue(0, 0), wxString::FromUTF8("\xc3\xa9t\xc3\xa9"));
    grid.SetColCount(5);
    EXPECT_EQ(m_window->GetNumberCols(), 5);
    grid.SetColCount(1);
    EXPECT_EQ(m_window->GetNumberCols(), 1);
    grid.Undo();
    EXPECT_EQ(m_window->GetNumberCols(), 5);
}

TEST_F(GridTableTest, AWindowOutlivingItsParamIsLeftWithoutTable)
{
    // Deleted by the test itself while the window still shows its table.
    auto* param = new CGXGridParam;
    CGXGridCore core;
    core.SetParam(param, FALSE);
    Load(core, 2, 2, {"x"});
    m_window->SetTable(param->GetTable(), false);
    delete param;
    EXPECT_EQ(m_window->GetTable(), nullptr);
    EXPECT_EQ(m_window->GetNumberRows(), 0);
}
