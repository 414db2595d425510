/*
 * Runs the application through one life for a test. Start hands the arguments to the framework and
 * then calls InitInstance, after which the helpers look up the main frame and the open documents
 * through m_app. TearDown closes the documents, destroys the window, lets it go and exits, in that
 * order. It leaves m_app empty, so a test that starts again must make a new application first.
 */
#include "AppFixture.h"

#include "platform/framework/DocTemplate.h"

#include <wx/app.h>

void TableAppTest::TearDown()
{
    // There is no main window after a start that failed early or an exit that has already run.
    if (CWnd* main = m_app->m_pMainWnd) {
        m_app->CloseAllDocuments(FALSE);
        main->DestroyWindow();
    }
    wxTheApp->ProcessIdle(); // the main window, and the frame object with it
    m_app->ExitInstance();
    m_app.reset();
}

BOOL TableAppTest::Start(std::vector<std::string> arguments)
{
    StartApp(std::move(arguments));
    return m_app->InitInstance();
}

CMainFrame* TableAppTest::MainFrame() const
{
    return dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
}

std::vector<CDocument*> TableAppTest::Documents() const
{
    std::vector<CDocument*> docs;
    // GetNextDocTemplate moves the position on and makes it null after the last template, which
    // ends the loop.
    for (POSITION templates = m_app->GetFirstDocTemplatePosition(); templates;) {
        CDocTemplate* docTemplate = m_app->GetNextDocTemplate(templates);
        for (POSITION position = docTemplate->GetFirstDocPosition(); position;)
            docs.push_back(docTemplate->GetNextDoc(position));
    }
    return docs;
}

void TableAppTest::Idle()
{
    // Pending events go first, so that the update shows the state they leave behind.
    wxTheApp->ProcessPendingEvents();
    if (CMainFrame* frame = MainFrame())
        frame->OnIdleUpdateCmdUI();
}
