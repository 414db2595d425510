// A view made for a document joins it, and leaves it when its window goes.

#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/framework/View.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace {

// Reports its own end through a flag that the test owns, since the view cannot be asked once it is
// gone.
class RecordingView : public CView
{
public:
    explicit RecordingView(bool& deleted) : m_deleted(deleted) {}
    ~RecordingView() override { m_deleted = true; }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { lastHint = hint; }
    LPARAM lastHint = -1;

private:
    bool& m_deleted;
};

TEST(ViewCreation, JoinsTheDocumentOfTheContextAndLeavesWithItsWindow)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "views");
    CWnd parent;
    parent.Attach(frame);

    CDocument doc;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    bool deleted = false;
    // Not deleted by the test: the view goes when its window is deleted.
    auto* view = new RecordingView(deleted);
    ASSERT_TRUE(view->Create(nullptr, nullptr, 0, RECT{0, 0, 100, 100}, &parent, 59648, &context));
    ASSERT_NE(view->m_hWnd, nullptr);
    EXPECT_EQ(view->m_hWnd->GetParent(), frame);
    EXPECT_EQ(view->GetDocument(), &doc);

    POSITION position = doc.GetFirstViewPosition();
    ASSERT_NE(position, nullptr);
    // GetNextView also moves the position on, and null after the first view shows that there is no
    // other.
    EXPECT_EQ(doc.GetNextView(position), view);
    EXPECT_EQ(position, nullptr);

    doc.UpdateAllViews(nullptr, 7, nullptr);
    EXPECT_EQ(view->lastHint, 7);

    // Deleting the window must do both: delete the view object and take it out of the document's
    // list.
    delete view->m_hWnd;
    EXPECT_TRUE(deleted);
    EXPECT_EQ(doc.GetFirstViewPosition(), nullptr);
    // The wrapper is a local variable, so it lets go of the frame before the frame is destroyed.
    parent.Detach();
    frame->Destroy();
}

} // namespace
