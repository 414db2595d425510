/*
 * Makes the document and frame of one document kind from runtime classes, and walks the open
 * documents to find, save or close them. The list itself is reached through the virtual
 * GetFirstDocPosition and GetNextDoc; AddDocument and RemoveDocument here maintain just the
 * document's pointer back to its template. A document is created first, then passed to
 * CreateNewFrame, and InitialUpdateFrame completes the frame.
 */
#include "DocTemplate.h"

#include "CreateContext.h"
#include "Document.h"
#include "FrameWnd.h"
#include "StringTable.h"
#include "View.h"

#include <filesystem>
#include <vector>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    m_strDocStrings.LoadString(m_nIDResource);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index));
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::FindOpenDocument(LPCTSTR lpszPathName) const
{
    if (!lpszPathName || !*lpszPathName)
        return nullptr;
    for (POSITION position = GetFirstDocPosition(); position;) {
        CDocument* doc = GetNextDoc(position);
        const CString& path = doc->GetPathName();
        if (path.IsEmpty())
            continue;
        std::error_code error;
        // Equal text matches even when the file no longer exists; equivalent also recognises the
        // same file through a link or a relative path. The error argument makes a failed lookup
        // count as no match instead of throwing.
        if (path == lpszPathName || std::filesystem::equivalent(path.str(), lpszPathName, error))
            return doc;
    }
    return nullptr;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        // An object of the wrong class fails the cast but still has to be freed; deleting null
        // does nothing.
        delete object;
        return nullptr;
    }
    // With a template set, CDocument closes itself when its last view goes, if m_bAutoDelete is
    // set.
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    // The context travels through LoadFrame, so that the view class and document are known while
    // the frame is being made.
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;

    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr; // the frame has gone with its window
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::ActivateDocumentFrame(CDocument* pDoc)
{
    // Just the first view's frame is activated, even when several frames show the document.
    POSITION position = pDoc->GetFirstViewPosition();
    if (!position)
        return;
    if (CFrameWnd* frame = pDoc->GetNextView(position)->GetParentFrame())
        frame->ActivateFrame();
}

BOOL CDocTemplate::SaveAllModified()
{
    // Documents saved before a refusal stay saved; the walk simply stops there.
    for (POSITION position = GetFirstDocPosition(); position;)
        if (!GetNextDoc(position)->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    // OnCloseDocument can delete the document, whose destructor calls RemoveDocument on this
    // template. Collecting the pointers first keeps the walk independent of changes to the list.
    std::vector<CDocument*> docs;
    for (POSITION position = GetFirstDocPosition(); position;)
        docs.push_back(GetNextDoc(position));
    for (CDocument* doc : docs)
        doc->OnCloseDocument();
}
