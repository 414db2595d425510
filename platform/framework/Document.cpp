#include "Document.h"

#include "View.h"
#include "WinApp.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument()
{
    // Views that outlive their document must not point back at it.
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title;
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
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : reinterpret_cast<POSITION>(std::uintptr_t{1});
}

CView* CDocument::GetNextView(POSITION& position) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(position) - 1;
    position = index + 1 < m_viewList.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_viewList[index];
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
