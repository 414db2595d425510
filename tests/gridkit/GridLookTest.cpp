// How a grid view's window looks: grid lines, headers, fonts, the frozen rows and columns, and nothing
// drawn while the update lock is set.

#include "GridViewFixture.h"

#include "platform/gridkit/GXGridAttrProvider.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/textctrl.h>

#include <filesystem>

namespace {
// Next to the test program, in the build folder.
std::filesystem::path BuildFile(const char* name)
{
    // Resolves the link to the running program, so the result doesn't depend on the working
    // directory. This overload throws if the link can't be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Copies pixels from the screen, not from the window, so the result is what was really painted.
// Pixel (0, 0) of the image is the window's top left corner, headers included.
wxImage Capture(wxWindow& window)
{
    // Carries out pending paints now; otherwise the copy could show the state before the last
    // change.
    window.Update();
    const wxRect rect = window.GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height);
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    // The bitmap must be out of the device context before it is converted.
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

void SavePng(const wxImage& image, const std::filesystem::path& file)
{
    // Added once per process, as handlers are global. wxImage owns the handler and deletes it.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    // Not an assertion that stops: the pixel checks still run when the file can't be written.
    EXPECT_TRUE(image.SaveFile(file.string(), wxBITMAP_TYPE_PNG));
}
} // namespace

// A pixel's grey level (the mean of its three colours).
int Grey(const wxImage& image, int x, int y)
{
    // Whole-number division, all colours weighted alike: pure red (255, 0, 0) gives 85 and so
    // counts as dark in the checks below 100.
    return (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3;
}

// Gives each test a view of 41 rows and 4 columns in a known font. The view counts rows and
// columns from 1, with 0 for the headers, while the wxGrid window counts cells from 0: cell (2, 3)
// of the view is (1, 2) in the window.
class GridLookTest : public GridViewTest
{
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        view = MakeView();
        std::vector<std::string> lines;
        for (int i = 1; i <= 40; ++i)
            lines.push_back("r" + std::to_string(i) + "\tsecond\tthird");
        // One row more than there are lines, and one column more than each line has fields: row 41
        // and column D stay empty for the checks of missing values.
        Load(*view, 41, 4, lines);
        CGXStyle style;
        style.SetFont(CGXFont().SetFaceName("Tahoma").SetSize(8));
        view->ChangeStandardStyle(style);
    }

    // The grid window, frozen or not, that shows the cell.
    wxWindow* PartShowing(ROWCOL row, ROWCOL col) const
    {
        // Asks the window for its frozen counts, not the view, since the window may freeze fewer
        // than the view stores. As rows count from 1 here, two frozen rows mean rows 1 and 2,
        // hence the "<=".
        const CGXGridWindow& shown = Window();
        const bool frozenRow = static_cast<int>(row) <= shown.GetNumberFrozenRows();
        const bool frozenCol = static_cast<int>(col) <= shown.GetNumberFrozenCols();
        if (frozenRow)
            return frozenCol ? shown.GetFrozenCornerGridWindow() : shown.GetFrozenRowGridWindow();
        return frozenCol ? shown.GetFrozenColGridWindow() : shown.GetGridWindow();
    }

    CGXGridView* view = nullptr;
};

// A capture of the screen shows whatever window lies on top: the suite runs alone.
class GridScreenshotFocus : public GridLookTest
{
};

// Takes one picture of the window and then samples single pixel lines of it. Positions are cell
// rectangles moved by the header sizes, which works because nothing is scrolled.
TEST_F(GridScreenshotFocus, ShowsDottedGridLinesHeadersWithoutBordersAndTheFrozenBoundary)
{
    view->SetFrozenRows(1, 0);
    view->SetCurrentCell(2, 2);
    // The selection starts at row 4, below the line that is measured, and leaves out columns C and
    // D.
    view->SelectRange(CGXRange(4, 1, 5, 2));
    Window().ShowSelection();
    m_frame->Raise();
    Window().SetFocus();
    // Raising, focusing and painting go through the display server, so they need time before the
    // screen is read.
    RunEventsFor(200);
    const wxImage image = Capture(Window());
    SavePng(image, BuildFile("gridkit_screenshot.png"));

    CGXGridWindow& shown = Window();
    const int left = shown.GetRowLabelSize(), top = shown.GetColLabelSize();
    // A cell's rectangle leaves out its grid line, so the pixel just below the bottom is the line
    // itself.
    const wxRect third = shown.CellToRect(2, 0); // rows from 0 here
    // The line under row 3, across columns A to D: dotted, so grey and white take turns along it.
    const int lineY = top + third.GetBottom() + 1;
    // Levels from 230 to 239 count as neither, which keeps the two groups apart.
    int grey = 0, white = 0;
    for (int x = left; x < left + shown.CellToRect(0, 3).GetRight(); ++x) {
        const int level = Grey(image, x, lineY);
        grey += level > 150 && level < 230;
        white += level >= 240;
    }
    EXPECT_GT(grey, 20);
    EXPECT_GT(white, 20) << "a solid line would leave no white";

    // The frozen boundary under row 1 is darker, and dotted as well.
    const int boundaryY = top + shown.CellToRect(0, 0).GetBottom() + 1;
    // Dark ends at 100, well below the 150 where grey begins above, so an ordinary grid line can't
    // pass for the boundary.
    int dark = 0, light = 0;
    for (int x = left; x < left + shown.CellToRect(0, 3).GetRight(); ++x) {
        const int level = Grey(image, x, boundaryY);
        dark += level < 100;
        light += level >= 150;
    }
    EXPECT_GT(dark, 20);
    EXPECT_GT(light, 20);

    // Between the row headers of rows 3 and 4, and along the column headers, the header background has no
    // border line.
    const wxColour background = shown.GetLabelBackgroundColour();
    // Allows a difference of up to 7 in each colour: a background value of 240 accepts 233 to 247.
    const auto isBackground = [&](int x, int y) {
        return std::abs(image.GetRed(x, y) - background.Red()) < 8 &&
               std::abs(image.GetGreen(x, y) - background.Green()) < 8 &&
               std::abs(image.GetBlue(x, y) - background.Blue()) < 8;
    };
    // The same height as the grid line under row 3, where a border between the two row headers
    // would lie.
    for (int x = 0; x < left; ++x)
        EXPECT_TRUE(isBackground(x, lineY)) << "row header border at " << x;
    // The last pixel row of the column headers, just above the cells.
    for (int x = left; x < left + shown.CellToRect(0, 3).GetRight(); ++x)
        EXPECT_TRUE(isBackground(x, top - 1)) << "column header border at " << x;
    // The header texts are drawn: dark pixels in the row header of row 1 and the column header A.
    int headerInk = 0, columnInk = 0;
    // Row 1 starts right below the column headers; the height of row 3 is used for it.
    for (int y = top; y < top + third.height; ++y)
        for (int x = 0; x < left; ++x)
            headerInk += Grey(image, x, y) < 100;
    for (int y = 0; y < top; ++y)
        for (int x = left; x < left + shown.GetColSize(0); ++x)
            columnInk += Grey(image, x, y) < 100;
    EXPECT_GT(headerInk, 5);
    EXPECT_GT(columnInk, 5);
}

TEST_F(GridLookTest, CellsAndHeadersShowTheStandardStylesFont)
{
    // Cells and headers both take their font from the standard style, so one change has to reach
    // both.
    for (const wxFont& font : {Window().GetDefaultCellFont(), Window().GetLabelFont()}) {
        EXPECT_EQ(font.GetFaceName(), "Tahoma");
        EXPECT_EQ(font.GetPointSize(), 8);
    }
    // Sets the size alone. The change must be merged into the standard style: replacing the whole
    // font would lose the face set in SetUp.
    CGXStyle style;
    style.SetFont(CGXFont().SetSize(12));
    view->ChangeStandardStyle(style);
    EXPECT_EQ(Window().GetDefaultCellFont().GetPointSize(), 12);
    EXPECT_EQ(Window().GetDefaultCellFont().GetFaceName(), "Tahoma") << "the face stays";
}

TEST_F(GridLookTest, RowHeadersShowTheirStoredValuesAndColumnHeadersLetters)
{
    CGXGridWindow& shown = Window();
    EXPECT_EQ(shown.GetRowLabelValue(0), "1");
    EXPECT_EQ(shown.GetRowLabelValue(39), "40");
    EXPECT_EQ(shown.GetRowLabelValue(40), "") << "a row header without a value shows nothing";
    EXPECT_EQ(shown.GetColLabelValue(0), "A");
    EXPECT_EQ(shown.GetColLabelValue(3), "D");
    // Letters run out at Z, index 25, so index 26 is the first with two.
    view->SetColCount(28);
    EXPECT_EQ(shown.GetColLabelValue(26), "AA");
    // Row 0 holds the column headers, so this stores a value for column 2, which then takes the
    // place of its letter B.
    view->SetValueRange(CGXRange(0, 2), "Name");
    EXPECT_EQ(shown.GetColLabelValue(1), "Name");
}

// Draws one header border into a small bitmap instead of reading the screen, so it needs neither
// focus nor an uncovered window.
TEST_F(GridLookTest, HeadersGetBorderLinesOnlyWhenTheirStylesSetLines)
{
    for (const BOOL noBorders : {TRUE, FALSE}) {
        SCOPED_TRACE(noBorders ? "no header borders" : "header borders");
        CGXGridParam param;
        param.Initialize(noBorders);
        // Declared after the parameter object it is built from, so it is destroyed first.
        CGXGridAttrProvider provider(param);
        wxBitmap bitmap(40, 20);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        // A named variable, because DrawBorder takes the rectangle by non-const reference and may
        // change it.
        wxRect rect(0, 0, 40, 20);
        provider.GetRowHeaderRenderer(0).DrawBorder(Window(), dc, rect);
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        // On a cleared white bitmap, each pixel below 250 is part of a border. More than 20 of
        // them means more than one line down the 20 pixel high side.
        int ink = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                ink += Grey(image, x, y) < 250;
        if (noBorders)
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 20);
    }
}

