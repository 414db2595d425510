// Keys typed into a grid view's window and into its cell editor, as the X server delivers them: what
// reaches the view's key processing, what the kit makes of them, and what the cells hold afterwards.

#include "GridViewFixture.h"

#include "platform/framework/KeyState.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {
// One call of ProcessKeys, with the modifiers as they stood at that moment. The defaulted
// comparison lets a test compare a whole recording with a list of expected messages.
struct KeyMessage
{
    // True when the sender is some window other than the view itself.
    bool fromEditor;
    UINT message;
    UINT key;
    bool shift, control, alt;
    friend bool operator==(const KeyMessage&, const KeyMessage&) = default;
};

// Lets the test framework print the recording when a comparison fails. Message and key are written
// in hexadecimal, and the stream is set back to decimal for whatever follows.
std::ostream& operator<<(std::ostream& out, const KeyMessage& m)
{
    return out << (m.fromEditor ? "editor " : "grid ") << std::hex << m.message << " " << m.key << std::dec
               << (m.shift ? " shift" : "") << (m.control ? " ctrl" : "") << (m.alt ? " alt" : "");
}

// Records every key message, then does what the program's view does with Tab (one cell right) unless told
// to consume Tab without moving.
class RecordingView : public CGXGridView
{
public:
    // Records before acting, because a Tab can move the current cell and close the editor that
    // sent it.
    BOOL ProcessKeys(CWnd* sender, UINT message, UINT key, UINT repeat, UINT flags) override
    {
        // The high bit of GetKeyState tells whether the key is down; VK_MENU is the Alt key.
        m_keys.push_back({sender != this, message, key, (GetKeyState(VK_SHIFT) & 0x8000) != 0,
                          (GetKeyState(VK_CONTROL) & 0x8000) != 0, (GetKeyState(VK_MENU) & 0x8000) != 0});
        m_senders.push_back(sender);
        EXPECT_NE(sender, nullptr);
        // Only the key-down of Tab is handled here. Its character and key-up go on to the base
        // class like other messages.
        if (message == WM_KEYDOWN && key == VK_TAB) {
            if (!m_stayOnTab)
                MoveCurrentCell(GX_RIGHT);
            return TRUE;
        }
        return CGXGridView::ProcessKeys(sender, message, key, repeat, flags);
    }

    std::vector<KeyMessage> m_keys;
    // Filled together with m_keys, so the same index in both belongs to the same message.
    std::vector<CWnd*> m_senders;
    bool m_stayOnTab = false;
};
} // namespace

class GridKeysFocus : public GridViewTest
{
protected:
    void SetUp() override
    {
        GridViewTest::SetUp();
        view = MakeView<RecordingView>();
        // Six rows, of which only the first three get values. The first field of row 3 is the
        // bytes E9 't' E9, which are not valid UTF-8.
        Load(*view, 6, 4, {"a\tb\tc", "d\te\tf", "\xe9t\xe9\th"});
        view->EnableHints(TRUE);
        // The tests start from cell (2, 2), which holds "e".
        view->SetCurrentCell(2, 2);
        Focus();
    }

    void Focus()
    {
        // Focus is granted by the display and may arrive late, so the request is repeated up to
        // five times, with events handled for 50 ms after each.
        for (int attempt = 0; attempt < 5 && !HasFocus(); ++attempt) {
            m_frame->Raise();
            Window().SetFocus();
            RunEventsFor(50);
        }
        ASSERT_TRUE(HasFocus());
    }

    bool HasFocus() const
    {
        // Walks from the focused window up through its parents, so focus in a child of the grid's
        // window counts as well.
        for (const wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
            if (w == &Window())
                return true;
        }
        return false;
    }

    // Null while no editor is open, which is how the tests tell whether one is.
    wxTextCtrl* Editor() const { return Window().GetOpenEditorText(); }

    // Types the keys and lets the display deliver them.
    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        // The simulated key goes through the display and comes back as ordinary events. Without
        // running the event loop afterwards, the checks that follow would see the state from
        // before the key.
        wxUIActionSimulator keyboard;
        keyboard.Char(keyCode, modifiers);
        RunEventsFor(60);
    }

    std::pair<ROWCOL, ROWCOL> Current() const
    {
        ROWCOL row, col;
        view->GetCurrentCell(row, col);
        return {row, col};
    }

    RecordingView* view = nullptr;
};

