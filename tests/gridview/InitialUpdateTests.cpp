// The initial update: the document's grid data attached, filled, and only then changes reported.

#include "GridViewFixture.h"

#include "platform/gridkit/GXGridParam.h"

#include <wx/window.h>

namespace {

// The modified flag is read before any edit and again after one, which shows both that the fill is
// not reported as a change and that reporting is on once the update is over.
TEST_F(GridViewTest, AnOpenedDocumentIsNotModifiedUntilTheGridChanges)
{
    CDoc& doc = OpenDoc("a\tb\r\n");
    EXPECT_FALSE(doc.IsModified());
    ASSERT_NE(doc.m_pParam, nullptr);
    CGridView& view = *doc.GetGridView();
    EXPECT_EQ(view.GetParam(), doc.m_pParam);
    EXPECT_EQ(doc.m_lines.GetCount(), 1) << "the load leaves the lines in place";

    view.SetValueRange(CGXRange(1, 1), "changed");
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(GridViewTest, ANewDocumentShowsOneSpareRowAndColumn)
{
    CDoc& doc = NewDoc();
    CGridView& view = *doc.GetGridView();
    EXPECT_FALSE(doc.IsModified());
    // The counts leave out header row 0 and header column 0, so 1 and 1 mean that the spare row
    // and column are all there is.
    EXPECT_EQ(view.GetRowCount(), 1u);
    EXPECT_EQ(view.GetColCount(), 1u);
    EXPECT_EQ(view.GetFrozenRows(), 1u);
    EXPECT_EQ(view.GetValueRowCol(1, 0), "") << "the spare row has no number";

    view.SetFrozenCols(0);
    EXPECT_TRUE(doc.IsModified()) << "an unchanged re-set counts as a change";
}

// Counts its destructions, to see who deletes the grid data.
struct CountedParam : CGXGridParam
{
    // Holds a reference to the test's counter, so the counter must outlive the grid data.
    explicit CountedParam(int& deletions) : m_deletions(deletions) {}
    ~CountedParam() override { ++m_deletions; }
    int& m_deletions;
};

TEST_F(GridViewTest, AViewOfADocumentWithGridDataAttachesMakesNoneAndDeletesNone)
{
    int deletions = 0;
    auto& doc = *m_docs.emplace_back(std::make_unique<CDoc>());
    // The line and the grid data are put in by hand, without opening a file, so the view finds
    // both already there.
    doc.m_lines.AddTail("x\ty");
    auto* param = new CountedParam(deletions);
    doc.m_pParam = param;

    CGridView* first = MakeView(doc);
    EXPECT_EQ(doc.m_pParam, param);
    EXPECT_EQ(first->GetParam(), param);
    // Column 0 holds the row number, so the second field of the line is in column 2.
    EXPECT_EQ(first->GetValueRowCol(1, 2), "y");

    CGridView* second = MakeView(doc);
    EXPECT_EQ(doc.m_pParam, param);
    EXPECT_EQ(second->GetParam(), param);
    // One line plus the spare row makes 2, so the second fill did not add its rows to those of the
    // first.
    EXPECT_EQ(second->GetRowCount(), 2u) << "filled again from the lines";

    // A view goes with its window, so deleting the window is how the test ends the view.
    delete second->GetSafeHwnd();
    delete first->GetSafeHwnd();
    EXPECT_EQ(deletions, 0) << "views never delete the document's grid data";
    // Cleared here and not left to TearDown, because the destructor counts into a local of this
    // test that is gone by then.
    m_docs.clear();
    EXPECT_EQ(deletions, 1);
}

TEST_F(GridViewTest, TheDocumentFindsItsGridView)
{
    CDoc& doc = OpenDoc("a\r\n");
    CGridView* view = doc.GetGridView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CGridView)));
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CGridView");
    // This view never gets a window to go with, so the test deletes it itself.
    CObject* made = RUNTIME_CLASS(CGridView)->CreateObject();
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CGridView)));
    delete made;
}

TEST_F(GridViewTest, MessageMapHoldsTheEightEntriesInOrder)
{
    CDoc& doc = OpenDoc("a\r\n");
    const AFX_MSGMAP* map = doc.GetGridView()->GetMessageMap();
    struct Entry
    {
        UINT message;
        UINT id;
    } expected[] = {{WM_COMMAND, 32772}, {WM_COMMAND, 32771}, {WM_COMMAND, 32778}, {WM_COMMAND, 32780},
                    {WM_COMMAND, 32779}, {WM_SIZE, 0},         {WM_COMMAND, 32775}, {WM_COMMAND, 32777}};
    int i = 0;
    // The map ends at the entry marked AfxSig_end. The assert stops a longer map before it reads
    // past the expected array, and the count after the loop catches a shorter one.
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry, ++i) {
        ASSERT_LT(i, 8);
        EXPECT_EQ(entry->nMessage, expected[i].message) << i;
        EXPECT_EQ(entry->nID, expected[i].id) << i;
    }
    EXPECT_EQ(i, 8);
}

} // namespace
