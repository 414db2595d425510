// The mouse in a grid view's window, as the X server delivers it: the ranges that clicks and drags make,
// the current cell, keys during a drag, and column widths dragged at the header.

#include "GridViewFixture.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {
// Turns a range into text that can be compared and read in a failure message. Whole rows and
// columns name only their own numbers, as in "rows 2-4"; a block gives both corners, row first, as
// in "cells 2,2-4,4".
std::string Describe(const CGXRange& range)
{
    switch (range.GetKind()) {
    case CGXRange::Kind::Rows:
        return "rows " + std::to_string(range.top) + "-" + std::to_string(range.bottom);
    case CGXRange::Kind::Cols:
        return "cols " + std::to_string(range.left) + "-" + std::to_string(range.right);
    case CGXRange::Kind::Table:
        return "table";
    // Leaves the switch for the return below it.
    case CGXRange::Kind::Cells:
        break;
    }
    return "cells " + std::to_string(range.top) + "," + std::to_string(range.left) + "-" +
           std::to_string(range.bottom) + "," + std::to_string(range.right);
}
} // namespace

// Drives a real window with simulated input: Press, MoveTo and Release send events to the display
// server and then run the event loop, so that the window has handled each step before the next.
// The tests then compare the view's ranges and current cell with what the gesture should give.
class GridMouseFocus : public GridViewTest
{
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        view = MakeView();
        Load(*view, 8, 5, {"a\tb", "c\td"});
        view->EnableHints(TRUE);
        // Simulated keys go to whichever window has the focus, so the grid must have it before a
        // test begins.
        m_frame->Raise();
        Window().SetFocus();
        RunEventsFor(50);
    }

    // Lets go of the button in case a failed assertion ended the test between Press and Release.
    // The display server would otherwise still hold it down in the next test. It comes before the
    // base class's TearDown, while the window is there to take the event.
    void TearDown() override
    {
        wxUIActionSimulator input;
        input.MouseUp();
        RunEventsFor(20);
        GridViewTest::TearDown();
    }

    // Keeps the order of the range list, so a range added with Ctrl is expected at the end.
    std::vector<std::string> Selection() const
    {
        std::vector<std::string> ranges;
        for (const CGXRange& range : *view->GetParam()->GetRangeList())
            ranges.push_back(Describe(range));
        return ranges;
    }

    std::pair<ROWCOL, ROWCOL> Current() const
    {
        ROWCOL row, col;
        view->GetCurrentCell(row, col);
        return {row, col};
    }

    // The middle of a cell, of a row's or a column's header, or of the corner (row and column from 1).
    wxPoint Point(ROWCOL row, ROWCOL col) const
    {
        // Finds a header's point through the first cell of its row or column: Point(3, 0) takes
        // its height from cell (3, 1), and its x from the middle of the row header. It works with
        // the main cell window, so a test with frozen parts has to work out its points itself.
        CGXGridWindow& shown = Window();
        if (row == 0 && col == 0)
            return shown.GetGridCornerLabelWindow()->GetScreenRect().GetPosition() + wxPoint(5, 5);
        const wxRect cell = shown.CellToRect(row == 0 ? 0 : row - 1, col == 0 ? 0 : col - 1);
        // Cell rectangles count from the start of the grid; this turns them into positions in the
        // window as it is scrolled now.
        const wxPoint middle = shown.CalcScrolledPosition(cell.GetPosition()) + cell.GetSize() / 2;
        if (row == 0)
            return shown.GetGridColLabelWindow()->ClientToScreen(
                wxPoint(middle.x, shown.GetColLabelSize() / 2));
        if (col == 0)
            return shown.GetGridRowLabelWindow()->ClientToScreen(
                wxPoint(shown.GetRowLabelSize() / 2, middle.y));
        return shown.GetGridWindow()->ClientToScreen(middle);
    }

    // Leaves the button and any modifier keys down, so a Release with the same modifiers must
    // follow. The keys go down first, so that the button event already carries them.
    void Press(const wxPoint& at, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator input;
        if (modifiers & wxMOD_CONTROL)
            input.KeyDown(WXK_CONTROL);
        if (modifiers & wxMOD_SHIFT)
            input.KeyDown(WXK_SHIFT);
        // Moves and waits before pressing, so that the window knows where the pointer is when the
        // button goes down.
        input.MouseMove(at);
        RunEventsFor(30);
        input.MouseDown();
        RunEventsFor(60);
    }

    // Undoes Press in reverse: the button first, while the modifiers still count, then the keys.
    void Release(int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator input;
        input.MouseUp();
        if (modifiers & wxMOD_SHIFT)
            input.KeyUp(WXK_SHIFT);
        if (modifiers & wxMOD_CONTROL)
            input.KeyUp(WXK_CONTROL);
        RunEventsFor(60);
    }

    // One step of a drag when the button is down. Running events after it makes the window handle
    // this point on its own, not merged with the next.
    void MoveTo(const wxPoint& at)
    {
        wxUIActionSimulator input;
        input.MouseMove(at);
        RunEventsFor(60);
    }

    void Click(const wxPoint& at, int modifiers = wxMOD_NONE)
    {
        Press(at, modifiers);
        Release(modifiers);
    }

    CGXGridView* view = nullptr;
};

