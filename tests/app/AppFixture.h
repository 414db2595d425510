#pragma once
// The program's application started as its entry point starts it, with its settings in a temporary folder,
// every message box recorded and every dialog worked by a script; at the end the main window goes and the
// application exits as at the end of a run.

#include "app/MainFrame.h"
#include "app/TableApp.h"

#include "framework/AppFixture.h"
#include "support/FileDialogRecorder.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class CDocument;

class TableAppTest : public testing::Test
{
protected:
    void TearDown() override;

    // The framework's start-up with these arguments, then InitInstance.
    BOOL Start(std::vector<std::string> arguments = {});
    CMainFrame* MainFrame() const;
    std::vector<CDocument*> Documents() const;
    // Lets the toolkit handle what is pending, then runs the main frame's idle update.
    void Idle();

    ConfigHome m_home;
    TempDir m_dir;
    MessageBoxRecorder m_boxes;
    FileDialogRecorder m_dialogs;
    std::unique_ptr<CTableApp> m_app = std::make_unique<CTableApp>();
};
