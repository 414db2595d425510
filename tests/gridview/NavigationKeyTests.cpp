// Tab, Shift+Tab and Enter as the key hook gives them their meaning.

#include "GridViewFixture.h"

#include "platform/framework/CreateContext.h"
#include "platform/framework/KeyState.h"

#include <utility>

namespace {

class NavigationTest : public GridViewTest
{
protected:
    // One key-down message as the kit hands it to the hook, with Shift held or not.
    BOOL Press(CGridView& view, UINT key, bool shift = false, UINT message = WM_KEYDOWN)
    {
        CKeyMessageState state(shift, false, message == WM_SYSKEYDOWN);
        return view.ProcessKeys(&view, message, key, 1, 0);
    }
    static std::pair<ROWCOL, ROWCOL> Current(CGridView& view)
    {
        ROWCOL row = 0, col = 0;
        view.GetCurrentCell(row, col);
        return {row, col};
    }
    using Cell = std::pair<ROWCOL, ROWCOL>;
};

TEST_F(NavigationTest, ThreeLinesOfTwoFields)
{
    CDoc& doc = OpenDoc("a\tb\r\nc\td\r\ne\r\n");
    CGridView& view = *doc.GetGridView();
    ASSERT_EQ(view.GetRowCount(), 4u);
    ASSERT_EQ(view.GetColCount(), 3u);
    view.SetCurrentCell(2, 2);

    struct Step
    {
        UINT key;
        bool shift;
        Cell after;
    } steps[] = {
        {VK_TAB, false, {2, 3}},    // right
        {VK_TAB, false, {3, 1}},    // wraps to the next row
        {VK_RETURN, false, {4, 1}}, // down to the spare row
        {VK_RETURN, false, {4, 1}}, // the last row: nothing
        {VK_TAB, true, {3, 3}},     // wraps back up to the last column
        {VK_TAB, true, {3, 2}},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(Press(view, step.key, step.shift)) << "the hook consumes the key";
        EXPECT_EQ(Current(view), step.after);
    }
    EXPECT_FALSE(doc.IsModified()) << "moves change nothing";

    view.SetCurrentCell(3, 1);
    Press(view, VK_TAB, true);
    EXPECT_EQ(Current(view), (Cell{2, 3}));
    view.SetCurrentCell(1, 1);
    Press(view, VK_TAB, true);
    EXPECT_EQ(Current(view), (Cell{4, 3})) << "from the first cell to the last";

    // Tab at the last cell appends a row and goes into it
    Press(view, VK_TAB);
    EXPECT_EQ(view.GetRowCount(), 5u);
    EXPECT_EQ(Current(view), (Cell{5, 1}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.GetValueRowCol(4, 0), "") << "the row that was last gets no number";
    EXPECT_EQ(SaveBytes(doc), "a\tb\r\nc\td\r\ne\t\r\n\t\r\n") << "the former spare row is saved";
}

TEST_F(NavigationTest, ANewDocument)
{
    CDoc& doc = NewDoc();
    CGridView& view = *doc.GetGridView();
    view.SetCurrentCell(1, 1);
    Press(view, VK_RETURN);
    EXPECT_EQ(Current(view), (Cell{1, 1}));
    Press(view, VK_TAB, true);
    EXPECT_EQ(Current(view), (Cell{1, 1})) << "the last cell is the current cell";
    EXPECT_FALSE(doc.IsModified());
    Press(view, VK_TAB);
    EXPECT_EQ(view.GetRowCount(), 2u);
    EXPECT_EQ(Current(view), (Cell{2, 1}));
}

TEST_F(NavigationTest, NoCurrentCellYet)
{
    struct Case
    {
        UINT key;
        bool shift;
    } cases[] = {{VK_RETURN, false}, {VK_TAB, false}, {VK_TAB, true}};
    for (const auto& c : cases) {
        CDoc& doc = OpenDoc("a\tb\r\nc\td\r\n");
        CGridView& view = *doc.GetGridView();
        ROWCOL row = 9, col = 9;
        EXPECT_FALSE(view.GetCurrentCell(row, col));
        EXPECT_EQ((Cell{row, col}), (Cell{0, 0}));
        EXPECT_TRUE(Press(view, c.key, c.shift));
        const Cell current = Current(view);
        if (c.shift)
            EXPECT_EQ(current, (Cell{3, 3})) << "the last row and last column";
        else
            EXPECT_NE(current, (Cell{0, 0})) << "a cell became current";
        EXPECT_EQ(view.GetRowCount(), 3u) << "no row appended";
    }
}

TEST_F(NavigationTest, OtherMessagesGoToTheKit)
{
    CDoc& doc = OpenDoc("a\tb\r\nc\td\r\n");
    CGridView& view = *doc.GetGridView();
    view.SetCurrentCell(1, 1);
    // Alt+Tab comes as a system key-down: not the hook's
    Press(view, VK_TAB, false, WM_SYSKEYDOWN);
    EXPECT_EQ(Current(view), (Cell{1, 1}));
    // the Tab and Enter characters change nothing
    view.ProcessKeys(&view, WM_CHAR, '\t', 1, 0);
    view.ProcessKeys(&view, WM_CHAR, '\r', 1, 0);
    EXPECT_EQ(Current(view), (Cell{1, 1}));
    EXPECT_EQ(view.GetValueRowCol(1, 1), "a");
    // an arrow key is the kit's own move
    Press(view, VK_DOWN);
    EXPECT_EQ(Current(view), (Cell{2, 1}));
    EXPECT_FALSE(doc.IsModified());
}

// A grid whose current cell refuses to be left, as a cell whose edited text cannot be stored does.
class RefusingView : public CGridView
{
public:
    bool refuse = false;

protected:
    BOOL OnLeaveCurrentCell(ROWCOL nRow, ROWCOL nCol) override
    {
        return refuse ? FALSE : CGridView::OnLeaveCurrentCell(nRow, nCol);
    }
};

TEST_F(NavigationTest, ARefusedFirstMoveSkipsTheSecond)
{
    auto& doc = *m_docs.emplace_back(std::make_unique<CDoc>());
    doc.m_lines.AddTail("a\tb");
    doc.m_lines.AddTail("c\td");
    auto* view = new RefusingView;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    ASSERT_TRUE(view->Create(nullptr, nullptr, 0, RECT{0, 0, 600, 400}, m_frameWnd.get(), 59648, &context));
    view->OnInitialUpdate();
    view->SetCurrentCell(1, 3);
    view->refuse = true;
    EXPECT_TRUE(Press(*view, VK_TAB));
    EXPECT_EQ(Current(*view), (Cell{1, 3}));
    view->refuse = false;
    Press(*view, VK_TAB);
    EXPECT_EQ(Current(*view), (Cell{2, 1}));
}

} // namespace