TEST_F(GridKeysFocus, TypingIntoACellAndLeavingItStoresTheBytesOfItsText)
{
    struct Case
    {
        const char* name;
        std::string typed;  // the editor's text after the first character
        std::string stored; // the cell's bytes once it is left
    };
    const Case kCases[] = {
        {"ascii", "x", "x"},
        {"non-ascii text is stored as UTF-8", "na\xc3\xafve \xe2\x82\xac", "na\xc3\xafve \xe2\x82\xac"},
        {"an emptied text stores an empty value", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        view->SetCurrentCell(2, 2);
        Focus();
        // Drops what earlier steps recorded, so the check below sees just the one call that the
        // first character causes.
        m_doc.m_calls.clear();
        Key('q');
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->GetValue(), "q") << "a printable character replaces the text";
        EXPECT_EQ(m_doc.m_calls, std::vector<BOOL>{TRUE}) << "the first character marks the document at once";
        EXPECT_EQ(Stored(*view, 2, 2), "e") << "nothing is stored before the cell is left";
        // Replaces the "q" directly in the control, so that empty and non-ASCII texts go through
        // the same steps as plain ones.
        Editor()->SetValue(wxString::FromUTF8(c.typed));
        // The view answers Tab by moving one cell right. Leaving (2, 2) is what stores the text
        // and closes the editor.
        Key(WXK_TAB);
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, ROWCOL{3}));
        EXPECT_EQ(Stored(*view, 2, 2), c.stored);
        // Shown again and left unchanged, the text keeps the same bytes.
        view->SetCurrentCell(2, 2);
        Key(WXK_F2);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->GetValue(), wxString::FromUTF8(c.typed));
        Key(WXK_TAB);
        EXPECT_EQ(Stored(*view, 2, 2), c.stored);
        // The stored value is one step that Ctrl+Z takes back.
        Key('z', wxMOD_CONTROL);
        // The second visit changed nothing and must not add an undo step, or this single Ctrl+Z
        // would leave c.stored in the cell. It also gives the next case its "e" back.
        EXPECT_EQ(Stored(*view, 2, 2), "e");
    }
}

TEST_F(GridKeysFocus, ACellShownAndLeftWithoutAChangeKeepsItsBytes)
{
    view->SetCurrentCell(3, 1);
    m_doc.m_calls.clear();
    // All three keys open the editor with the cell's text and differ only in the caret: Home puts
    // it at 0, F2 and End put it after the 3 characters.
    for (const int key : {WXK_F2, WXK_HOME, WXK_END}) {
        SCOPED_TRACE(key);
        Key(key);
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->GetValue(), wxString::From8BitData("\xe9t\xe9"))
            << "bytes that are not UTF-8 show as Latin-1";
        EXPECT_EQ(Editor()->GetInsertionPoint(), key == WXK_HOME ? 0 : 3);
        Key(WXK_TAB);
        // Writing the shown text back as UTF-8 would turn each E9 into the two bytes C3 A9, so a
        // text left unchanged must not be stored again.
        EXPECT_EQ(Stored(*view, 3, 1), "\xe9t\xe9");
        // Tab has moved on to (3, 2), so the next key needs its cell back.
        view->SetCurrentCell(3, 1);
    }
    EXPECT_TRUE(m_doc.m_calls.empty()) << "opening and leaving an editor changes nothing";
}

TEST_F(GridKeysFocus, EscapeRestoresTheTextAndKeepsTheMarkOfTheFirstChange)
{
    Key('x');
    Key('y');
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetValue(), "xy");
    Key(WXK_ESCAPE);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Stored(*view, 2, 2), "e");
    // The window counts cells from 0 and without headers, so its (1, 1) is the grid's (2, 2).
    EXPECT_EQ(Window().GetCellValue(1, 1), "e");
    // The first character marked the document, and Escape does not take that back although no
    // value has changed.
    EXPECT_TRUE(m_doc.IsModified());
    Key(WXK_TAB);
    EXPECT_EQ(Stored(*view, 2, 2), "e") << "leaving the cell afterwards stores nothing";
}

