// A program on the framework's own entry point, run by the tests: it reports on stdout what the entry
// point made it do, in order. PROBE_MODE picks the run: "fail" (InitInstance fails with a main window),
// "run" (the message loop runs; a command throws, then the main window closes).

#include "platform/framework/MessageBox.h"
#include "platform/framework/WinApp.h"
#include "platform/framework/Wnd.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <wx/event.h>
#include <wx/frame.h>

namespace {

constexpr int kThrowCommand = 1001;
constexpr int kCloseCommand = 1002;

void Report(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class CProbeApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        Report(std::string("name ") + m_pszAppName);
        std::string arguments;
        for (const CString& argument : GetArguments())
            arguments += "[" + argument.str() + "]";
        Report("arguments " + arguments);
        AfxSetMessageBoxHook([](const MessageBoxRequest& request) {
            Report("message " + request.text.str());
            return IDOK;
        });

        auto* frame = new wxFrame(nullptr, wxID_ANY, "probe");
        m_wndMain.Attach(frame);
        m_pMainWnd = &m_wndMain;
        frame->Bind(wxEVT_DESTROY, [frame](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame)
                Report("main window destroyed");
            event.Skip();
        });

        const char* mode = std::getenv("PROBE_MODE");
        if (mode && std::string(mode) == "fail")
            return FALSE;

        frame->Bind(
            wxEVT_MENU, [](wxCommandEvent&) { throw std::bad_alloc(); }, kThrowCommand);
        frame->Bind(
            wxEVT_MENU,
            [frame](wxCommandEvent&) {
                Report("closing");
                frame->Destroy();
            },
            kCloseCommand);
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, kThrowCommand));
        wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, kCloseCommand));
        return TRUE;
    }

    int Run() override
    {
        Report("run");
        return CWinApp::Run();
    }

    int ExitInstance() override
    {
        Report("exit");
        CWinApp::ExitInstance();
        return 7;
    }

private:
    CWnd m_wndMain;
};

CProbeApp theProbe;

} // namespace
