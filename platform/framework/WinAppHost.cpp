// The toolkit's application around the program's application object: wx starts, the object's
// InitInstance runs, then wx's message loop, then ExitInstance, whose result is the exit code.

#include "Exception.h"
#include "ProcessSetup.h"
#include "WinApp.h"
#include "Wnd.h"

#include "TextCodec.h"

#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

namespace {

std::optional<int> g_exitCode;

class CWinAppHost final : public wxApp
{
public:
    explicit CWinAppHost(std::vector<std::string> arguments) : m_arguments(std::move(arguments)) {}

    // wxApp::OnInit would parse the command line with wx's own rules and refuse the switches.
    bool OnInit() override
    {
        CWinApp* app = AfxGetApp();
        if (!app)
            return false;
        std::vector<char*> arguments = Arguments();
        AfxWinInit(static_cast<int>(arguments.size()), arguments.data());
        if (app->InitInstance())
            return true;
        if (app->m_pMainWnd && app->m_pMainWnd->DestroyWindow()) {
            // A top-level window is only deleted later; its children (views) must be gone before
            // ExitInstance shuts down what they use.
            DeletePendingObjects();
        }
        g_exitCode = app->ExitInstance();
        return false; // wx then ends without running OnExit
    }

    int OnRun() override { return AfxGetApp()->Run(); }

    int OnExit() override
    {
        g_exitCode = AfxGetApp()->ExitInstance();
        return wxApp::OnExit();
    }

    // Every event handler runs through here: an exception that reaches the framework's dispatch is
    // reported and the program goes on with its next event.
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor, wxEvent& event) const override
    {
        try {
            wxApp::CallEventHandler(handler, functor, event);
        } catch (...) {
            if (!AfxReportCurrentException())
                throw;
        }
    }

private:
    // The bytes as given, unless the toolkit took some of the arguments as its own options: then what it
    // left, which it holds only as text.
    std::vector<char*> Arguments()
    {
        if (static_cast<std::size_t>(argc) != m_arguments.size()) {
            m_arguments.clear();
            for (int i = 0; i < argc; ++i)
                m_arguments.push_back(AfxEncodeText(argv[i]));
        }
        std::vector<char*> pointers;
        for (std::string& argument : m_arguments)
            pointers.push_back(argument.data());
        return pointers;
    }

    std::vector<std::string> m_arguments;
};

} // namespace

int AfxWinMain(int argc, char** argv)
{
    AfxPrepareProcess();
    std::vector<std::string> arguments(argv, argv + argc);
    wxApp::SetInstance(new CWinAppHost(std::move(arguments))); // wx owns it and deletes it at cleanup
    const int toolkitResult = wxEntry(argc, argv);
    return g_exitCode.value_or(toolkitResult);
}