TEST_F(GridKeysFocus, DeleteClearsTheSelectionOrOpensTheEditorEmptied)
{
    view->SelectRange(CGXRange(1, 1, 2, 2));
    Window().ShowSelection();
    Key(WXK_DELETE);
    EXPECT_EQ(Editor(), nullptr);
    // Cells cleared through the selection have no value at all and show as '-'. The cell emptied
    // in its editor further down holds an empty value instead.
    EXPECT_EQ(Rows(*view)[1], "1|-|-|c|-");
    EXPECT_EQ(Rows(*view)[2], "2|-|-|f|-");

    // With a selection still in place, Delete would clear those cells again instead of opening the
    // editor.
    view->ClearSelection();
    view->SetCurrentCell(2, 3);
    Key(WXK_DELETE);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetValue(), "");
    EXPECT_EQ(Stored(*view, 2, 3), "f") << "only leaving the cell stores the emptied text";
    Key(WXK_TAB);
    EXPECT_EQ(Stored(*view, 2, 3), "");
}

TEST_F(GridKeysFocus, TheKitsMovesAndUndoKeys)
{
    struct Case
    {
        const char* name;
        int key, modifiers;
        std::pair<ROWCOL, ROWCOL> current;
    };
    // The cases build on each other, each starting where the one before ended, from (2, 2). Page
    // Up and Page Down cross all six rows at once and keep the column.
    const Case kMoves[] = {
        {"right", WXK_RIGHT, wxMOD_NONE, {2, 3}},        {"down", WXK_DOWN, wxMOD_NONE, {3, 3}},
        {"left", WXK_LEFT, wxMOD_NONE, {3, 2}},          {"up", WXK_UP, wxMOD_NONE, {2, 2}},
        {"Ctrl+End", WXK_END, wxMOD_CONTROL, {6, 4}},    {"Page Up", WXK_PAGEUP, wxMOD_NONE, {1, 4}},
        {"Page Down", WXK_PAGEDOWN, wxMOD_NONE, {6, 4}}, {"Ctrl+Home", WXK_HOME, wxMOD_CONTROL, {1, 1}},
    };
    for (const Case& c : kMoves) {
        SCOPED_TRACE(c.name);
        Key(c.key, c.modifiers);
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Window().GetGridCursorRow() + 1, static_cast<int>(c.current.first));
        EXPECT_EQ(Window().GetGridCursorCol() + 1, static_cast<int>(c.current.second));
        EXPECT_EQ(Editor(), nullptr);
    }

    // Set by code rather than typed, yet still an undo step, since loading turns undo back on at
    // its end. Ctrl+Z and Alt+Backspace undo it, Ctrl+R and Ctrl+Backspace redo it.
    view->SetValueRange(CGXRange(1, 1), "new");
    Key('z', wxMOD_CONTROL);
    EXPECT_EQ(Stored(*view, 1, 1), "a");
    Key('r', wxMOD_CONTROL);
    EXPECT_EQ(Stored(*view, 1, 1), "new");
    Key(WXK_BACK, wxMOD_ALT);
    EXPECT_EQ(Stored(*view, 1, 1), "a");
    Key(WXK_BACK, wxMOD_CONTROL);
    EXPECT_EQ(Stored(*view, 1, 1), "new");
}

