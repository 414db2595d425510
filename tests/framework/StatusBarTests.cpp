/*
 * Runs CStatusBar first as a bare object and then inside a wxFrame. The fixture gives the bar a
 * clock that moves only by hand and a hook that records paints, so a test decides when the paint
 * interval has passed and can count what was drawn. A text goes from SetPaneText into the bar's
 * own store, and from there to the wxStatusBar either at once or at the next idle pass.
 * GetPaneText reads the first place and Shown the second. The indicator strings must be registered
 * before SetIndicators, and the window must exist before Window or Shown is used.
 */
#include "platform/framework/StatusBar.h"
#include "platform/framework/StringTable.h"

#include "platform/framework/TextCodec.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// The position in this array is the pane index used throughout: 0 is the message pane, 1 to 3 are
// CAP, NUM and SCRL.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// SetIndicators refuses an ID that has no string, so this has to run before it.
void RegisterIndicatorStrings()
{
    AfxRegisterStrings({{ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}});
}

// A frame window for the bar, destroyed with the test.
class FrameFixture : public testing::Test
{
protected:
    FrameFixture()
    {
        RegisterIndicatorStrings();
        m_frame = new wxFrame(nullptr, wxID_ANY, "frame", wxDefaultPosition, wxSize(600, 300));
        m_frameWnd.Attach(m_frame);
        m_frame->Show();
        // Time stands still for the bar until a test adds to m_now.
        m_bar.SetClock([this] { return m_now; });
        // Each paint is kept with its pane index, so that PaintsOf can count one pane and ignore
        // the others.
        m_bar.SetPaintHook(
            [this](int nIndex, const CString& text) { m_painted.emplace_back(nIndex, text.str()); });
    }
    ~FrameFixture() override
    {
        // OutlivesItsWindow deletes the frame itself and leaves null here. Otherwise the frame
        // goes now, while m_frameWnd and m_bar still exist, because members are destroyed after
        // this body.
        if (m_frame)
            delete m_frame;
    }

    // Null until Create has succeeded, and null again once the window is gone.
    wxStatusBar* Window() const { return static_cast<wxStatusBar*>(m_bar.GetSafeHwnd()); }
    // Reads what the toolkit window holds, not what the bar stores. A text still waiting to be
    // painted shows as a difference between this and GetPaneText.
    std::string Shown(int nIndex) const { return AfxEncodeText(Window()->GetStatusText(nIndex)); }
    int PaintsOf(int nIndex) const
    {
        int paints = 0;
        for (const auto& [index, text] : m_painted)
            paints += index == nIndex;
        return paints;
    }
    void CreateBar()
    {
        ASSERT_TRUE(m_bar.Create(&m_frameWnd));
        ASSERT_TRUE(m_bar.SetIndicators(kIndicators, 4));
        // Drops whatever was painted during setup, so the counts start with the test's own texts.
        m_painted.clear();
    }

    wxFrame* m_frame = nullptr;
    CWnd m_frameWnd;
    CStatusBar m_bar;
    // Tests add 30 ms to this to get past the paint interval.
    std::chrono::steady_clock::time_point m_now{std::chrono::seconds(1000)};
    std::vector<std::pair<int, std::string>> m_painted;
};

using StatusBarWindow = FrameFixture;

} // namespace

TEST(StatusBar, KeepsTextsWithoutAWindow)
{
    RegisterIndicatorStrings();
    CStatusBar bar;
    std::vector<std::string> texts;
    // Only pane 0 is kept, so that texts given to the indicator panes cannot disturb the list
    // compared at the end.
    bar.SetTextHook([&](int nIndex, const CString& text) {
        if (nIndex == 0)
            texts.push_back(text.str());
    });
    EXPECT_TRUE(bar.SetPaneText(0, "Reading line 2/3"));
    EXPECT_EQ(bar.GetPaneText(0), "Reading line 2/3");
    EXPECT_FALSE(bar.SetPaneText(1, "x")); // only the message pane so far

    // The bar grows from one pane to four, and the indicator panes take their registered strings
    // as texts.
    ASSERT_TRUE(bar.SetIndicators(kIndicators, 4));
    EXPECT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetPaneText(1), "CAP");
    EXPECT_EQ(bar.GetPaneText(3), "SCRL");
    EXPECT_EQ(bar.GetItemID(2), ID_INDICATOR_NUM);
    EXPECT_TRUE(bar.SetPaneText(0, "Ready"));
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(texts, (std::vector<std::string>{"Reading line 2/3", "Ready"}));
}

TEST(StatusBar, RefusesIndicatorsWithoutTheirString)
{
    RegisterIndicatorStrings();
    CStatusBar bar;
    // The first two entries are fine and only the last has no string. The count stays at 1
    // afterwards, so a list is taken whole or not at all.
    const UINT missing[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, 59990};
    EXPECT_FALSE(bar.SetIndicators(missing, 3));
    EXPECT_EQ(bar.GetCount(), 1);
    EXPECT_FALSE(bar.SetIndicators(nullptr, 0));
}

