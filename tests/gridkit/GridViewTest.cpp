// The grid kit's view: its class, its initial update on an attached or an own parameter object, and its
// window on the parameter object's table.

#include "GridViewFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/Exception.h"
#include "platform/framework/FrameworkIds.h"

TEST(GridViewClass, IsAViewNamedCGXGridViewWithTheEditCommands)
{
    const CRuntimeClass* cls = RUNTIME_CLASS(CGXGridView);
    EXPECT_STREQ(cls->m_lpszClassName, "CGXGridView");
    EXPECT_EQ(cls->m_pBaseClass, RUNTIME_CLASS(CView));
    EXPECT_EQ(cls->m_pfnCreateObject, nullptr);

    CGXGridView view;
    EXPECT_EQ(view.GetParam(), nullptr);
    EXPECT_EQ(view.GetDocumentLink(), nullptr);
    EXPECT_FALSE(view.IsHintsEnabled());
    for (UINT id : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        SCOPED_TRACE(id);
        AFX_CMDHANDLERINFO info;
        EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, &info));
        EXPECT_EQ(info.pTarget, &view);
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(view.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr)) << "the kit decides the enabling";
    }
}

TEST_F(GridViewTest, InitialUpdateCompletesTheAttachedObjectAndShowsItsTable)
{
    auto param = std::make_unique<CGXGridParam>();
    ASSERT_FALSE(param->IsInitialized());
    CGXGridView* view = MakeView(param.get());

    EXPECT_EQ(view->GetParam(), param.get());
    EXPECT_TRUE(param->IsInitialized());
    EXPECT_EQ(view->GetDocument(), &m_doc);
    EXPECT_EQ(view->GetDocumentLink(), &m_doc);
    EXPECT_FALSE(view->IsHintsEnabled());
    EXPECT_TRUE(m_doc.m_calls.empty()) << "the initial update reports nothing";
    EXPECT_EQ(Window().GetTable(), param->GetTable());

    view->SetRowCount(5);
    view->SetColCount(3);
    view->SetValueRange(CGXRange(2, 3), "x");
    EXPECT_EQ(Window().GetNumberRows(), 5);
    EXPECT_EQ(Window().GetNumberCols(), 3);
    EXPECT_EQ(Window().GetCellValue(1, 2), "x");
    EXPECT_TRUE(m_doc.m_calls.empty());

    // The view and its window go; the object that the document owns stays, and no window shows it.
    view->DestroyWindow();
    m_view = nullptr;
    EXPECT_EQ(param->GetTable()->GetView(), nullptr);
    EXPECT_EQ(param->GetRowCount(), 5);
}

TEST_F(GridViewTest, WithoutAnAttachedObjectTheGridMakesAndOwnsOne)
{
    CGXGridView* view = MakeView();
    ASSERT_NE(view->GetParam(), nullptr);
    EXPECT_TRUE(view->GetParam()->IsInitialized());
    EXPECT_EQ(Window().GetTable(), view->GetParam()->GetTable());
}

TEST_F(GridViewTest, InitialUpdateBeforeTheKitStartsRaisesNotSupported)
{
    GXTerminate(nullptr);
    CGXGridView* view = MakeView(nullptr, false);
    bool raised = false;
    try {
        view->OnInitialUpdate();
    } catch (CException* e) {
        raised = e->IsKindOf(RUNTIME_CLASS(CNotSupportedException));
        e->Delete();
    }
    EXPECT_TRUE(raised);
    GXInit(1536, 0, 0);
}

TEST_F(GridViewTest, DeletingTheViewTakesItsWindowButNotTheAttachedObject)
{
    auto param = std::make_unique<CGXGridParam>();
    CGXGridView* view = MakeView(param.get());
    wxWindow* window = view->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    bool destroyed = false;
    window->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        destroyed |= event.GetEventObject() == window;
        event.Skip();
    });
    delete view;
    m_view = nullptr;
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(m_doc.GetFirstViewPosition() == nullptr);
    EXPECT_TRUE(param->IsInitialized());
}