// The view keeps the counts it was asked for; the window works out how many it can show, and does
// so again when the grid or the frame changes size.
TEST_F(GridLookTest, FrozenCountsAboveTheGridsSizeAreKeptAndShownAsFarAsTheyFit)
{
    CGXGridWindow& shown = Window();
    view->SetRowCount(5);
    view->SetFrozenRows(100, 0);
    view->SetFrozenCols(100, 0);
    EXPECT_EQ(view->GetFrozenRows(), 100u);
    EXPECT_EQ(view->GetFrozenCols(), 100u);
    EXPECT_EQ(shown.GetNumberFrozenRows(), 4) << "wxGrid freezes fewer rows than it has";
    EXPECT_EQ(shown.GetNumberFrozenCols(), 3);

    view->SetRowCount(30);
    // One pixel is taken off before dividing, so that the frozen rows never fill the whole height.
    // With room for 200 pixels and rows of 20, 199 / 20 gives 9 rows, not 10.
    const int room = shown.GetClientSize().y - shown.GetColLabelSize();
    EXPECT_EQ(shown.GetNumberFrozenRows(), (room - 1) / shown.GetDefaultRowSize()) << "as many as leave room";
    // The grid fills the frame, so the 130 pixels of the frame's client height are the grid's
    // height in the formula below.
    m_frame->SetClientSize(300, 130);
    RunEventsFor(100);
    EXPECT_EQ(shown.GetNumberFrozenRows(), (130 - shown.GetColLabelSize() - 1) / shown.GetDefaultRowSize());
    EXPECT_LE(shown.GetNumberFrozenCols(), 3);
    // Shrinking the window lowered only the number shown, not the stored wish.
    EXPECT_EQ(view->GetFrozenRows(), 100u);

    view->SetFrozenRows(2, 0);
    view->SetFrozenCols(0, 0);
    EXPECT_EQ(shown.GetNumberFrozenRows(), 2);
    EXPECT_EQ(shown.GetNumberFrozenCols(), 0);
}