TEST_F(GridKeysFocus, EveryKeyMessageOfTheGridAndTheKeysItsEditorHandsOnReachTheKeyProcessing)
{
    Key('a');
    ASSERT_NE(Editor(), nullptr);
    // Kept because Tab closes the editor before the senders are checked. From then on the pointer
    // is only compared, not followed.
    const wxWindow* editor = Editor();
    Key('b');
    Key('z', wxMOD_CONTROL); // with Ctrl the editor hands on every key-down
    // The editor hands on the Tab but not the key-down of Shift. It closes during that Tab, so the
    // two key-ups already arrive at the grid.
    Key(WXK_TAB, wxMOD_SHIFT);
    ASSERT_EQ(Editor(), nullptr);
    Key(WXK_F5, wxMOD_ALT);
    Key(WXK_LEFT, wxMOD_SHIFT);

    // The key-up of 'a' is missing because the editor is open by then and keeps it. Keys pressed
    // with Alt come as system key messages, and a modifier's own key-up is recorded with that
    // modifier already off.
    const std::vector<KeyMessage> expected = {
        {false, WM_KEYDOWN, 'A', false, false, false},
        {false, WM_CHAR, 'a', false, false, false},
        // 'b' goes to the editor, which keeps it
        {true, WM_KEYDOWN, VK_CONTROL, false, true, false},
        {true, WM_KEYDOWN, 'Z', false, true, false},
        {true, WM_KEYDOWN, VK_TAB, true, false, false},
        {false, WM_KEYUP, VK_TAB, true, false, false},
        {false, WM_KEYUP, VK_SHIFT, false, false, false},
        {false, WM_SYSKEYDOWN, VK_MENU, false, false, true},
        {false, WM_SYSKEYDOWN, VK_F1 + 4, false, false, true},
        {false, WM_SYSKEYUP, VK_F1 + 4, false, false, true},
        {false, WM_SYSKEYUP, VK_MENU, false, false, false},
        {false, WM_KEYDOWN, VK_SHIFT, true, false, false},
        {false, WM_KEYDOWN, VK_LEFT, true, false, false},
        {false, WM_KEYUP, VK_LEFT, true, false, false},
        {false, WM_KEYUP, VK_SHIFT, false, false, false},
    };
    EXPECT_EQ(view->m_keys, expected);
    for (std::size_t i = 0; i < view->m_keys.size(); ++i) {
        SCOPED_TRACE(i);
        // Checks the window behind each sender, which the flag in the recording alone does not
        // prove.
        EXPECT_EQ(view->m_senders[i]->GetSafeHwnd(),
                  view->m_keys[i].fromEditor ? editor : view->GetSafeHwnd());
    }
}

TEST_F(GridKeysFocus, AConsumedTabLeavesTheCurrentCellAndTheEditorAsTheyWere)
{
    // The view still reports Tab as handled but does not move, which separates consuming the key
    // from leaving the cell.
    view->m_stayOnTab = true;
    Key(WXK_TAB);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, ROWCOL{2}));
    EXPECT_EQ(Editor(), nullptr);
    // The character that Windows makes of the key-down still comes, and the kit swallows it.
    const std::vector<KeyMessage> tab = {{false, WM_KEYDOWN, VK_TAB, false, false, false},
                                         {false, WM_CHAR, '\t', false, false, false},
                                         {false, WM_KEYUP, VK_TAB, false, false, false}};
    EXPECT_EQ(view->m_keys, tab);

    Key('x');
    ASSERT_NE(Editor(), nullptr);
    Key(WXK_TAB);
    Key(WXK_RETURN);
    ASSERT_NE(Editor(), nullptr) << "no move, so the editor stays open";
    EXPECT_EQ(Editor()->GetValue(), "x") << "the Tab and Enter characters are not typed into the cell";
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{2}, ROWCOL{2}));
    // The cell was never left, so the "x" exists only in the editor.
    EXPECT_EQ(Stored(*view, 2, 2), "e");
}

TEST_F(GridKeysFocus, AMoveThatFindsNoOtherCellLeavesTheEditorOpen)
{
    view->SetCurrentCell(6, 4);
    Key('x');
    ASSERT_NE(Editor(), nullptr);
    // The target (6, 4) is already current, so the cell is not left: the editor keeps its text and
    // nothing is stored.
    Key(WXK_END, wxMOD_CONTROL); // handed on by the editor: the last cell is the current one
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetValue(), "x");
    EXPECT_EQ(Stored(*view, 6, 4), std::nullopt);
    // This time there is another cell to go to, so leaving (6, 4) stores the "x" and closes the
    // editor.
    Key(WXK_HOME, wxMOD_CONTROL);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Current(), std::make_pair(ROWCOL{1}, ROWCOL{1}));
    EXPECT_EQ(Stored(*view, 6, 4), "x");
}
