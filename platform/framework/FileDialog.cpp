/*
 * Runs the Open or Save As dialog, or a hook in its place. DoModal tries the one process-wide hook
 * first; without it, the OFN flags, filter and proposed path are translated for the toolkit, and
 * the chosen path replaces the proposed one in m_strFileName.
 */
#include "FileDialog.h"

#include "TextCodec.h"
#include "Wnd.h"

#include <filesystem>

#include <wx/app.h>
#include <wx/filedlg.h>

namespace {

FileDialogHook& Hook()
{
    static FileDialogHook hook;
    return hook;
}

// "Name|pattern|...||" as the toolkit takes it: without the closing bars.
wxString ToolkitFilter(const CString& filter)
{
    // "Text|*.txt||" becomes "Text|*.txt"; a filter of bars alone becomes empty.
    std::string_view text = filter.view();
    while (!text.empty() && text.back() == '|')
        text.remove_suffix(1);
    return AfxDecodeText(text);
}

} // namespace

FileDialogHook AfxSetFileDialogHook(FileDialogHook hook)
{
    FileDialogHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_dwFlags(dwFlags), m_strFilter(lpszFilter),
      m_strFileName(lpszFileName), m_pParentWnd(pParentWnd)
{
}

int CFileDialog::DoModal()
{
    if (Hook())
        return Hook()(*this);

    long style = m_bOpenFileDialog ? wxFD_OPEN : wxFD_SAVE;
    if (m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST))
        style |= wxFD_FILE_MUST_EXIST;
    if (!m_bOpenFileDialog && (m_dwFlags & OFN_OVERWRITEPROMPT))
        style |= wxFD_OVERWRITE_PROMPT;
    // "/a/b.txt" opens in folder "/a" with "b.txt" proposed; a bare name gives an empty folder.
    const std::filesystem::path proposed(m_strFileName.str());
    wxWindow* owner = m_pParentWnd && m_pParentWnd->GetSafeHwnd()
                          ? m_pParentWnd->GetSafeHwnd()
                          : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wxFileDialog dialog(
        owner, AfxDecodeText(m_strTitle.view()), wxString(proposed.parent_path().c_str(), *wxConvFileName),
        wxString(proposed.filename().c_str(), *wxConvFileName), ToolkitFilter(m_strFilter), style);
    // Cancelling leaves m_strFileName with the proposed name, so callers must check for IDOK
    // before using it.
    if (dialog.ShowModal() != wxID_OK)
        return IDCANCEL;
    m_strFileName = CString(std::string(dialog.GetPath().fn_str()));
    return IDOK;
}