TEST(StatusBar, NeedsAParentWindow)
{
    CStatusBar bar;
    // Nothing is attached to it, so it is refused as a parent just as null is.
    CWnd noWindow;
    EXPECT_FALSE(bar.Create(nullptr));
    EXPECT_FALSE(bar.Create(&noWindow));
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
}

TEST_F(StatusBarWindow, BecomesTheFramesStatusBarWithItsPanes)
{
    CreateBar();
    EXPECT_EQ(m_frame->GetStatusBar(), Window());
    EXPECT_EQ(m_bar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    ASSERT_EQ(Window()->GetFieldsCount(), 4);
    // To wxStatusBar a negative width is a share of the space left over, so the message pane takes
    // all that the fixed panes leave. Positive widths are pixels.
    EXPECT_EQ(Window()->GetStatusWidth(0), -1);
    EXPECT_EQ(Window()->GetStatusStyle(0), wxSB_FLAT);
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(Window()->GetStatusWidth(i), 0);
        EXPECT_EQ(Window()->GetStatusStyle(i), wxSB_SUNKEN);
    }
    EXPECT_GT(Window()->GetStatusWidth(3), Window()->GetStatusWidth(1)); // "SCRL" is wider than "CAP"
    EXPECT_EQ(Shown(1), "CAP");
}

TEST_F(StatusBarWindow, PaintsANewMessageAtOnce)
{
    CreateBar();
    // The clock does not move in this test. All three texts are painted within one interval
    // because they differ in more than their digits.
    EXPECT_TRUE(m_bar.SetPaneText(0, "Reading line 2/11"));
    EXPECT_EQ(Shown(0), "Reading line 2/11");
    EXPECT_TRUE(m_bar.SetPaneText(0, "Adjusting column sizes..."));
    EXPECT_EQ(Shown(0), "Adjusting column sizes...");
    EXPECT_TRUE(m_bar.SetPaneText(0, "Ready"));
    EXPECT_EQ(Shown(0), "Ready");
    EXPECT_EQ(PaintsOf(0), 3);
}

TEST_F(StatusBarWindow, PaintsProgressAtMostOncePerInterval)
{
    CreateBar();
    std::vector<std::string> texts;
    m_bar.SetTextHook([&](int nIndex, const CString& text) {
        if (nIndex == 0)
            texts.push_back(text.str());
    });
    // A thousand texts, 2 to 1001, at one and the same clock reading: the text hook hears each of
    // them, but only the first is painted.
    for (int line = 2; line <= 1001; ++line) {
        const std::string text = "Reading line " + std::to_string(line) + "/1001";
        m_bar.SetPaneText(0, text.c_str());
        EXPECT_EQ(m_bar.GetPaneText(0).str(), text); // readable back at once, painted or not
    }
    EXPECT_EQ(texts.size(), 1000u);
    EXPECT_EQ(PaintsOf(0), 1);
    EXPECT_EQ(Shown(0), "Reading line 2/1001");

    m_now += std::chrono::milliseconds(30);
    // The bar already stores this very text from the last turn of the loop, but has not painted
    // it. Setting it again must therefore still lead to a paint.
    m_bar.SetPaneText(0, "Reading line 1001/1001");
    EXPECT_EQ(PaintsOf(0), 2);
    EXPECT_EQ(Shown(0), "Reading line 1001/1001");
}

TEST_F(StatusBarWindow, OnlyTheSameMessageWithOtherNumbersWaitsForTheInterval)
{
    CreateBar();
    struct Case
    {
        const char* first;
        const char* next;
        // True where the two texts are equal once their digits are left out. "a1b" and "ab" both
        // leave "ab", so the second waits; "x1" and "1y" leave "x" and "y", so it does not.
        bool waits;
    } cases[] = {
        {"Reading line 9/11", "Reading line 10/11", true},
        {"Reading line 10/11", "Reading line 9/11", true},
        {"Reading line 9/11", "Reading line 9/11", true},
        {"7", "12", true},
        {"a1b", "ab", true},
        {"Reading line 9/11", "Reading lines 9/11", false},
        {"Reading line 9/11", "Reading line 9/11.", false},
        {"Reading line 9/11", "Reading line 9", false},
        {"ab", "abc", false},
        {"x1", "1y", false},
        {"Reading line 123456/1000001", "Reading line 123457/1000001", true},
        {"Reading line 99999/1000001", "Reading line 100000/1000001", true},
        {"Reading line 9/1000001", "Reading lime 9/1000001", false},
        {"Reading line 9/1000001", "Reading line 9/1000001 ", false},
        {"abcdefghijklmnop1", "abcdefghijklmnopq", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.next);
        // Lets the first text of each case be painted even if it resembles the last text of the
        // case before. The second follows at the same clock reading, so only its wording decides.
        m_now += std::chrono::milliseconds(30);
        m_bar.SetPaneText(0, c.first);
        m_bar.SetPaneText(0, c.next);
        EXPECT_EQ(Shown(0), c.waits ? c.first : c.next);
    }
}

