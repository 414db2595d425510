#pragma once
// CFileDialog: the Open and Save As dialogs, owned by the main window. Tests replace the dialog with a
// hook that chooses the file, as they do the message box.

#include "String.h"

#include <functional>

class CWnd;

// Flags of the dialogs
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

class CFileDialog
{
public:
    // lpszFileName: the name proposed; lpszFilter: pairs of a name and its pattern, each ended by "|", the
    // list ended by another "|".
    CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszFileName, DWORD dwFlags, LPCTSTR lpszFilter,
                CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK with the chosen file, or IDCANCEL.
    int DoModal();
    CString GetPathName() const { return m_strFileName; }

    BOOL m_bOpenFileDialog;
    DWORD m_dwFlags;
    CString m_strTitle;
    CString m_strFilter;
    CString m_strFileName; // the name proposed; after IDOK, the full path chosen

private:
    CWnd* m_pParentWnd;
};

// Replaces every file dialog with the hook, which answers IDOK (after setting m_strFileName) or IDCANCEL.
// An empty hook restores the dialogs; returns the hook set before.
using FileDialogHook = std::function<int(CFileDialog&)>;
FileDialogHook AfxSetFileDialogHook(FileDialogHook hook);
