// The kit's own key processing, with the key messages a window hands on.

#include "GridFixture.h"

#include "platform/framework/KeyState.h"

namespace {
// Sends key messages to ProcessKeys and checks what the grid does itself and what it asks of its
// window. KeyGrid stands for the window: its overrides record editor requests and count cancels,
// cuts and pastes, so no editor, clipboard or mouse is needed. Send sets the modifier state for
// one message and returns TRUE if the kit took the key, FALSE if it is left to the caller. SetUp
// puts the current cell at (2, 2) in a grid of 10 rows and 4 columns, and the expected positions
// count from there.
struct EditRequest
{
    ROWCOL row, col;
    GXEditStart how;
    // The typed character for GXEditStart::Typed, and 0 in the requests that other keys make.
    UINT ch;
    friend bool operator==(const EditRequest&, const EditRequest&) = default;
};

// A window's side of the keys, recorded.
class KeyGrid : public CGXGridCore
{
public:
    std::vector<EditRequest> m_edits;
    int m_cancels = 0, m_cuts = 0, m_pastes = 0, m_captureCancels = 0;
    bool m_captured = false;
    // What GetPageRowCount answers, so a test can choose how far the page keys move.
    ROWCOL m_pageRows = 1;

protected:
    void StartEditing(ROWCOL row, ROWCOL col, GXEditStart how, UINT ch) override
    {
        m_edits.push_back({row, col, how, ch});
    }
    // The comma operator counts the call and then answers TRUE, so the kit sees a request that
    // succeeded. The cut and paste below do the same and leave the cells alone.
    BOOL CancelEditing() override { return ++m_cancels, TRUE; }
    BOOL CutToClipboard() override { return ++m_cuts, TRUE; }
    BOOL PasteFromClipboard() override { return ++m_pastes, TRUE; }
    ROWCOL GetPageRowCount() const override { return m_pageRows; }
    BOOL IsMouseCaptured() const override { return m_captured; }
    void CancelMouseCapture() override
    {
        ++m_captureCancels;
        // Ends the capture, so that later keys would be handled normally again.
        m_captured = false;
    }
};

// Single bits, so that they can be combined and Send can test each one separately.
enum Modifiers
{
    kNone = 0,
    kShift = 1,
    kCtrl = 2,
    kAlt = 4
};

BOOL Send(CGXGridCore& grid, UINT message, UINT key, int modifiers = kNone, UINT repeat = 1)
{
    // A named object, so that it lives until ProcessKeys has returned; an unnamed temporary would
    // be gone before the call.
    const CKeyMessageState state((modifiers & kShift) != 0, (modifiers & kCtrl) != 0,
                                 (modifiers & kAlt) != 0);
    return grid.ProcessKeys(nullptr, message, key, repeat, 0);
}

// Puts the two output arguments into a pair, so that one comparison covers row and column.
std::pair<ROWCOL, ROWCOL> Current(const CGXGridCore& grid)
{
    ROWCOL row, col;
    grid.GetCurrentCell(row, col);
    return {row, col};
}
} // namespace

class KeysTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        // Just three lines and two columns have text, which leaves empty cells for the moves
        // beyond it.
        Load(keys, 10, 4, {"a\tb", "c\td", "e\tf"});
        keys.SetCurrentCell(2, 2);
    }

    KeyGrid keys;
};

TEST_F(KeysTest, ArrowsAndCtrlHomeEndMoveTheCurrentCell)
{
    struct Case
    {
        const char* name;
        UINT key;
        int modifiers;
        std::pair<ROWCOL, ROWCOL> to;
    };
    // Ctrl+End goes to (10, 4), the last cell of the grid, and not to (3, 2), the last one with
    // text.
    const Case cases[] = {
        {"down", VK_DOWN, kNone, {3, 2}},      {"up", VK_UP, kNone, {1, 2}},
        {"right", VK_RIGHT, kNone, {2, 3}},    {"left", VK_LEFT, kNone, {2, 1}},
        {"ctrl+home", VK_HOME, kCtrl, {1, 1}}, {"ctrl+end", VK_END, kCtrl, {10, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.SetCurrentCell(2, 2);
        // The repeat count of 5 must not matter: Down leads from (2, 2) to (3, 2), not to (7, 2).
        EXPECT_TRUE(Send(keys, WM_KEYDOWN, c.key, c.modifiers, 5))
            << "one cell per message, whatever the repeat";
        EXPECT_EQ(Current(keys), c.to);
    }
}

TEST_F(KeysTest, CtrlArrowsAreLeftToTheProgram)
{
    EXPECT_FALSE(Send(keys, WM_KEYDOWN, VK_DOWN, kCtrl));
    EXPECT_FALSE(Send(keys, WM_KEYDOWN, VK_DELETE, kCtrl));
    EXPECT_FALSE(Send(keys, WM_KEYDOWN, VK_INSERT, kCtrl));
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(2, 2)));
}

TEST_F(KeysTest, PageKeysMoveByTheWindowsPage)
{
    // With four rows to a page, the moves go from row 2 to 6 and 10. The third page down would
    // reach 14 and stops at the last row, 10; page up then returns to 6.
    keys.m_pageRows = 4;
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_NEXT));
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(6, 2)));
    Send(keys, WM_KEYDOWN, VK_NEXT);
    Send(keys, WM_KEYDOWN, VK_NEXT);
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(10, 2)));
    Send(keys, WM_KEYDOWN, VK_PRIOR);
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(6, 2)));
}

