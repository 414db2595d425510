/*
 * Runs the application's life around a single global object: start-up, documents, settings and
 * command line. The object must exist before AfxWinInit, which stores the arguments and settles
 * the application name. That name and the optional registry key decide the path of the settings
 * file, which the profile functions work out again on each call. Opening goes through the first
 * document template, whether it starts from the menu, the command line or the recent files.
 * Leaving saves the standard settings unless the program has been unregistered.
 */
#include "WinApp.h"

#include "CmdUI.h"
#include "CommandLineInfo.h"
#include "DocTemplate.h"
#include "File.h"
#include "FileDialog.h"
#include "FrameworkIds.h"
#include "MessageBox.h"
#include "ProfileStore.h"
#include "VectorPosition.h"
#include "Wnd.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <stdexcept>
#include <unistd.h>

#include <wx/app.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace {

constexpr LPCTSTR kRecentFileSection = "Recent File List";
constexpr LPCTSTR kRecentFileEntry = "File%d";
constexpr LPCTSTR kSettingsSection = "Settings";
constexpr LPCTSTR kPreviewPagesEntry = "PreviewPages";
// Both ends count, hence the plus one. The limit keeps each recent file within the command range
// that the message map handles.
constexpr UINT kMaxRecentFiles = ID_FILE_MRU_FILE16 - ID_FILE_MRU_FILE1 + 1;

// Constant-initialised, so it is null before any static constructor of the program runs.
constinit CWinApp* g_pApp = nullptr;

std::filesystem::path ConfigHome()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return config;
    // The home directory comes from HOME, then from the user's account entry, and is the root
    // directory if neither gives one.
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : "/";
    }
    return std::filesystem::path(home) / ".config";
}

} // namespace

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_nCmdShow(SW_SHOWNORMAL)
{
    if (g_pApp)
        throw std::logic_error("a second application object");
    g_pApp = this;
    // The pointer refers to the object's own copy, so the caller's text need not last. Without a
    // name it stays unset and AfxWinInit fills it in.
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
}

CWinApp::~CWinApp()
{
    // The templates first: the documents they delete still find the application.
    m_templateList.clear();
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL AfxWinInit(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    app->m_arguments.clear();
    // Element 0 is the program itself and is left out, so m_arguments holds only what the user
    // passed.
    for (int i = 1; i < argc; ++i)
        app->m_arguments.emplace_back(argv[i]);
    app->m_nCmdShow = SW_SHOWNORMAL;
    if (!app->m_pszAppName) {
        // The title string comes first, then the program's file name: "/usr/bin/tool" gives
        // "tool". A name given to the constructor is kept.
        if (!app->m_strAppName.LoadString(AFX_IDS_APP_TITLE) && argc > 0)
            app->m_strAppName = CString(std::filesystem::path(argv[0]).filename().string());
        app->m_pszAppName = app->m_strAppName;
    }
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    // The base loop, not OnRun() itself: the entry point's OnRun() is what calls Run().
    return wxTheApp ? wxTheApp->wxApp::OnRun() : -1;
}

int CWinApp::ExitInstance()
{
    // Saving after an unregister would write settings back to the file that was just removed.
    if (!m_bUnregistered)
        SaveStdProfileSettings();
    return 0;
}

// Documents

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    // The list takes ownership, so the caller must not delete the template or add it twice.
    m_templateList.emplace_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return AfxFirstPosition(m_templateList);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& rPos) const
{
    return AfxNextAt(m_templateList, rPos).get();
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templateList.empty() || !lpszFileName || !*lpszFileName)
        return nullptr;
    // The path is made full before the template sees it, so a relative name from the command line
    // is resolved here.
    return m_templateList.front()->OpenDocumentFile(AfxFullPath(lpszFileName));
}

