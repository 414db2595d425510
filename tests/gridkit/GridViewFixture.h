#pragma once
// Grid views in a real window for the grid kit's tests: a frame on the display (Xvfb under the tests), a
// document that records how the grid marks it, and views made as the framework makes them.

#include "GridFixture.h"

#include "platform/framework/CreateContext.h"
#include "platform/gridkit/GXGridView.h"
#include "platform/gridkit/GXGridWindow.h"
#include "support/EventLoop.h"

#include <wx/frame.h>

class GridViewTest : public GridTest
{
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "grid view", wxPoint(0, 0), wxSize(640, 480));
        m_parent.Attach(m_frame);
        m_frame->Show();
    }

    void TearDown() override
    {
        // The view goes with its window, before the document and the kit it uses.
        if (m_view && m_view->GetSafeHwnd())
            m_view->DestroyWindow();
        m_parent.Detach();
        m_frame->Destroy();
        GridTest::TearDown();
    }

    // Makes the view's window for the document (the view joins it), then runs the initial update with the
    // parameter object attached (without ownership) when one is given.
    template <class View = CGXGridView>
    View* MakeView(CGXGridParam* param = nullptr, bool initialUpdate = true)
    {
        auto* view = new View;
        m_view = view;
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        const wxSize size = m_frame->GetClientSize();
        EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, size.x, size.y},
                                 &m_parent, 59648, &context));
        if (param)
            view->SetParam(param, FALSE);
        if (initialUpdate)
            view->OnInitialUpdate();
        m_frame->SendSizeEvent();
        RunEventsFor(50);
        return view;
    }

    CGXGridWindow& Window() const { return *m_view->GetGridWnd(); }

    wxFrame* m_frame = nullptr;
    CWnd m_parent;
    RecordingDocument m_doc;
    CGXGridView* m_view = nullptr;
};
