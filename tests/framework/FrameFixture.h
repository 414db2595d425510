#pragma once
// A running application as the framework has it: an application object with settings in a temporary
// folder, one multiple-document template of test classes on resource 128, and a main frame with a
// toolbar and a status bar, made and shown as a program makes them. Every message box is recorded and
// every file dialog answered (cancelled unless a test says otherwise), so nothing waits on a person.

#include "platform/framework/DocTemplate.h"
#include "platform/framework/Document.h"
#include "platform/framework/MDIChildWnd.h"
#include "platform/framework/MDIFrameWnd.h"
#include "platform/framework/StatusBar.h"
#include "platform/framework/ToolBar.h"
#include "platform/framework/View.h"
#include "platform/framework/WinApp.h"

#include "AppFixture.h"
#include "support/FileDialogRecorder.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class wxAuiNotebook;

// Commands that each target of the route handles (recorded in FrameTest::Calls(), with the test classes'
// destruction and the document's DeleteContents).
constexpr UINT ID_TEST_VIEW = 0x9001;     // the view, the document, the child frame, the main frame, the app
constexpr UINT ID_TEST_DOCUMENT = 0x9002; // the document, the child frame, the main frame, the app
constexpr UINT ID_TEST_CHILD_FRAME = 0x9003; // the child frame, the main frame, the app
constexpr UINT ID_TEST_MAIN_FRAME = 0x9004;  // the main frame, the app
constexpr UINT ID_TEST_APP = 0x9005;         // the app
constexpr UINT ID_TEST_DISABLED = 0x9006;    // the view has it, with an update handler that disables it

// Reads the file at open (a missing one fails with the framework's message) and writes "saved" at save,
// or, while failSaves is set, makes the file and fails as a full disk would.
class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)

public:
    ~CTestDoc() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override;

    static inline bool failSaves = false;
    std::vector<std::string> saves; // the paths it was saved under

protected:
    void OnTest(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView
{
    DECLARE_DYNCREATE(CTestView)

public:
    CTestView() { ++alive; }
    ~CTestView() override;
    void OnInitialUpdate() override;

    static inline int alive = 0;
    int initialUpdates = 0;
    bool shownAtInitialUpdate = false;

protected:
    // Also the grid's row and frozen-cell commands, as the program's grid view has them.
    void OnTest(UINT nID);
    void OnTestDisabled();
    void OnUpdateTestDisabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CTestChildFrame)

public:
    ~CTestChildFrame() override;

protected:
    void OnTest(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CTestMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CTestMainFrame)

public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnTest(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp
{
protected:
    void OnTest(UINT nID);
    DECLARE_MESSAGE_MAP()
};

class FrameTest : public testing::Test
{
public:
    // The route's calls so far, "view 36865" and so on, in order.
    static std::vector<std::string>& Calls();

protected:
    void SetUp() override;
    void TearDown() override;

    CTestDoc* Open(const std::string& name, const std::string& bytes = "a\tb\n");
    CTestDoc* New();
    wxAuiNotebook* Notebook() const;
    // The document windows' titles, in page order.
    std::vector<std::string> PageTitles() const;
    std::string MainTitle() const;
    std::vector<CDocument*> Documents() const;
    CTestDoc* ActiveDocument() const;
    // Lets the toolkit handle what is pending, then runs the frame's idle update.
    void Idle();

    ConfigHome m_home;
    TempDir m_dir;
    MessageBoxRecorder m_boxes;
    FileDialogRecorder m_dialogs;
    std::unique_ptr<CTestApp> m_app;
    CTestMainFrame* m_frame = nullptr;
};
