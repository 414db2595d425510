/*
 * Builds a small running application for each test and keeps one shared log of what happens in it.
 * SetUp empties the log and makes the application, its template and the main frame, in that order;
 * commands then travel to whichever test class handles them, and the handler adds its name and the
 * command number. Destructors and DeleteContents write to the same log, so tests can check the
 * order of destruction too. TearDown closes the documents before the main window and checks that
 * no view is left.
 */
#include "FrameFixture.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/FileException.h"
#include "platform/framework/MultiDocTemplate.h"
#include "platform/framework/StdioFile.h"
#include "platform/framework/TextCodec.h"
#include "resources/Resource.h"

#include <fstream>

#include <wx/app.h>
#include <wx/aui/auibook.h>

namespace {

// Adds one line to the log, the number in decimal: "view" with 0x9006 gives "view 36870".
void Record(const char* target, UINT nID)
{
    FrameTest::Calls().push_back(std::string(target) + " " + std::to_string(nID));
}

// The first entry makes pane 0, the one for messages; the other three are key indicators.
// SetIndicators is given the count 4 separately, so the two have to change together.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

// Document

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND_RANGE(ID_TEST_VIEW, ID_TEST_DOCUMENT, OnTest)
END_MESSAGE_MAP()

CTestDoc::~CTestDoc()
{
    FrameTest::Calls().push_back("document gone");
}

void CTestDoc::DeleteContents()
{
    FrameTest::Calls().push_back("contents emptied");
}

void CTestDoc::OnTest(UINT nID)
{
    Record("document", nID);
}

// Does not call the base class, so no "contents emptied" is logged from here.
BOOL CTestDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    try {
        CStdioFile file(lpszPathName, CFile::modeRead);
        CString line;
        // Reads to the end and drops the lines; only whether the file can be opened and read
        // matters.
        while (file.ReadString(line)) {
        }
        file.Close();
    } catch (CFileException* e) {
        // The exception came as a pointer that this handler now owns, so it is deleted after the
        // report.
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CTestDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // Noted before the attempt, so failed saves are in the list as well.
    saves.emplace_back(lpszPathName);
    if (failSaves) {
        // Append mode makes a missing file but keeps the bytes of an existing one.
        std::ofstream(lpszPathName, std::ios::app)
            .flush(); // made, as the real save makes it, then the disk fills
        // A local object that is reported and never thrown, so it needs no Delete. Returning here
        // also leaves the modified flag as it was.
        CFileException(CFileException::diskFull, -1, lpszPathName).ReportError();
        return FALSE;
    }
    try {
        CStdioFile file(lpszPathName, CFile::modeCreate | CFile::modeWrite);
        file.WriteString("saved\n");
        file.Close();
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

// View

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND_RANGE(ID_TEST_VIEW, ID_TEST_VIEW, OnTest)
    ON_COMMAND_RANGE(ID_FROZEN_ROWS_INCREASE, ID_FROZEN_COLS_DECREASE, OnTest)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateTestDisabled)
    ON_COMMAND(ID_TEST_DISABLED, OnTestDisabled)
END_MESSAGE_MAP()

CTestView::~CTestView()
{
    // Pairs with the increment in the constructor; TearDown expects the count to be back at zero.
    --alive;
    FrameTest::Calls().push_back("view gone");
}

void CTestView::OnInitialUpdate()
{
    ++initialUpdates;
    // Taken before the base class runs, so it tells whether the window was on screen when the call
    // came.
    shownAtInitialUpdate = m_hWnd->IsShownOnScreen();
    CView::OnInitialUpdate();
}

void CTestView::OnTest(UINT nID)
{
    Record("view", nID);
}

void CTestView::OnTestDisabled()
{
    Record("view", ID_TEST_DISABLED);
}

void CTestView::OnUpdateTestDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// Frames and application

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND_RANGE(ID_TEST_VIEW, ID_TEST_CHILD_FRAME, OnTest)
END_MESSAGE_MAP()

CTestChildFrame::~CTestChildFrame()
{
    FrameTest::Calls().push_back("child frame gone");
}

void CTestChildFrame::OnTest(UINT nID)
{
    Record("child", nID);
}

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_TEST_VIEW, ID_TEST_MAIN_FRAME, OnTest)
END_MESSAGE_MAP()

int CTestMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class goes first, and -1 from any step makes the creation of the window fail.
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    // Both the bar and the frame have to allow docking before the bar can be docked.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

void CTestMainFrame::OnTest(UINT nID)
{
    Record("main", nID);
}

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND_RANGE(ID_TEST_VIEW, ID_TEST_APP, OnTest)
END_MESSAGE_MAP()

void CTestApp::OnTest(UINT nID)
{
    Record("app", nID);
}

// Fixture

std::vector<std::string>& FrameTest::Calls()
{
    // One list for all tests in the process, which is why SetUp clears it.
    static std::vector<std::string> calls;
    return calls;
}

void FrameTest::SetUp()
{
    // The flag is static and would otherwise carry over from a test that set it.
    CTestDoc::failSaves = false;
    Calls().clear();
    m_app = std::make_unique<CTestApp>();
    StartWithSettings(*m_app);
    m_app->AddDocTemplate(new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTestDoc),
                                                RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView)));
    // No smart pointer holds the frame, since it is deleted along with its window.
    m_frame = new CTestMainFrame;
    ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    m_app->m_pMainWnd = m_frame;
    m_frame->ShowWindow(SW_SHOW);
    Idle();
}

