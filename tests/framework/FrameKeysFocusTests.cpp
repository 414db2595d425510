// The accelerators come before the focused window: real keys from the X server, sent while a grid or its
// cell editor has the focus, reach the commands and not the grid. The suite needs the keyboard focus and
// runs alone; a key that went astray all the same is sent again.

#include "FrameFixture.h"

#include "platform/framework/MDIChildWnd.h"
#include "support/EventLoop.h"

#include <wx/grid.h>
#include <wx/uiaction.h>

namespace {

class FrameKeysFocus : public FrameTest
{
protected:
    // A grid filling the active view, the way the grid view's window fills it.
    wxGrid* MakeGrid()
    {
        CView* view = m_frame->GetActiveFrame()->GetActiveView();
        auto* grid = new wxGrid(view->m_hWnd, wxID_ANY, wxPoint(0, 0), wxSize(400, 300));
        grid->CreateGrid(5, 5);
        grid->SetCellValue(0, 0, "text");
        return grid;
    }

    // Sends the key until a command came, at most five times.
    void Press(wxWindow* target, int keyCode)
    {
        wxUIActionSimulator keyboard;
        for (int attempt = 0; attempt < 5 && Calls().empty(); ++attempt) {
            m_frame->m_hWnd->Raise();
            target->SetFocus();
            RunEventsFor(50);
            keyboard.Char(keyCode, wxMOD_CONTROL);
            RunEventsUntil([] { return !Calls().empty(); }, 1000);
            RunEventsFor(50);
        }
    }
};

} // namespace

TEST_F(FrameKeysFocus, CtrlArrowsReachTheCommandsWhileTheGridHasTheFocus)
{
    ASSERT_NE(Open("a.txt"), nullptr);
    wxGrid* grid = MakeGrid();
    grid->SetGridCursor(2, 2);
    Calls().clear();
    Press(grid->GetGridWindow(), WXK_DOWN);
    EXPECT_EQ(Calls(), std::vector<std::string>{"view 32771"});
    EXPECT_EQ(grid->GetGridCursorRow(), 2); // the grid did not move to its edge
    EXPECT_EQ(grid->GetGridCursorCol(), 2);
}

TEST_F(FrameKeysFocus, CtrlInsertReachesItsCommandWhileACellEditorHasTheFocus)
{
    ASSERT_NE(Open("a.txt"), nullptr);
    wxGrid* grid = MakeGrid();
    grid->SetGridCursor(0, 0);
    m_frame->m_hWnd->Raise();
    grid->GetGridWindow()->SetFocus();
    RunEventsFor(100);
    grid->EnableCellEditControl();
    wxGridCellEditor* editor = grid->GetCellEditor(0, 0);
    ASSERT_NE(editor->GetWindow(), nullptr);
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    Calls().clear();
    Press(editor->GetWindow(), WXK_INSERT);
    editor->DecRef();
    EXPECT_EQ(Calls(), std::vector<std::string>{"view 32777"});
    EXPECT_TRUE(grid->IsCellEditControlEnabled());
}

TEST_F(FrameKeysFocus, ADisabledCommandsKeyDoesNothingAndGoesNoFurther)
{
    // No document window: Ctrl+Up has no one to go to, and the focused grid does not get it either.
    auto* grid = new wxGrid(m_frame->m_hWnd, wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    grid->CreateGrid(5, 5);
    grid->SetGridCursor(3, 0);
    int keys = 0;
    grid->GetGridWindow()->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        keys += event.GetKeyCode() == WXK_UP;
        event.Skip();
    });
    wxUIActionSimulator keyboard;
    m_frame->m_hWnd->Raise();
    grid->GetGridWindow()->SetFocus();
    RunEventsFor(100);
    keyboard.Char(WXK_UP, wxMOD_CONTROL);
    keyboard.Char(WXK_UP); // a plain Up goes to the grid, which tells that the keys arrive
    RunEventsUntil([&] { return keys > 0; }, 2000);
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    EXPECT_TRUE(Calls().empty());
}