// The steps build on each other: each begins with the selection and current cell that the one
// before it left, so their order matters.
TEST_F(GridMouseFocus, ClicksAndDragsMakeRangesOfTheirKind)
{
    struct Step
    {
        const char* name;
        std::vector<std::pair<ROWCOL, ROWCOL>> path; // pressed at the first, let go at the last
        int modifiers;
        std::vector<std::string> selection;
        std::pair<ROWCOL, ROWCOL> current;
    };
    // With Shift, the block runs from the current cell (2, 2) to the click at (5, 1), which gives
    // rows 2 to 5 and columns 1 to 2. A row header changes only the current row and keeps the
    // column: (2, 2) becomes (3, 2). A column header keeps the row: (6, 2) becomes (6, 4). The
    // corner leaves the current cell alone.
    const Step kSteps[] = {
        {"a click on a cell makes it current and selects nothing", {{2, 3}}, wxMOD_NONE, {}, {2, 3}},
        {"a drag over cells makes a block", {{2, 2}, {3, 3}, {4, 4}}, wxMOD_NONE, {"cells 2,2-4,4"}, {2, 2}},
        {"Shift stretches it from the current cell", {{5, 1}}, wxMOD_SHIFT, {"cells 2,1-5,2"}, {2, 2}},
        {"a row header selects whole rows", {{3, 0}}, wxMOD_NONE, {"rows 3-3"}, {3, 2}},
        {"dragging along row headers", {{2, 0}, {4, 0}}, wxMOD_NONE, {"rows 2-4"}, {2, 2}},
        {"Ctrl adds a range", {{6, 0}}, wxMOD_CONTROL, {"rows 2-4", "rows 6-6"}, {6, 2}},
        {"a column header selects whole columns", {{0, 4}}, wxMOD_NONE, {"cols 4-4"}, {6, 4}},
        {"dragging along column headers", {{0, 2}, {0, 3}}, wxMOD_NONE, {"cols 2-3"}, {6, 2}},
        {"Ctrl with a cell adds it", {{1, 5}}, wxMOD_CONTROL, {"cols 2-3", "cells 1,5-1,5"}, {1, 5}},
        {"the corner selects the table", {{0, 0}}, wxMOD_NONE, {"table"}, {1, 5}},
        {"a click clears the selection", {{7, 1}}, wxMOD_NONE, {}, {7, 1}},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        Press(Point(step.path.front().first, step.path.front().second), step.modifiers);
        // Starts at 1, as the press has used the first point. A path of one point is a plain
        // click.
        for (std::size_t i = 1; i < step.path.size(); ++i)
            MoveTo(Point(step.path[i].first, step.path[i].second));
        Release(step.modifiers);
        EXPECT_EQ(Selection(), step.selection);
        EXPECT_EQ(Current(), step.current);
        EXPECT_FALSE(Window().IsMouseDragging());
    }
    EXPECT_TRUE(m_doc.m_calls.empty()) << "selecting changes nothing of the document";
}

TEST_F(GridMouseFocus, TheSelectionShowsInTheWindow)
{
    Press(Point(2, 2));
    MoveTo(Point(3, 4));
    Release();
    // The window counts from 0, so the block from (2, 2) to (3, 4) covers its rows 1 to 2 and
    // columns 1 to 3; row 3 is just outside.
    EXPECT_TRUE(Window().IsInSelection(1, 1));
    EXPECT_TRUE(Window().IsInSelection(2, 3));
    EXPECT_FALSE(Window().IsInSelection(3, 3));
    // Adds the whole of row 5, from its first to its last column, while the block stays selected.
    Click(Point(5, 0), wxMOD_CONTROL);
    EXPECT_TRUE(Window().IsInSelection(4, 0));
    EXPECT_TRUE(Window().IsInSelection(4, 4));
    EXPECT_TRUE(Window().IsInSelection(1, 1));
}

