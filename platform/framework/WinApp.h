#pragma once
// CWinApp: the program's one application object. Its constructor registers it, so that the framework's
// entry point finds it without naming the program's class; the entry point then runs InitInstance, the
// message loop and ExitInstance. It also keeps the profile settings, the recent-file list and the
// command line.

#include "CmdTarget.h"
#include "RecentFileList.h"
#include "String.h"

#include <filesystem>
#include <memory>
#include <vector>

class CCmdUI;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)

public:
    // With a null name the start-up takes the name from string 57344 (AFX_IDS_APP_TITLE). Only one
    // application object may exist at a time.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // TRUE to run the message loop, FALSE to end the program (after ExitInstance).
    virtual BOOL InitInstance();
    // Runs the message loop until it ends; returns its result.
    virtual int Run();
    // Stores the standard profile settings (unless this run unregistered the application) and returns the
    // program's exit code.
    virtual int ExitInstance();

    // Takes the template over; its documents are the ones the program opens and makes.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& rPos) const;

    // Opens a document for the file, by its full path (a file open already has its window activated);
    // null when it cannot be opened. The document template makes it; without one no file can be opened.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    // File > New: a new document of the document template; without one there is nothing to make.
    virtual void OnFileNew();
    // File > Open: the file chosen in the Open dialog.
    virtual void OnFileOpen();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    // The Open (bOpenFileDialog) or Save As dialog, titled with string nIDSTitle, with the one filter "All
    // Files (*.*)". fileName: the name proposed, then the full path chosen. FALSE when it was cancelled.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog);
    // Asks about every changed document; FALSE when one must stay open (Cancel, or a failed save).
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Profile settings go to $XDG_CONFIG_HOME/<key>/<application name>.ini from now on.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    // The recent-file list with room for nMaxMRU files (at most 16), read from the profile, and the
    // print-preview page count.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);

    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    // A null value removes the entry; a null entry removes the section.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // The INI file the profile functions use; empty before the application has a name.
    std::filesystem::path GetProfilePath() const;

    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // Carries the request out; FALSE when it failed or, by its nature, ends the program.
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // Deletes the profile file and then the key's folder when it is empty; from then on ExitInstance
    // stores nothing. FALSE when the file could not be deleted.
    virtual BOOL Unregister();

    // The arguments after the program name, as the start-up recorded them.
    const std::vector<CString>& GetArguments() const { return m_arguments; }

    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    CWnd* m_pMainWnd = nullptr; // not owned: the main frame deletes itself with its window
    int m_nCmdShow;             // the show state of the main window (SW_*)
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    int m_nNumPreviewPages = 0; // read and written back, used by nothing

protected:
    void SaveStdProfileSettings();

    // Message map handlers
    void OnAppExit();
    void OnOpenRecentFile(UINT nID);
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AfxWinInit(int argc, char** argv);

    CString m_strAppName;
    CString m_strRegistryKey;
    std::vector<CString> m_arguments;
    std::vector<std::unique_ptr<CDocTemplate>> m_templateList;
    bool m_bUnregistered = false;
};

// The application object, or null when none exists.
CWinApp* AfxGetApp();

// The framework's start-up of the application object: records the arguments and the show state, and takes
// the application name from string 57344 (or the program's file name) when none was given. FALSE when no
// application object exists.
BOOL AfxWinInit(int argc, char** argv);

// The framework's program entry: starts the toolkit, runs InitInstance, the message loop and
// ExitInstance, and returns ExitInstance's result as the program's exit code.
int AfxWinMain(int argc, char** argv);