// Types into a cell, then changes the frozen counts so that another of the grid's windows shows
// that cell. The open editor has to move there with its text and caret, and still store its text
// when closed.
TEST_F(GridLookTest, AnOpenEditorStaysOpenWithItsTextWhileTheFrozenPartsChange)
{
    struct Case
    {
        const char* name;
        ROWCOL fromRows, fromCols; // frozen while the editor opens
        ROWCOL row, col;           // the cell being edited
        ROWCOL toRows, toCols;
    };
    const Case kCases[] = {
        {"its column becomes frozen", 0, 0, 1, 1, 0, 1},
        {"its row becomes frozen", 0, 0, 1, 2, 1, 0},
        {"it goes into the frozen corner", 0, 0, 2, 1, 3, 2},
        {"the frozen corner that holds it goes", 2, 2, 1, 1, 0, 0},
        {"its row stops being frozen", 3, 0, 2, 2, 1, 0},
        {"a row scrolled into view becomes frozen", 0, 0, 30, 2, 30, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CGXGridWindow& shown = Window();
        // Sets both counts anew, since each case starts with those the last one left.
        view->SetFrozenRows(c.fromRows, 0);
        view->SetFrozenCols(c.fromCols, 0);
        view->SetCurrentCell(c.row, c.col);
        view->ProcessKeys(view, WM_CHAR, 'x', 1, 0);
        // Stops the test here, as the next lines use the pointer.
        ASSERT_NE(shown.GetOpenEditorText(), nullptr);
        shown.GetOpenEditorText()->AppendText("y");
        // Between "x" and "y": an editor that was closed and opened again would likely have its
        // caret at 0 or 2.
        shown.GetOpenEditorText()->SetInsertionPoint(1);

        // Two separate changes, so the editor may move twice. Cell (2, 1) of the third case goes
        // first to the frozen rows, then to the corner once its column is frozen too.
        view->SetFrozenRows(c.toRows, 0);
        view->SetFrozenCols(c.toCols, 0);
        // Fetched again, as the text control need not be the one from before the change.
        wxTextCtrl* editor = shown.GetOpenEditorText();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetValue(), "xy");
        EXPECT_EQ(editor->GetInsertionPoint(), 1);
        EXPECT_TRUE(editor->IsShown());
        // The expected part comes from the window's own counts, so this holds even if not all of
        // the 30 rows in the last case fit.
        EXPECT_EQ(editor->GetParent(), PartShowing(c.row, c.col)) << "in the part that shows its cell";
        // Closing stores the text, and leaves no editor open for the next case.
        shown.CloseEditor();
        EXPECT_EQ(Stored(*view, c.row, c.col), "xy");
    }
}