TEST_F(StatusBarWindow, LastTextIsPaintedWhenIdle)
{
    CreateBar();
    m_bar.SetPaneText(0, "Reading line 2/4");
    m_bar.SetPaneText(0, "Reading line 3/4");
    m_bar.SetPaneText(0, "Reading line 4/4");
    EXPECT_EQ(Shown(0), "Reading line 2/4");
    // The clock has not moved, so the idle pass paints without waiting for the interval. It paints
    // the newest text only: "3/4" is never drawn, which makes two paints in all.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Shown(0), "Reading line 4/4");
    EXPECT_EQ(PaintsOf(0), 2);
}

TEST_F(StatusBarWindow, TextWithoutUpdateWaitsForIdle)
{
    CreateBar();
    // With FALSE the text is stored but not painted, even though it is a new message.
    m_bar.SetPaneText(0, "Later", FALSE);
    EXPECT_EQ(m_bar.GetPaneText(0), "Later");
    EXPECT_EQ(PaintsOf(0), 0);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Shown(0), "Later");
}

TEST_F(StatusBarWindow, LockKeyPanesFollowTheirKeysWhenIdle)
{
    CreateBar();
    wxTheApp->ProcessIdle();
    const std::pair<int, wxKeyCode> kPanes[] = {{1, WXK_CAPITAL}, {2, WXK_NUMLOCK}, {3, WXK_SCROLL}};
    // Indexed by pane, so slot 0 is only a filler.
    const char* kTexts[] = {"", "CAP", "NUM", "SCRL"};
    for (const auto& [index, key] : kPanes) {
        SCOPED_TRACE(index);
        // This asks for the real state of the keys, which differs from one machine to the next, so
        // the expected text is worked out here.
        const std::string expected = wxGetKeyState(key) ? kTexts[index] : "";
        EXPECT_EQ(m_bar.GetPaneText(index).str(), expected);
        EXPECT_EQ(Shown(index), expected);
    }
}

TEST_F(StatusBarWindow, LockKeyPanesShowTheirTextWhileTheKeyIsOn)
{
    CreateBar();
    // The keys' state is the X server's, shared with every test on the display: answer for it here.
    std::vector<UINT> keysOn{VK_NUMLOCK};
    // The lambda holds keysOn by reference, so the new value assigned below changes what the bar
    // is told at the next idle pass.
    m_bar.SetKeyState([&](UINT key) { return std::find(keysOn.begin(), keysOn.end(), key) != keysOn.end(); });
    wxTheApp->ProcessIdle();
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(Shown(2), "NUM");
    EXPECT_EQ(Shown(3), "");

    keysOn = {VK_CAPITAL, VK_SCROLL};
    wxTheApp->ProcessIdle();
    EXPECT_EQ(m_bar.GetPaneText(1), "CAP");
    EXPECT_EQ(Shown(1), "CAP");
    EXPECT_EQ(Shown(2), "");
    EXPECT_EQ(Shown(3), "SCRL");
}

TEST_F(StatusBarWindow, HiddenBarKeepsItsText)
{
    // WS_VISIBLE is left out, so the window is made but not shown.
    ASSERT_TRUE(m_bar.Create(&m_frameWnd, WS_CHILD | CBRS_BOTTOM));
    ASSERT_TRUE(m_bar.SetIndicators(kIndicators, 4));
    EXPECT_FALSE(Window()->IsShown());
    EXPECT_TRUE(m_bar.SetPaneText(0, "Reading line 2/2"));
    EXPECT_EQ(m_bar.GetPaneText(0), "Reading line 2/2");
}

TEST_F(StatusBarWindow, OutlivesItsWindow)
{
    CreateBar();
    m_bar.SetPaneText(0, "Ready");
    // The frame takes its status bar window along. The bar object has to notice this and carry on
    // as one without a window.
    delete m_frame;
    m_frame = nullptr;
    EXPECT_EQ(m_bar.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(m_bar.SetPaneText(0, "Reading line 2/2"));
    EXPECT_EQ(m_bar.GetPaneText(0), "Reading line 2/2");
}

TEST_F(StatusBarWindow, TakesItsWindowAlongWhenDestroyed)
{
    {
        // The inner scope ends the bar while its frame lives on, the reverse of the test above.
        CStatusBar bar;
        ASSERT_TRUE(bar.Create(&m_frameWnd));
        EXPECT_NE(m_frame->GetStatusBar(), nullptr);
    }
    EXPECT_EQ(m_frame->GetStatusBar(), nullptr);
    wxTheApp->ProcessIdle(); // no idle handler of the gone object is left to run
}
