#include "TableApp.h"

#include "AboutDlg.h"
#include "MainFrame.h"

#include "document/Doc.h"
#include "gridview/GridView.h"
#include "platform/framework/CommandLineInfo.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MultiDocTemplate.h"
#include "platform/gridkit/GXKitState.h"
#include "resources/Resource.h"

namespace {

constexpr UINT kGridKitVersion = 1536;
// Dotted grid lines, and header cells drawn without border lines
constexpr int kGridLineMode = 1;
constexpr UINT kGridLinePenStyle = PS_DOT;
constexpr BOOL kNoHeaderBorders = TRUE;

constexpr LPCTSTR kRegistryKey = "Brackenhale";
constexpr UINT kRecentFiles = 10;

constexpr DWORD kMainFrameStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
static_assert(kMainFrameStyle == 0x00CF8000);

} // namespace

BEGIN_MESSAGE_MAP(CTableApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

// The framework takes the application's name from string 57344.
CTableApp::CTableApp() : CWinApp(nullptr), m_pMainFrame(nullptr) {}

BOOL CTableApp::InitInstance()
{
    // The grid kit's state comes first: every grid view takes it when it is made.
    GXInit(kGridKitVersion, 0, 0);
    GXSetGridLineDefaults(kGridLineMode, kGridLinePenStyle, kNoHeaderBorders);

    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(kRecentFiles);

    AddDocTemplate(new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CDoc), RUNTIME_CLASS(CMDIChildWnd),
                                         RUNTIME_CLASS(CGridView)));

    m_pMainFrame = new CMainFrame;
    if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME, kMainFrameStyle, nullptr, nullptr))
        return FALSE;
    m_pMainWnd = m_pMainFrame;

    // Started without a file, the program opens no document.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FileNew)
        cmdInfo.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;

    m_pMainFrame->ShowWindow(m_nCmdShow);
    UpdateWindow(m_pMainFrame->m_hWnd);
    return TRUE;
}

int CTableApp::ExitInstance()
{
    GXTerminate(nullptr);
    return CWinApp::ExitInstance();
}

void CTableApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
