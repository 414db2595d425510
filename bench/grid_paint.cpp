// Shows a grid of 1,000,000 rows of 10 fields in a grid view's window (under Xvfb where there is no
// display) and measures the first complete paint after the fill, and key-downs of the kit's moves with
// their repaint. Prints one "NAME VALUE UNIT" line per figure.

#include "PaintWait.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/Document.h"
#include "platform/gridkit/GXGridView.h"
#include "platform/gridkit/GXGridWindow.h"
#include "platform/gridkit/GXKitState.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <sys/resource.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace {
constexpr ROWCOL kRows = 1000000;
constexpr ROWCOL kFields = 10;
constexpr int kKeyRepeats = 40;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double PeakRssMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The fill of a load: update lock set and undo recording off, a row header and ten fields a row.
void Fill(CGXGridView& view)
{
    view.GetParam()->EnableUndo(FALSE);
    view.LockUpdate(TRUE);
    view.SetRowCount(kRows + 1);
    view.SetColCount(kFields + 1);
    char text[32];
    for (ROWCOL row = 1; row <= kRows; ++row) {
        *std::to_chars(text, text + 31, row).ptr = '\0';
        view.SetValueRange(CGXRange(row, 0), text);
        for (ROWCOL col = 1; col <= kFields; ++col) {
            char* at = std::to_chars(text, text + 20, row * 7 + col).ptr;
            *at++ = col % 2 ? 'x' : ' ';
            *at = '\0';
            view.SetValueRange(CGXRange(row, col), text);
        }
    }
    view.SetFrozenRows(1, 0);
    view.LockUpdate(FALSE);
    view.GetParam()->EnableUndo(TRUE);
}

struct KeyTimes
{
    double handled; // the key-down handled: the kit's move, the window told what to repaint
    double painted; // until the grid window's repaint has been drawn
};

double Median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                     times.end());
    return times[times.size() / 2];
}

// Median times of a key-down as the grid window receives it, with the repaint it causes; the keys take
// turns, so that each one moves.
KeyTimes KeyDowns(CGXGridWindow& window, int& paints, std::initializer_list<int> keyCodes,
                  int modifiers = wxMOD_NONE)
{
    std::vector<double> handled, painted;
    for (int i = 0; i < kKeyRepeats; ++i) {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = keyCodes.begin()[static_cast<std::size_t>(i) % keyCodes.size()];
        event.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
        event.SetEventObject(window.GetGridWindow());
        paints = 0;
        const auto start = Clock::now();
        window.GetGridWindow()->GetEventHandler()->ProcessEvent(event);
        handled.push_back(Milliseconds(start));
        RunUntilPainted(paints);
        painted.push_back(Milliseconds(start));
    }
    return {Median(handled), Median(painted)};
}
} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 2;
    wxTheApp->CallOnInit();
    GXInit(1536, 0, 0);
    GXSetGridLineDefaults(1, PS_DOT, 1);
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "grid paint", wxPoint(0, 0), wxSize(1200, 800));
        CWnd parent;
        parent.Attach(frame);
        CDocument doc;
        CCreateContext context;
        context.m_pCurrentDoc = &doc;
        CGXGridParam param;
        auto* view = new CGXGridView;
        const wxSize size = frame->GetClientSize();
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, size.x, size.y}, &parent, 59648,
                     &context);
        view->SetParam(&param, FALSE);
        view->OnInitialUpdate();
        CGXGridWindow& window = *view->GetGridWnd();

        const auto fillStart = Clock::now();
        Fill(*view);
        const double fillMs = Milliseconds(fillStart);

        int paints = 0;
        window.GetGridWindow()->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();
        });
        const auto paintStart = Clock::now();
        frame->Show();
        view->Invalidate(TRUE);
        RunUntilPainted(paints);
        const double firstPaintMs = Milliseconds(paintStart);

        view->SetCurrentCell(2, 1);
        RunUntilPainted(paints);
        const KeyTimes right = KeyDowns(window, paints, {WXK_RIGHT, WXK_LEFT});
        const KeyTimes down = KeyDowns(window, paints, {WXK_DOWN});
        const KeyTimes pageDown = KeyDowns(window, paints, {WXK_PAGEDOWN});
        view->SetCurrentCell(kRows / 2, 5);
        const KeyTimes middle = KeyDowns(window, paints, {WXK_DOWN, WXK_UP});
        const KeyTimes corners = KeyDowns(window, paints, {WXK_END, WXK_HOME}, wxMOD_CONTROL);

        std::printf("rows %u rows\n", kRows + 1);
        std::printf("cells %zu cells\n", std::size_t{kRows} * (kFields + 1));
        std::printf("fill_time %.0f ms\n", fillMs);
        std::printf("first_paint %.1f ms\n", firstPaintMs);
        const auto print = [](const char* name, const KeyTimes& times) {
            std::printf("%s_handled %.2f ms\n", name, times.handled);
            std::printf("%s_until_painted %.2f ms\n", name, times.painted);
        };
        print("key_right", right);
        print("key_down", down);
        print("key_page_down", pageDown);
        print("key_down_mid_grid", middle);
        print("key_ctrl_end_or_home", corners);
        std::printf("peak_rss %.1f MB\n", PeakRssMegabytes());

        view->DestroyWindow();
        parent.Detach();
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    GXTerminate(nullptr);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