void FrameTest::TearDown()
{
    // A test may have closed the main window itself, and then there is nothing left to close.
    if (m_app->m_pMainWnd) {
        m_app->CloseAllDocuments(FALSE);
        m_app->m_pMainWnd->DestroyWindow();
    }
    wxTheApp->ProcessIdle(); // the toolkit deletes the main window now, and the frame object with it
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    // The application goes only after its windows, and the views are counted last.
    m_app.reset();
    EXPECT_EQ(CTestView::alive, 0);
}

// Writes the file into the test's folder first, then opens it through the application; the result
// is null if no document of the test class came back.
CTestDoc* FrameTest::Open(const std::string& name, const std::string& bytes)
{
    const std::string path = m_dir / name;
    WriteBytes(path, bytes);
    return dynamic_cast<CTestDoc*>(m_app->OpenDocumentFile(path.c_str()));
}

// Goes through the command, as the menu does, and so returns whichever document is active
// afterwards.
CTestDoc* FrameTest::New()
{
    m_frame->OnCommand(ID_FILE_NEW);
    return ActiveDocument();
}

wxAuiNotebook* FrameTest::Notebook() const
{
    return m_frame->GetClientNotebook();
}

std::vector<std::string> FrameTest::PageTitles() const
{
    std::vector<std::string> titles;
    for (std::size_t i = 0; i < Notebook()->GetPageCount(); ++i)
        titles.push_back(AfxEncodeText(Notebook()->GetPageText(i)));
    return titles;
}

std::string FrameTest::MainTitle() const
{
    return AfxEncodeText(m_frame->m_hWnd->GetLabel());
}

std::vector<CDocument*> FrameTest::Documents() const
{
    std::vector<CDocument*> docs;
    // Only the first template is walked, which is enough because SetUp adds just one.
    POSITION templates = m_app->GetFirstDocTemplatePosition();
    CDocTemplate* docTemplate = m_app->GetNextDocTemplate(templates);
    // GetNextDoc moves the position on and leaves it null after the last document, which ends the
    // loop.
    for (POSITION position = docTemplate->GetFirstDocPosition(); position;)
        docs.push_back(docTemplate->GetNextDoc(position));
    return docs;
}

CTestDoc* FrameTest::ActiveDocument() const
{
    return dynamic_cast<CTestDoc*>(m_frame->GetActiveDocument());
}

void FrameTest::Idle()
{
    // Pending events go first so that the update sees the state they leave behind.
    wxTheApp->ProcessPendingEvents();
    m_frame->OnIdleUpdateCmdUI();
}
