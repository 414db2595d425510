// GetKeyState answers from the key message being processed.

#include "platform/framework/KeyState.h"

#include <gtest/gtest.h>

// A CKeyMessageState counts from its construction to the end of its scope, so nested ones behave
// like a stack.
TEST(KeyState, AnswersFromTheKeyMessageBeingProcessed)
{
    const CKeyMessageState outer(true, false, false);
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    EXPECT_EQ(GetKeyState(VK_CONTROL) & 0x8000, 0);
    {
        // The inner state replaces the outer one outright: Shift, down outside, reads as up here
        // instead of being merged in.
        const CKeyMessageState inner(false, true, true);
        EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
        EXPECT_NE(GetKeyState(VK_CONTROL) & 0x8000, 0);
        EXPECT_NE(GetKeyState(VK_MENU) & 0x8000, 0);
    }
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0) << "the outer message's state comes back";
    EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);
    EXPECT_EQ(GetKeyState(VK_TAB), 0);
}