TEST_F(GridMouseFocus, WhileADragHoldsTheMouseEveryKeyIsConsumedAndEscapeEndsIt)
{
    Press(Point(2, 2));
    MoveTo(Point(3, 3));
    ASSERT_TRUE(Window().IsMouseDragging());
    wxUIActionSimulator keyboard;
    // Down would move the current cell and "x" would open an editor, so the two checks below show
    // that neither key got through.
    keyboard.Char(WXK_DOWN);
    keyboard.Char('x');
    RunEventsFor(60);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, ROWCOL{2}));
    EXPECT_EQ(Window().GetOpenEditorText(), nullptr);
    keyboard.Char(WXK_ESCAPE);
    RunEventsFor(60);
    EXPECT_FALSE(Window().IsMouseDragging());
    // The button is still down here, so only the ended drag keeps this move from stretching the
    // block.
    MoveTo(Point(5, 5));
    EXPECT_EQ(Selection(), std::vector<std::string>{"cells 2,2-3,3"}) << "the ended drag stretches nothing";
    Release();
    // Once the button is up, keys work again: Down goes from row 2 to row 3.
    keyboard.Char(WXK_DOWN);
    RunEventsFor(60);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{3}, ROWCOL{2}));
}

// Drags with wxGrid's own column sizing and checks that the new width reaches the view, the window
// and the undo list as one change.
TEST_F(GridMouseFocus, DraggingAColumnBorderChangesItsWidthAsAChangeOfTheDocument)
{
    CGXGridWindow& shown = Window();
    const int before = view->GetColWidth(2);
    // The border between columns 2 and 3, where wxGrid lets the width be dragged.
    int border = shown.CellToRect(0, 1).GetRight() - 5;
    // Tries each pixel from inside column 2 to just inside column 3 until wxGrid reports the edge
    // of index 1, which is column 2. The assertion below catches a search that ended without
    // finding it.
    while (shown.XToEdgeOfCol(border) != 1 && border < shown.CellToRect(0, 2).GetLeft() + 5)
        ++border;
    ASSERT_EQ(shown.XToEdgeOfCol(border), 1);
    const wxPoint at =
        shown.GetGridColLabelWindow()->ClientToScreen(wxPoint(border, shown.GetColLabelSize() / 2));
    // Comes to the border from inside the header, since wxGrid turns to sizing on a movement near
    // an edge, not on the press.
    MoveTo(at - wxPoint(5, 0));
    Press(at);
    // Two moves that make 30 pixels in all. The width may be off by 2, as the exact pixel where
    // the border is taken can vary.
    MoveTo(at + wxPoint(15, 0));
    MoveTo(at + wxPoint(30, 0));
    Release();
    EXPECT_NEAR(view->GetColWidth(2), before + 30, 2)
        << "the width follows the pointer from where it took the border";
    EXPECT_EQ(shown.GetColSize(1), view->GetColWidth(2));
    // One call for the whole drag, not one for each move.
    EXPECT_EQ(m_doc.m_calls, std::vector<BOOL>{TRUE});
    EXPECT_TRUE(Selection().empty()) << "dragging a border selects nothing";
    // A single undo takes back the whole drag, in the view and in the window.
    EXPECT_TRUE(view->Undo());
    EXPECT_EQ(view->GetColWidth(2), before);
    EXPECT_EQ(shown.GetColSize(1), before);
}

TEST_F(GridMouseFocus, ADoubleClickOnTheCurrentCellOpensItsEditor)
{
    // Makes the cell current first; the double click then lands at the same place, as the pointer
    // hasn't moved.
    Click(Point(1, 2));
    wxUIActionSimulator input;
    input.MouseDblClick();
    RunEventsFor(100);
    ASSERT_NE(Window().GetOpenEditorText(), nullptr);
    EXPECT_EQ(Window().GetOpenEditorText()->GetValue(), "b");
    Click(Point(4, 4));
    EXPECT_EQ(Window().GetOpenEditorText(), nullptr) << "a click elsewhere leaves the cell";
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{4}, ROWCOL{4}));
}

