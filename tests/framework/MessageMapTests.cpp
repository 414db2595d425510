// Message maps: commands and window messages reach the handlers their maps name, base maps included.

#include "platform/framework/Wnd.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

namespace {

// Records each handler call as a text with its command number, so one comparison shows who handled
// a command and in what order.
class BaseTarget : public CWnd
{
public:
    std::vector<std::string> calls;

protected:
    void OnBaseCommand() { calls.push_back("base 100"); }
    void OnShadowed() { calls.push_back("base 200"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseTarget, CWnd)
    ON_COMMAND(100, OnBaseCommand)
    ON_COMMAND(200, OnShadowed)
END_MESSAGE_MAP()

class DerivedTarget : public BaseTarget
{
protected:
    void OnDerived() { calls.push_back("derived 200"); }
    void OnRange(UINT id) { calls.push_back("range " + std::to_string(id)); }
    void OnSize(UINT type, int cx, int cy)
    {
        calls.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

// The second argument names the map searched next, so 200 is found here and 100 only in the base.
// OnDerived overrides nothing: the order of the maps alone hides OnShadowed.
BEGIN_MESSAGE_MAP(DerivedTarget, BaseTarget)
    ON_COMMAND(200, OnDerived)
    ON_COMMAND_RANGE(300, 302, OnRange)
    ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(MessageMap, CommandsGoToTheFirstMapThatHoldsThem)
{
    DerivedTarget target;
    EXPECT_TRUE(target.OnCmdMsg(200, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(301, CN_COMMAND, nullptr, nullptr));
    // The range takes in both its ends, 300 and 302, so 303 is the first number past it.
    EXPECT_FALSE(target.OnCmdMsg(303, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(200, CN_UPDATE_COMMAND_UI, nullptr, nullptr)) << "no update handler";
    EXPECT_EQ(target.calls, (std::vector<std::string>{"derived 200", "base 100", "range 301"}));
}

TEST(MessageMap, AskingForAHandlerDoesNotCallIt)
{
    DerivedTarget target;
    AFX_CMDHANDLERINFO info;
    // A non-null info turns the call into a question: it returns TRUE and fills in the target, and
    // the handler stays uncalled.
    EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_TRUE(target.calls.empty());
}

TEST(MessageMap, WindowSizeReachesTheSizeHandler)
{
    DerivedTarget target;
    LRESULT result = -1;
    // The low word carries the width and the high word the height; SIZE_RESTORED is 0, hence "size
    // 0 640x480".
    EXPECT_TRUE(target.OnWndMsg(WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480), &result));
    EXPECT_FALSE(BaseTarget().OnWndMsg(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 1), &result));
    ASSERT_EQ(target.calls.size(), 1u);
    EXPECT_EQ(target.calls[0], "size 0 640x480");

    // and from a real window's size event
    auto* frame = new wxFrame(nullptr, wxID_ANY, "size");
    auto* panel = new wxPanel(frame);
    target.Attach(panel);
    panel->SetSize(300, 200);
    wxSizeEvent event(wxSize(300, 200), panel->GetId());
    event.SetEventObject(panel);
    panel->GetEventHandler()->ProcessEvent(event);
    // SetSize may already have sent a size event of its own, so only the last call is compared,
    // not the number of calls.
    EXPECT_EQ(target.calls.back(), "size 0 300x200");
    // The target lives on the stack and does not own the panel, so it lets go before the frame
    // takes the panel down.
    target.Detach();
    frame->Destroy();
}

// Must be created with new, since PostNcDestroy deletes it. The flag lives outside the object
// because the test reads it when the object is gone.
class SelfDeletingWnd : public CWnd
{
public:
    explicit SelfDeletingWnd(bool& deleted) : m_deleted(deleted) {}
    ~SelfDeletingWnd() override { m_deleted = true; }

protected:
    void PostNcDestroy() override { delete this; }

private:
    bool& m_deleted;
};

TEST(MessageMap, DestroyingTheWindowEndsInPostNcDestroy)
{
    bool deleted = false;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "destroy");
    auto* panel = new wxPanel(frame);
    (new SelfDeletingWnd(deleted))->Attach(panel);
    delete panel;
    EXPECT_TRUE(deleted);
    frame->Destroy();
}

} // namespace
