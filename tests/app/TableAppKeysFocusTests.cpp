// The program's keys reach their commands while its grid, or the grid's cell editor, has the focus: real
// keys from the X server. The suite needs the keyboard focus and runs alone; a key that went astray all
// the same is sent again.

#include "AppFixture.h"

#include "gridview/GridView.h"
#include "platform/gridkit/GXGridWindow.h"
#include "support/EventLoop.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

class TableAppKeysFocus : public TableAppTest
{
protected:
    CGridView* OpenTable()
    {
        const std::string path = m_dir / "table.txt";
        WriteBytes(path, "a\tb\r\nc\td\r\ne\tf\r\ng\th\r\n");
        if (!Start({path}))
            return nullptr;
        return dynamic_cast<CGridView*>(MainFrame()->GetActiveFrame()->GetActiveView());
    }

    // Sends Ctrl and the key to the window that has the focus until done() holds, at most five times.
    bool PressCtrl(wxWindow* focus, int keyCode, const std::function<bool()>& done)
    {
        wxUIActionSimulator keyboard;
        for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
            MainFrame()->m_hWnd->Raise();
            focus->SetFocus();
            RunEventsFor(50);
            keyboard.Char(keyCode, wxMOD_CONTROL);
            RunEventsUntil(done, 1000);
        }
        return done();
    }
};

} // namespace

TEST_F(TableAppKeysFocus, CtrlArrowsChangeTheFrozenRowsAndColumnsWhileTheGridHasTheFocus)
{
    CGridView* view = OpenTable();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetFrozenRows(), 1u); // the load froze the first row
    wxWindow* grid = view->GetGridWnd()->GetGridWindow();
    EXPECT_TRUE(PressCtrl(grid, WXK_DOWN, [&] { return view->GetFrozenRows() == 2; }));
    EXPECT_TRUE(PressCtrl(grid, WXK_RIGHT, [&] { return view->GetFrozenCols() == 1; }));
    EXPECT_TRUE(PressCtrl(grid, WXK_UP, [&] { return view->GetFrozenRows() == 1; }));
}

TEST_F(TableAppKeysFocus, CtrlInsertAddsARowWhileTheCellEditorHasTheFocus)
{
    CGridView* view = OpenTable();
    ASSERT_NE(view, nullptr);
    const ROWCOL rows = view->GetRowCount();
    view->SetCurrentCell(2, 1);
    CGXGridWindow* window = view->GetGridWnd();
    window->GetGridWindow()->SetFocus();
    RunEventsFor(50);
    window->OpenEditor(2, 1, GXEditStart::KeepText, 0);
    wxWindow* control = window->GetOpenEditorText();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(PressCtrl(control, WXK_INSERT, [&] { return view->GetRowCount() == rows + 1; }));
    EXPECT_EQ(view->GetValueRowCol(4, 1), "e"); // a row above the current one moved it down
}