void CWinApp::OnFileNew()
{
    // With one template there is nothing to choose.
    if (!m_templateList.empty())
        m_templateList.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString fileName;
    if (DoPromptFileName(fileName, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE))
        OpenDocumentFile(fileName);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog)
{
    // The document string names no file extension, so "All Files (*.*)" is the one filter. Its pattern is
    // "*": on Linux "*.*" would hide the names without a dot.
    CString filter;
    filter.LoadString(AFX_IDS_ALLFILTER);
    filter += "|*||";
    // Only a save dialog asks before overwriting; the caller need not pass that flag.
    const DWORD flags = bOpenFileDialog ? lFlags : lFlags | OFN_OVERWRITEPROMPT;
    CFileDialog dialog(bOpenFileDialog, fileName, flags, filter, m_pMainWnd);
    dialog.m_strTitle.LoadString(nIDSTitle);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

// Stops at the first template that refuses, so the later ones are not asked and the caller can
// give up closing.
BOOL CWinApp::SaveAllModified()
{
    for (const auto& docTemplate : m_templateList)
        if (!docTemplate->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (const auto& docTemplate : m_templateList)
        docTemplate->CloseAllDocuments(bEndSession);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

// Profile

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
}

// With the key "Key" and the name "App" this gives Key/App.ini under the configuration folder, and
// without a key App.ini directly in it. An empty path means there is no name yet; callers then
// return their default, or FALSE when writing.
std::filesystem::path CWinApp::GetProfilePath() const
{
    if (!m_pszAppName || !*m_pszAppName)
        return {};
    std::filesystem::path folder = ConfigHome();
    if (m_pszRegistryKey && *m_pszRegistryKey)
        folder /= m_pszRegistryKey;
    return folder / (std::string(m_pszAppName) + ".ini");
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const std::filesystem::path path = GetProfilePath();
    if (path.empty())
        return CString(lpszDefault);
    // A store is made for each call, so a changed name or key takes effect with the next read or
    // write.
    return CProfileStore(path).GetString(lpszSection, lpszEntry, lpszDefault);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    const std::filesystem::path path = GetProfilePath();
    if (path.empty())
        return static_cast<UINT>(nDefault);
    // A negative number comes back as a large unsigned one; casting to int, as
    // LoadStdProfileSettings does, restores it.
    return static_cast<UINT>(CProfileStore(path).GetInt(lpszSection, lpszEntry, nDefault));
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    const std::filesystem::path path = GetProfilePath();
    return path.empty() ? FALSE : CProfileStore(path).WriteString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    const std::filesystem::path path = GetProfilePath();
    return path.empty() ? FALSE : CProfileStore(path).WriteInt(lpszSection, lpszEntry, nValue);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    nMaxMRU = std::min(nMaxMRU, kMaxRecentFiles);
    // A maximum of 0 makes no list, which is why each use of m_pRecentFileList checks for null.
    // The settings path must be final before this point, because the list is read at once.
    if (nMaxMRU > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(0, kRecentFileSection, kRecentFileEntry,
                                                              static_cast<int>(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = static_cast<int>(GetProfileInt(kSettingsSection, kPreviewPagesEntry, 0));
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, kPreviewPagesEntry, m_nNumPreviewPages);
}

BOOL CWinApp::Unregister()
{
    // Set before the file is touched, so ExitInstance skips saving even when the deletion fails.
    m_bUnregistered = true;
    const std::filesystem::path path = GetProfilePath();
    if (path.empty())
        return TRUE;
    // The folder may go only when a registry key gave the program one below the configuration
    // folder; otherwise the file lies in the folder shared with other programs.
    return CProfileStore(path).Delete(/*removeEmptyFolder=*/m_pszRegistryKey && *m_pszRegistryKey);
}

// Command line

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // Switches are passed on by name and other arguments as they stand, in order. Of two
    // arguments, the first gets bLast FALSE and the second TRUE. With none, rCmdInfo keeps the
    // values it came with.
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const BOOL bLast = i + 1 == m_arguments.size();
        CString name;
        if (AfxIsCommandLineSwitch(m_arguments[i], name))
            rCmdInfo.ParseParam(name, TRUE, bLast);
        else
            rCmdInfo.ParseParam(m_arguments[i], FALSE, bLast);
    }
}

// TRUE means start-up can go on, FALSE that the program should end: the file did not open, or the
// request was complete in itself. A new document counts as success without a look at the result.
BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return TRUE;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) ? TRUE : FALSE;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        // Nothing handles the direct-print command, so nothing is printed; the request ends the program.
        if (OpenDocumentFile(rCmdInfo.m_strFileName) && m_pMainWnd)
            m_pMainWnd->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, nullptr);
        return FALSE;
    case CCommandLineInfo::FileDDE:
        // Nothing is opened here; the main window is just to start hidden.
        m_nCmdShow = SW_HIDE;
        return TRUE;
    case CCommandLineInfo::AppUnregister:
        // The confirmation only when it is true: a file that stayed has not been deleted.
        if (Unregister() && !rCmdInfo.m_bRunEmbedded)
            AfxMessageBox(AFX_IDP_UNREG_DONE);
        return FALSE;
    }
    return FALSE;
}

// Commands

void CWinApp::OnAppExit()
{
    // Closing asks the frame, which asks about each changed document; the loop ends with the frame.
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->GetSafeHwnd()->Close();
    else if (wxTheApp)
        wxTheApp->ExitMainLoop();
}

void CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return;
    // The first recent-file command gives index 0 and the third gives 2. A number below the range
    // wraps in the unsigned subtraction and turns negative in the cast, so the next check catches
    // it.
    const int nIndex = static_cast<int>(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetCount())
        return;
    // A copy: opening the file adds it to the list again, which moves the entries.
    const CString path = (*m_pRecentFileList)[nIndex];
    if (OpenDocumentFile(path))
        return;
    // The file did not open, so its entry goes. It is looked up by path because the attempt may
    // have moved the entries, and the search ends at the removal, which shifts those after it.
    for (int i = 0; i < m_pRecentFileList->GetCount(); ++i) {
        if ((*m_pRecentFileList)[i] == path) {
            m_pRecentFileList->Remove(i);
            break;
        }
    }
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    // The message map sends only the first recent-file command here, so this one call has to serve
    // the whole list.
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}