TEST_F(GridMouseFocus, ClicksFindTheirCellsInFrozenAndScrolledParts)
{
    view->SetRowCount(80);
    view->SetColCount(30);
    view->SetFrozenRows(2, 0);
    view->SetFrozenCols(1, 0);
    view->ScrollCellInView(60, 20);
    RunEventsFor(50);
    CGXGridWindow& shown = Window();
    ASSERT_GT(view->GetTopRow(), 10u);
    ASSERT_GT(view->GetLeftCol(), 5u);
    // Read after scrolling, since the expected cells depend on where the view came to rest.
    const ROWCOL top = view->GetTopRow(), left = view->GetLeftCol();
    // A cell of the frozen rows and the frozen column, one of the frozen rows only, and one that scrolled.
    // Into the left column in view, which the scrolled-away columns may overlap at the edge.
    int unitX = 0, unitY = 0, startX = 0, startY = 0;
    shown.GetScrollPixelsPerUnit(&unitX, &unitY);
    shown.GetViewStart(&startX, &startY);
    // The column's place in the scrolled part: its start, less the frozen column's width, less the
    // pixels scrolled, plus 10 to be inside it. If columns were 80 wide, column 15 would start at
    // 1120; scrolled by 1040 pixels, 1120 - 80 - 1040 + 10 gives 10.
    const int x = shown.CellToRect(0, left - 1).x - shown.CellToRect(0, 1).x - startX * unitX + 10;
    // Height 20 falls in the second frozen row when rows are 11 to 20 pixels high.
    const wxPoint corner = shown.GetFrozenCornerGridWindow()->ClientToScreen(wxPoint(10, 20));
    const wxPoint frozenRow = shown.GetFrozenRowGridWindow()->ClientToScreen(wxPoint(x, 20));
    // Two rows and 5 pixels down is the third row in view, so row top + 2 is expected.
    const wxPoint scrolled =
        shown.GetGridWindow()->ClientToScreen(wxPoint(x, 2 * shown.GetDefaultRowSize() + 5));
    struct Case
    {
        const char* name;
        wxPoint at;
        std::pair<ROWCOL, ROWCOL> cell;
    };
    const Case kCases[] = {
        {"frozen corner", corner, {2, 1}},
        {"frozen rows", frozenRow, {2, left}},
        {"scrolled part", scrolled, {top + 2, left}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Click(c.at);
        EXPECT_EQ(Current(), c.cell);
    }
    // A row header in the frozen rows (above the scrolled rows' headers), and a drag from there into the
    // scrolled rows.
    Press(shown.GetGridRowLabelWindow()->GetScreenPosition() + wxPoint(5, 5 - 2 * shown.GetDefaultRowSize()));
    // The drag began on a row header, so it selects whole rows even with the pointer over a cell:
    // from frozen row 1 to row top + 2, with the rows scrolled out of view between them included.
    MoveTo(scrolled);
    Release();
    EXPECT_EQ(Selection(), std::vector<std::string>{"rows 1-" + std::to_string(top + 2)});
}

TEST_F(GridMouseFocus, AButtonStillHeldAfterAnEndedDragStartsNoDragOfTheToolkits)
{
    // wxGrid's own drag would take the mouse, and later let it go while the kit's next drag holds it.
    Press(Point(2, 2));
    MoveTo(Point(3, 3));
    wxUIActionSimulator keyboard;
    keyboard.Char(WXK_ESCAPE);
    RunEventsFor(60);
    // The button is still held, which is what would make wxGrid begin a drag of its own.
    MoveTo(Point(4, 4));
    MoveTo(Point(5, 4));
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    EXPECT_FALSE(Window().IsMouseDragging());
    EXPECT_EQ(Selection(), std::vector<std::string>{"cells 2,2-3,3"});
    Release();

    // A new drag after all this has to work as usual, and its block replaces the old one.
    Press(Point(4, 1));
    MoveTo(Point(5, 2));
    Release();
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
    EXPECT_EQ(Selection(), std::vector<std::string>{"cells 4,1-5,2"});
}

TEST_F(GridMouseFocus, AHeaderDragEndedByEscapeLeavesNoDragThatTakesTheMouseLater)
{
    // The button, still held in the header after Escape, starts a drag of wxGrid's that ends without it
    // knowing; the next mouse event over the cells would take the mouse and keep it.
    wxUIActionSimulator input;
    // Two ways for the next mouse event over the cells to arrive: a mere move, or a right click.
    for (const int button : {wxMOUSE_BTN_NONE, wxMOUSE_BTN_RIGHT}) {
        SCOPED_TRACE(button == wxMOUSE_BTN_NONE ? "a move over the cells" : "a right click in the cells");
        Press(Point(0, 2));
        MoveTo(Point(0, 3));
        input.Char(WXK_ESCAPE);
        RunEventsFor(60);
        // Back and forth in the header with the button still down, after Escape has ended the
        // kit's drag.
        MoveTo(Point(0, 4));
        MoveTo(Point(0, 3));
        Release();
        // The first event over the cells after the button is up.
        MoveTo(Point(3, 3));
        if (button == wxMOUSE_BTN_NONE) {
            MoveTo(Point(4, 3));
        } else {
            input.MouseClick(wxMOUSE_BTN_RIGHT);
            RunEventsFor(60);
        }
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        EXPECT_FALSE(Window().IsMouseDragging());

        // A complete drag shows that the mouse is free again, and leaves no button down for the
        // second round.
        Press(Point(2, 1));
        MoveTo(Point(3, 2));
        Release();
        EXPECT_EQ(wxWindow::GetCapture(), nullptr);
        EXPECT_EQ(Selection(), std::vector<std::string>{"cells 2,1-3,2"});
    }
}
