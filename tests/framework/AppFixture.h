#pragma once
// An application object started as the framework starts it, with its settings in a temporary folder.

#include "platform/framework/WinApp.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

// Runs the framework's start-up of the current application object with these arguments.
inline void StartApp(std::vector<std::string> arguments = {})
{
    arguments.insert(arguments.begin(), "parvane");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    AfxWinInit(static_cast<int>(argv.size()), argv.data());
}

// The program's start-up as far as its settings go: the key, then the recent files and standard settings.
inline void StartWithSettings(CWinApp& app)
{
    StartApp();
    app.SetRegistryKey("Brackenhale");
    app.LoadStdProfileSettings(10);
}

// XDG_CONFIG_HOME pointed at a fresh folder for as long as the object lives.
class ConfigHome
{
public:
    ConfigHome() : m_env("XDG_CONFIG_HOME", m_dir.path().c_str()) {}

    const TempDir& dir() const { return m_dir; }
    std::string ini() const { return m_dir / "Brackenhale/Parvane.ini"; }
    std::string folder() const { return m_dir / "Brackenhale"; }

private:
    TempDir m_dir;
    ScopedEnv m_env;
};