TEST_F(GridLookTest, FrozenRowsStayInViewAndTheCurrentCellIsScrolledIntoView)
{
    CGXGridWindow& shown = Window();
    view->SetFrozenRows(2, 0);
    // Rows 1 and 2 are frozen, so the first row that scrolls is 3.
    EXPECT_EQ(view->GetTopRow(), 3u);
    view->SetCurrentCell(40, 3);
    EXPECT_TRUE(shown.IsVisible(39, 2));
    EXPECT_TRUE(shown.IsVisible(0, 0)) << "frozen";
    EXPECT_TRUE(shown.IsVisible(1, 0)) << "frozen";
    EXPECT_FALSE(shown.IsVisible(4, 0)) << "scrolled away";
    EXPECT_GT(view->GetTopRow(), 5u);

    // Moves of the kit's keys scroll as well.
    for (int i = 0; i < 35; ++i)
        view->ProcessKeys(view, WM_KEYDOWN, VK_UP, 1, 0);
    // 35 steps up from row 40 end on row 5, index 4. The view scrolls just far enough to show it,
    // so it becomes the first row below the frozen ones.
    EXPECT_TRUE(shown.IsVisible(4, 2));
    EXPECT_EQ(view->GetTopRow(), 5u);
}

TEST_F(GridLookTest, TheLeftColumnIsTheFirstScrollableOneInView)
{
    // Enough columns that they can't all be in view, so there is something to scroll.
    view->SetColCount(40);
    EXPECT_EQ(view->GetLeftCol(), 1u);
    view->SetFrozenCols(2, 0);
    EXPECT_EQ(view->GetLeftCol(), 3u);
    view->SetCurrentCell(1, 40);
    EXPECT_GT(view->GetLeftCol(), 20u);
    EXPECT_TRUE(Window().IsVisible(0, 39));
    const ROWCOL left = view->GetLeftCol();
    // Scrolling the row of another column into view keeps the columns: Insert Row relies on it.
    view->ScrollCellInView(3, left);
    EXPECT_EQ(view->GetLeftCol(), left);
}

