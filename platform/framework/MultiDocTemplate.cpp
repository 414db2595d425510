/*
 * Keeps the documents open under one template and builds a document with its frame window on
 * request. OpenDocumentFile first looks for a document already open on the path; failing that it
 * creates document and frame, lets the document load or initialise itself, and only then runs the
 * initial update. The list owns what it holds: documents still in it when the template goes are
 * deleted.
 */
#include "MultiDocTemplate.h"

#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "VectorPosition.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    // Their windows are gone by now (the main window closes them first); only the objects remain.
    for (CDocument* doc : std::vector<CDocument*>(std::move(m_docList))) {
        // The list was moved out first, so a change to m_docList during a deletion cannot upset
        // this loop; the cleared pointer leaves the document no template to call back.
        doc->m_pDocTemplate = nullptr;
        delete doc;
    }
}

POSITION CMultiDocTemplate::GetFirstDocPosition() const
{
    return AfxFirstPosition(m_docList);
}

CDocument* CMultiDocTemplate::GetNextDoc(POSITION& rPos) const
{
    return AfxNextAt(m_docList, rPos);
}

void CMultiDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    m_docList.push_back(pDoc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    std::erase(m_docList, pDoc);
}

// The count is only read here, so a second call before it rises gives the same title: with
// m_nUntitledCount at 2 the number is 3.
void CMultiDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        name.LoadString(AFX_IDS_UNTITLED);
    CString title;
    title.Format("%s%u", LPCTSTR(name), m_nUntitledCount + 1);
    pDocument->SetTitle(title);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    if (CDocument* open = FindOpenDocument(lpszPathName)) {
        ActivateDocumentFrame(open);
        return open;
    }
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    // Until the document stands, its fate is decided here, not by its views going.
    doc->m_bAutoDelete = FALSE;
    // Declared outside the try so that the handler can tell whether a window exists yet.
    CFrameWnd* frame = nullptr;
    try {
        frame = CreateNewFrame(doc, nullptr);
        if (!frame) {
            delete doc;
            return nullptr;
        }
        if (!lpszPathName) {
            SetDefaultTitle(doc);
            if (!doc->OnNewDocument()) {
                frame->DestroyWindow();
                delete doc;
                return nullptr;
            }
            // Counted only after OnNewDocument succeeds, so a refused document does not use up its
            // number.
            ++m_nUntitledCount;
        } else {
            if (!doc->OnOpenDocument(lpszPathName)) {
                frame->DestroyWindow(); // the document has reported why
                delete doc;
                return nullptr;
            }
            doc->SetPathName(lpszPathName);
        }
        InitialUpdateFrame(frame, doc, bMakeVisible);
    } catch (...) {
        // No half-made window stays behind; the framework's dispatch reports the exception.
        if (frame)
            frame->DestroyWindow();
        delete doc;
        throw;
    }
    doc->m_bAutoDelete = TRUE;
    return doc;
}
