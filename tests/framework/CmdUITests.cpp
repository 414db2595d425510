/*
 * Checks how CCmdUI::DoUpdate settles an item's state from the message map of a target. An update
 * handler decides if there is one; otherwise the item is enabled when a command handler covers its
 * ID and disabled when none does. The target counts the commands it runs, which shows that asking
 * for the state executes nothing.
 */
#include "platform/framework/CmdUI.h"
#include "platform/framework/CmdTarget.h"

#include <gtest/gtest.h>

namespace {

class Target : public CCmdTarget
{
public:
    int commands = 0;
    bool enableB = false;

protected:
    void OnA() { ++commands; }
    void OnB() { ++commands; }
    void OnUpdateB(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(enableB);
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("B text");
    }
    void OnRange(UINT) { ++commands; }

    DECLARE_MESSAGE_MAP()
};

// 101 has both an update and a command handler, 100 only a command handler, and the range includes
// both its ends, 200 and 205.
BEGIN_MESSAGE_MAP(Target, CCmdTarget)
    ON_COMMAND(100, OnA)
    ON_UPDATE_COMMAND_UI(101, OnUpdateB)
    ON_COMMAND(101, OnB)
    ON_COMMAND_RANGE(200, 205, OnRange)
END_MESSAGE_MAP()

class Derived : public Target
{
    DECLARE_MESSAGE_MAP()
};

// Left empty, so a handler can be found only by following the chain to Target's map.
BEGIN_MESSAGE_MAP(Derived, Target)
END_MESSAGE_MAP()

struct Item
{
    // DoUpdate looks handlers up by this ID, so it is set before the item is used.
    explicit Item(UINT id) { ui.m_nID = id; }
    CCmdUI ui;
};

} // namespace

TEST(CmdUI, EnabledExactlyWhenAHandlerIsFound)
{
    struct Case
    {
        UINT id;
        bool found;
        bool enabled;
    };
    const Case kCases[] = {
        {100, true, true},   // a command handler
        {102, false, false}, // no handler at all
        {203, true, true},   // inside a command range
        {206, false, false}, // just past it
    };
    Target target;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.id);
        Item item(c.id);
        EXPECT_EQ(item.ui.DoUpdate(&target) != FALSE, c.found);
        EXPECT_EQ(item.ui.IsEnabled() != FALSE, c.enabled);
    }
    EXPECT_EQ(target.commands, 0); // asking runs no command
}

TEST(CmdUI, UpdateHandlerDecides)
{
    Target target;
    Item item(101);
    EXPECT_TRUE(item.ui.DoUpdate(&target));
    EXPECT_FALSE(item.ui.IsEnabled()); // disabled although a command handler exists
    EXPECT_EQ(item.ui.GetCheck(), 1);
    EXPECT_EQ(item.ui.GetText(), "B text");
    target.enableB = true;
    item.ui.DoUpdate(&target);
    EXPECT_TRUE(item.ui.IsEnabled());
}

TEST(CmdUI, HandlersOfTheBaseMapCount)
{
    Derived target;
    Item item(100);
    EXPECT_TRUE(item.ui.DoUpdate(&target));
    EXPECT_TRUE(item.ui.IsEnabled());
}

TEST(CmdUI, WithoutDisablingAnItemWithoutHandlerIsLeftAlone)
{
    Target target;
    Item item(102);
    // FALSE turns off the disabling of items without a handler; the return value still says that
    // none was found.
    EXPECT_FALSE(item.ui.DoUpdate(&target, FALSE));
    EXPECT_TRUE(item.ui.IsEnabled());
    EXPECT_FALSE(item.ui.m_bEnableChanged);
}