TEST_F(GridLookTest, RowsAndColumnsComingOrGoingReachTheWindow)
{
    CGXGridWindow& shown = Window();
    // Three rows before row 2: 41 + 3 = 44, and "r2" moves from row 2 to row 5, index 4.
    view->InsertRows(2, 3);
    EXPECT_EQ(shown.GetNumberRows(), 44);
    EXPECT_EQ(shown.GetCellValue(4, 0), "r2");
    EXPECT_EQ(shown.GetRowLabelValue(4), "2") << "the header value moved with its row";
    // Here the second number is the last row, not a count: rows 1 to 4 go, which are "r1" and the
    // three new ones.
    view->RemoveRows(1, 4);
    EXPECT_EQ(shown.GetNumberRows(), 40);
    EXPECT_EQ(shown.GetCellValue(0, 0), "r2");
    view->SetColCount(2);
    EXPECT_EQ(shown.GetNumberCols(), 2);
    // Brings back the columns together with their values, not just their number.
    view->Undo();
    EXPECT_EQ(shown.GetNumberCols(), 4);
    EXPECT_EQ(shown.GetCellValue(0, 2), "third");
    view->SetRowCount(0);
    EXPECT_EQ(shown.GetNumberRows(), 0);
    view->Undo();
    EXPECT_EQ(shown.GetNumberRows(), 40);
}

// Another program's window on the display would make paints of its own: the suite runs alone.
class GridLockFocus : public GridLookTest
{
};

// Counts the paint events of the main cell window, first under the lock and then after it, when
// all the changes made meanwhile must come out in a single paint.
TEST_F(GridLockFocus, NothingIsDrawnWhileTheUpdateLockIsSetAndTheGridOnceAfterIt)
{
    int paints = 0;
    Window().GetGridWindow()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        // Passes the event on to wxGrid's own handler; without it the window would not be painted.
        event.Skip();
    });
    // Lets the paints left over from SetUp arrive before counting starts at 0.
    RunEventsFor(100);
    paints = 0;
    view->LockUpdate(TRUE);
    // A value, the row count and the frozen rows: three kinds of change, each of which would
    // normally need a repaint.
    view->SetValueRange(CGXRange(1, 1), "changed");
    view->SetRowCount(60);
    view->SetFrozenRows(1, 0);
    // Even a repaint asked for directly must not get through the lock.
    Window().Refresh();
    Window().Update();
    RunEventsFor(100);
    EXPECT_EQ(paints, 0);
    view->LockUpdate(FALSE);
    // Waits up to a second for the first paint, then a little longer, so that a second one would
    // be counted too.
    RunEventsUntil([&] { return paints > 0; }, 1000);
    RunEventsFor(100);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Window().GetNumberRows(), 60);
}
