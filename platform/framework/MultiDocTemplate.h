#pragma once
// CMultiDocTemplate: the template of a multiple-document program. Each document it opens or makes gets a
// document window of its own in the main window; new documents are titled with the document name and a
// running number.

#include "DocTemplate.h"

#include <vector>

class CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                      const CRuntimeClass* pViewClass);
    // Deletes the documents still open.
    ~CMultiDocTemplate() override;

    POSITION GetFirstDocPosition() const override;
    CDocument* GetNextDoc(POSITION& rPos) const override;
    void AddDocument(CDocument* pDoc) override;
    void RemoveDocument(CDocument* pDoc) override;

    // The document name followed by the next running number: "Parvane1", "Parvane2"...
    void SetDefaultTitle(CDocument* pDocument) override;
    // A document of the file that is open already only has its window activated. Otherwise a new
    // document, frame and view: the document opens the file (or is made new), then the path goes to the
    // title and the recent-file list, the view has its initial update and the frame shows. When the
    // document fails, its window is destroyed and nothing remains.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) override;

    UINT m_nUntitledCount = 0; // new documents made so far

private:
    std::vector<CDocument*> m_docList;
};