TEST_F(KeysTest, EditingKeysAskTheWindowForTheEditor)
{
    // Without Ctrl, Home and End do not move the cell: they ask for an editor with the caret at
    // that end of the text.
    Send(keys, WM_KEYDOWN, VK_F2);
    Send(keys, WM_KEYDOWN, VK_HOME);
    Send(keys, WM_KEYDOWN, VK_END);
    Send(keys, WM_CHAR, 'x');
    Send(keys, WM_CHAR, 0x00E9); // a character beyond ASCII, as the toolkit reports it
    const std::vector<EditRequest> expected{{2, 2, GXEditStart::KeepText, 0},
                                            {2, 2, GXEditStart::CaretHome, 0},
                                            {2, 2, GXEditStart::CaretEnd, 0},
                                            {2, 2, GXEditStart::Typed, 'x'},
                                            {2, 2, GXEditStart::Typed, 0x00E9}};
    EXPECT_EQ(keys.m_edits, expected);
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(keys.m_cancels, 1);
}

TEST_F(KeysTest, TabEnterAndControlCharactersAreSwallowed)
{
    const std::vector<std::string> before = Rows(keys);
    // Tab, Enter, Ctrl+Z and Backspace as characters. They are taken, so they do not reach the
    // caller, but they start no editor and change nothing; the undo for Ctrl+Z hangs on its
    // key-down message.
    for (UINT ch : {UINT{9}, UINT{13}, UINT{0x1A}, UINT{8}}) {
        SCOPED_TRACE(ch);
        EXPECT_TRUE(Send(keys, WM_CHAR, ch));
    }
    EXPECT_TRUE(keys.m_edits.empty());
    EXPECT_EQ(Rows(keys), before);
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(2, 2)));
}

TEST_F(KeysTest, DeleteClearsTheSelectionOrEmptiesTheEditor)
{
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_DELETE));
    EXPECT_EQ(keys.m_edits, (std::vector<EditRequest>{{2, 2, GXEditStart::Emptied, 0}}));
    EXPECT_STREQ(keys.GetValueRowCol(2, 2), "d") << "the editor empties its text, not the cell";
    // With a range selected, Delete clears the cells directly. nullopt means that no value is
    // stored any more, and the edit list stays at the one request from before.
    keys.SelectRange(CGXRange(1, 1, 2, 1));
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_DELETE));
    EXPECT_EQ(Stored(keys, 1, 1), std::nullopt);
    EXPECT_EQ(Stored(keys, 2, 1), std::nullopt);
    EXPECT_STREQ(keys.GetValueRowCol(1, 2), "b");
    EXPECT_EQ(keys.m_edits.size(), 1u);
}

TEST_F(KeysTest, ShiftDeleteCutsAndShiftInsertPastes)
{
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_DELETE, kShift));
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_INSERT, kShift));
    EXPECT_EQ(keys.m_cuts, 1);
    EXPECT_EQ(keys.m_pastes, 1);
    // With Shift held, Delete neither clears the cell nor empties an editor; the text stays
    // because KeyGrid's cut just counts.
    EXPECT_STREQ(keys.GetValueRowCol(2, 2), "d");
}

TEST_F(KeysTest, UndoAndRedoKeys)
{
    struct Case
    {
        const char* name;
        UINT message, key;
        int modifiers;
        const char* value;
    };
    const Case cases[] = {
        {"ctrl+z undoes", WM_KEYDOWN, 'Z', kCtrl, "c"},
        {"alt+backspace undoes", WM_SYSKEYDOWN, VK_BACK, kAlt, "c"},
        {"ctrl+r redoes", WM_KEYDOWN, 'R', kCtrl, "new"},
        {"ctrl+backspace redoes", WM_KEYDOWN, VK_BACK, kCtrl, "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting value again, since the case before may have left "new" in the cell.
        keys.SetValueRange(CGXRange(2, 1), "c");
        keys.SetValueRange(CGXRange(2, 1), "new");
        // The redo cases, told by their expected value, first need a step that was taken back. For
        // Ctrl+R the cell goes from "new" to "c" here, and the key brings "new" back.
        if (std::string_view(c.value) == "new")
            keys.Undo();
        EXPECT_TRUE(Send(keys, c.message, c.key, c.modifiers));
        EXPECT_STREQ(keys.GetValueRowCol(2, 1), c.value);
    }
    EXPECT_FALSE(Send(keys, WM_KEYDOWN, 'Z')) << "a plain letter is not the kit's";
}

TEST_F(KeysTest, AMouseDragTakesEveryKeyAndEscapeEndsIt)
{
    keys.m_captured = true;
    // TRUE without a move: during a drag the key is taken and dropped.
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_DOWN));
    EXPECT_TRUE(Send(keys, WM_CHAR, 'x'));
    EXPECT_EQ(Current(keys), (std::pair<ROWCOL, ROWCOL>(2, 2)));
    EXPECT_TRUE(keys.m_edits.empty());
    EXPECT_TRUE(Send(keys, WM_KEYDOWN, VK_ESCAPE));
    EXPECT_EQ(keys.m_captureCancels, 1);
    // Escape ends the drag first and does not reach the editor's cancel.
    EXPECT_EQ(keys.m_cancels, 0);
}

TEST_F(KeysTest, KeyUpsAndSystemCharactersAreNotTaken)
{
    EXPECT_FALSE(Send(keys, WM_KEYUP, VK_DOWN));
    EXPECT_FALSE(Send(keys, WM_SYSKEYUP, VK_DOWN));
    EXPECT_FALSE(Send(keys, WM_SYSCHAR, 'f', kAlt));
}
