#include "Document.h"

#include <malloc.h>

#include "DocTemplate.h"
#include "FileDialog.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "MessageBox.h"
#include "StringTable.h"
#include "VectorPosition.h"
#include "View.h"
#include "WinApp.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // Views that outlive their document must not point back at it.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
    // The contents of the derived document are gone by now. A large one leaves large holes in the heap,
    // which the system gets back here rather than the next document growing the heap around them.
    ::malloc_trim(0);
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts()
{
    for (CView* view : std::vector<CView*>(m_viewList))
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(LPCTSTR pathName, BOOL bAddToMRU)
{
    m_strPathName = pathName;
    CString name(pathName);
    const int slash = [&] {
        int last = -1;
        for (int at = name.Find('/'); at >= 0; at = name.Find('/', at + 1))
            last = at;
        return last;
    }();
    SetTitle(name.Mid(slash + 1));
    if (CWinApp* app = AfxGetApp(); app && bAddToMRU)
        app->AddToRecentFileList(pathName);
}

void CDocument::AddView(CView* view)
{
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    std::erase(m_viewList, view);
    view->m_pDocument = nullptr;
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // Only a document that a template made belongs to the framework, which closes it with its last view.
    if (m_viewList.empty() && m_bAutoDelete && m_pDocTemplate)
        OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const
{
    return AfxFirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& position) const
{
    return AfxNextAt(m_viewList, position);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* view : m_viewList)
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR)
{
    // Documents here read their files themselves; the base has no archive to read.
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying the last view must not close the document a second time.
    const BOOL bAutoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame();
            frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    for (CFrameWnd* frame : frames)
        frame->DestroyWindow();
    m_bAutoDelete = bAutoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    for (CView* view : m_viewList)
        if (view->GetParentFrame() != pFrame)
            return TRUE; // another frame still shows the document
    return SaveModified();
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, m_strTitle);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::DoFileSave()
{
    // A file that cannot be written any more is saved under a name the user chooses.
    if (m_strPathName.IsEmpty() || ::access(m_strPathName, W_OK) != 0)
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString newName = lpszPathName;
    const bool chosenNow = newName.IsEmpty();
    if (chosenNow) {
        newName = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        CWinApp* app = AfxGetApp();
        if (!app ||
            !app->DoPromptFileName(newName, AFX_IDS_SAVEFILE, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE))
            return FALSE;
    }
    // Anything in the name's place, even what cannot be looked at, counts as there before.
    std::error_code error;
    const bool existedBefore =
        std::filesystem::symlink_status(newName.str(), error).type() != std::filesystem::file_type::not_found;
    if (!OnSaveDocument(newName)) {
        // A file the failed save made under the new name goes again; one that was there before stays.
        if (chosenNow && !existedBefore)
            std::filesystem::remove(newName.str(), error);
        return FALSE;
    }
    if (bReplace)
        SetPathName(newName);
    return TRUE;
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::OnFileSaveAs()
{
    DoSave(nullptr);
}
