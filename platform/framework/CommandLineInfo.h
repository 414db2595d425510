#pragma once
// CCommandLineInfo: what the command line asks the application to do at start-up, filled one argument at a
// time by CWinApp::ParseCommandLine.

#include "Object.h"
#include "String.h"

class CCommandLineInfo : public CObject
{
public:
    // The class library's order of the requests.
    enum ShellCommand
    {
        FileNew = 0,
        FileOpen = 1,
        FilePrint = 2,
        FilePrintTo = 3,
        FileDDE = 4,
        AppUnregister = 5,
        FileNothing = -1,
    };

    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;

    // One argument: a switch name without its leading "/" or "-" when bFlag, else a plain argument
    // (the file name, or after /pt the printer, driver and port). bLast marks the final argument.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(LPCTSTR pszParam);
    void ParseParamNotFlag(LPCTSTR pszParam);
    void ParseLast(BOOL bLast);
};

// Whether an argument is one of the switches above, and its name without the leading "/" or "-" if so.
// Only a known name makes a switch, so that an absolute path such as "/home/u/a.tsv" stays a file name.
BOOL AfxIsCommandLineSwitch(LPCTSTR argument, CString& name);
