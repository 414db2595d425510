#pragma once
// CTableApp: the application. Its start-up initialises the grid kit, chooses where the settings are kept,
// registers the one document template, makes and loads the main frame and carries out the command line;
// its shutdown shuts the grid kit down.

#include "platform/framework/WinApp.h"

class CMainFrame;

class CTableApp : public CWinApp
{
public:
    CTableApp();

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* m_pMainFrame; // not owned: the frame goes with its window
};
