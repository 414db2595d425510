// The main job, measured on generated tables in a real window: open a file into a document, show it in a
// grid view to the first complete paint, save it, insert a row, delete ten rows, and (in the last run) hold
// Tab down for a thousand key-downs, each to its real paint. Run with no argument it measures 10,000,
// 100,000 and 1,000,000 lines, each in a process of its own so that each size's peak memory is its own; with
// a line count it measures that one size.
// Prints `NAME VALUE UNIT` lines, then a one-line summary. Needs a display (scripts/bench uses Xvfb).

#include "BenchTable.h"
#include "PaintWait.h"
#include "app/AppStatusBar.h"
#include "document/Doc.h"
#include "gridview/GridView.h"
#include "platform/framework/CreateContext.h"
#include "platform/framework/KeyState.h"
#include "platform/framework/ProcessSetup.h"
#include "platform/gridkit/GXGridWindow.h"
#include "platform/gridkit/GXKitState.h"
#include "platform/gridkit/GXRange.h"
#include "resources/Resource.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Peak resident memory from the kernel's high-water mark, which can be reset: each phase has its own peak,
// and the job's peak is the largest of them (the table's generation before the job is not counted).
class PeakRss
{
public:
    // The peak since the last Reset.
    long PhaseMb() const
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmHWM:", 0) == 0)
                return std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
        }
        return 0;
    }
    // The job starts: what came before it does not count.
    void Start()
    {
        m_jobMb = 0;
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    void Reset()
    {
        m_jobMb = std::max(m_jobMb, PhaseMb());
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    long JobMb() const { return std::max(m_jobMb, PhaseMb()); }

private:
    long m_jobMb = 0;
};

PeakRss g_peak;

// The paint that the toolkit would do at its next idle time, done now.
void PaintNow(wxWindow* window)
{
    window->Update();
    wxTheApp->ProcessPendingEvents();
    window->Update();
}

constexpr int kTabs = 1000;
// GNOME's auto-repeat interval; X's own default is 40 ms.
constexpr auto kKeyRepeat = std::chrono::milliseconds(30);

struct Figures
{
    std::vector<double> open, read, show, save, insertRow, deleteRows, tab, tabWork;
    std::map<std::string, long> peakMb; // by phase, the largest of the runs
    void NotePeak(const std::string& phase) { peakMb[phase] = std::max(peakMb[phase], g_peak.PhaseMb()); }
};

// Tab held down: the key-downs come at the keyboard's auto-repeat pace, and each one's latency runs to the end
// of its real paint. The toolkit paints at the ticks of its frame clock (60 a second), so keys that came
// faster than that would each wait for the next tick; the work is the key's handling and the paint itself.
void PressTabs(CGridView* view, int& paints, const Clock::time_point& paintStart, Figures& figures)
{
    view->ClearSelection();
    view->SetCurrentCell(2, 1);
    PaintNow(view->GetSafeHwnd());
    double latency = 0;
    double work = 0;
    auto nextKey = Clock::now() + kKeyRepeat;
    for (int i = 0; i < kTabs; ++i) {
        while (Clock::now() < nextKey) {
            wxTheApp->Yield(true);
            wxMilliSleep(1);
        }
        nextKey += kKeyRepeat;
        CKeyMessageState keys(false, false, false);
        paints = 0;
        const auto key = Clock::now();
        view->ProcessKeys(view, WM_KEYDOWN, VK_TAB, 1, 0);
        work += Seconds(key);
        RunUntilPainted(paints);
        work += Seconds(paintStart);
        latency += Seconds(key);
    }
    figures.tab.push_back(latency / kTabs);
    figures.tabWork.push_back(work / kTabs);
}

void RunOnce(const std::string& path, const std::string& savePath, wxFrame* frame, CWnd& frameWnd,
             Figures& figures, bool pressTabs)
{
    auto doc = std::make_unique<CDoc>();
    g_peak.Reset();
    const auto start = Clock::now();
    doc->OnOpenDocument(path.c_str());
    figures.read.push_back(Seconds(start));

    const auto showStart = Clock::now();
    auto* view = new CGridView;
    CCreateContext context;
    context.m_pCurrentDoc = doc.get();
    const wxSize size = frame->GetClientSize();
    view->Create(nullptr, nullptr, 0, RECT{0, 0, size.GetWidth(), size.GetHeight()}, &frameWnd, 59648,
                 &context);
    view->GetSafeHwnd()->SetSize(size);
    // Update() does not wait for GTK, which draws at the ticks of its frame clock: the open ends with the
    // first real paint of the cells' window, and so does each Tab key below.
    int paints = 0;
    Clock::time_point paintStart;
    wxWindow* cells = static_cast<wxGrid*>(view->GetSafeHwnd())->GetGridWindow();
    cells->Bind(wxEVT_PAINT, [&paints, &paintStart](wxPaintEvent& event) {
        if (paints++ == 0)
            paintStart = Clock::now();
        event.Skip();
    });
    view->OnInitialUpdate();
    RunUntilPainted(paints);
    figures.show.push_back(Seconds(showStart));
    figures.open.push_back(Seconds(start));
    figures.NotePeak("open");

    auto timed = [&](const char* phase, std::vector<double>& into, const std::function<void()>& work) {
        g_peak.Reset();
        const auto at = Clock::now();
        work();
        PaintNow(view->GetSafeHwnd());
        into.push_back(Seconds(at));
        figures.NotePeak(phase);
    };
    timed("save", figures.save, [&] { doc->OnSaveDocument(savePath.c_str()); });
    timed("insert_row", figures.insertRow, [&] {
        view->SetCurrentCell(1, 1);
        view->OnCmdMsg(ID_EDIT_INSERT_ROW, CN_COMMAND, nullptr, nullptr);
    });
    timed("delete_rows", figures.deleteRows, [&] {
        view->SelectRange(CGXRange(1, 0, 10, 0));
        view->OnCmdMsg(ID_EDIT_DELETE_ROW, CN_COMMAND, nullptr, nullptr);
    });
    if (pressTabs)
        PressTabs(view, paints, paintStart, figures);

    delete view->GetSafeHwnd(); // the view goes with its window, before the document that owns the grid data
}

int MeasureOne(std::size_t lines, int runs)
{
    const auto dir = std::filesystem::temp_directory_path() / ("parvane-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "table.txt").string();
    const std::string savePath = (dir / "saved.txt").string();
    {
        const std::string bytes = MakeTable(lines, 10);
        WriteFile(path, bytes);
        std::printf("file_size.%zu %.1f MB\n", lines, static_cast<double>(bytes.size()) / 1e6);
    }

    g_peak.Start();
    GXInit(1536, 0, 0);
    GXSetGridLineDefaults(1, 2, 1);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Parvane benchmark", wxDefaultPosition, wxSize(1200, 800));
    CWnd frameWnd;
    frameWnd.Attach(frame);
    g_wndStatusBar.Create(&frameWnd);
    frame->Show();
    PaintNow(frame);

    Figures figures;
    for (int run = 0; run < runs; ++run)
        RunOnce(path, savePath, frame, frameWnd, figures, run == runs - 1); // Tab takes 30 s: once

    // wc -l on the same file, for scale
    std::vector<double> wc;
    for (int run = 0; run < 3; ++run) {
        const auto at = Clock::now();
        if (std::system(("wc -l " + path + " >/dev/null").c_str()) != 0)
            return 1;
        wc.push_back(Seconds(at));
    }

    std::printf("read.%zu %.3f s\n", lines, Median(figures.read));
    std::printf("show.%zu %.3f s\n", lines, Median(figures.show));
    std::printf("open.%zu %.3f s\n", lines, Median(figures.open));
    std::printf("save.%zu %.3f s\n", lines, Median(figures.save));
    std::printf("insert_row.%zu %.1f ms\n", lines, Median(figures.insertRow) * 1000);
    std::printf("delete_rows.%zu %.1f ms\n", lines, Median(figures.deleteRows) * 1000);
    std::printf("tab_key.%zu %.2f ms\n", lines, Median(figures.tab) * 1000);
    std::printf("tab_key_work.%zu %.2f ms\n", lines, Median(figures.tabWork) * 1000);
    std::printf("wc_l.%zu %.3f s\n", lines, Median(wc));
    for (const char* phase : {"open", "save", "insert_row", "delete_rows"})
        std::printf("peak_rss_%s.%zu %ld MB\n", phase, lines, figures.peakMb[phase]);
    long jobMb = g_peak.JobMb(); // the kernel's counts are read a page or so apart: the phases' figures too
    for (const auto& [phase, mb] : figures.peakMb)
        jobMb = std::max(jobMb, mb);
    std::printf("peak_rss.%zu %ld MB\n", lines, jobMb);
    std::fflush(stdout);

    frameWnd.Detach();
    g_wndStatusBar.DestroyWindow();
    delete frame;
    GXTerminate(nullptr);
    std::filesystem::remove_all(dir);
    return 0;
}

// The summary line: the figures of the largest size against their targets.
std::string SummaryOf(std::string summary, const char* figureLine)
{
    char name[64], unit[16];
    double value = 0;
    if (std::sscanf(figureLine, "%63[a-z_].1000000 %lf %15s", name, &value, unit) != 3)
        return summary;
    struct Target
    {
        const char* name;
        double limit;
    } targets[] = {{"open", 1.5},        {"save", 0.5},   {"insert_row", 200},
                   {"delete_rows", 200}, {"tab_key", 16}, {"tab_key_work", 16}};
    for (const auto& target : targets) {
        if (std::string(name) != target.name)
            continue;
        char part[128];
        std::snprintf(part, sizeof part, "%s%s %.3g %s (%s %g)",
                      summary.empty() ? "summary 1000000 lines: " : ", ", name, value, unit,
                      value < target.limit ? "under" : "OVER", target.limit);
        summary += part;
    }
    return summary;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        // Each size in a process of its own; its figures are passed on and the largest size's are summed up.
        int failed = 0;
        std::string summary;
        for (const char* lines : {"10000", "100000", "1000000"}) {
            FILE* child = ::popen((std::string(argv[0]) + " " + lines).c_str(), "r");
            if (!child)
                return 1;
            char line[256];
            while (std::fgets(line, sizeof line, child)) {
                std::fputs(line, stdout);
                summary = SummaryOf(summary, line);
            }
            failed |= ::pclose(child);
        }
        std::printf("%s\n", summary.c_str());
        return failed ? 1 : 0;
    }
    const std::size_t lines = std::strtoul(argv[1], nullptr, 10);
    const int runs = argc > 2 ? std::atoi(argv[2]) : (lines >= 1000000 ? 3 : 5);

    AfxPrepareProcess(); // as the program does
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 2;
    wxTheApp->CallOnInit();
    const int result = MeasureOne(lines, runs);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
