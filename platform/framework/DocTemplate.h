#pragma once
// CDocTemplate: what the framework makes for one kind of document — the classes of the document, of the
// frame that holds its view and of the view — with the resource number of their menu, icon and document
// string. The string's parts, separated by "\n", name the window title, the document name, and the file
// types (none here).

#include "CmdTarget.h"
#include "String.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    enum DocStringIndex
    {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    ~CDocTemplate() override;

    // Reads the document string of the resource number.
    virtual void LoadTemplate();
    // Part index of the document string; FALSE, with the string empty, when there is no such part.
    virtual BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // The open documents of the template, in the order they were opened.
    virtual POSITION GetFirstDocPosition() const = 0;
    virtual CDocument* GetNextDoc(POSITION& rPos) const = 0;
    virtual void AddDocument(CDocument* pDoc);
    virtual void RemoveDocument(CDocument* pDoc);
    // The open document of that file (the same file under any name), or null.
    CDocument* FindOpenDocument(LPCTSTR lpszPathName) const;

    virtual CDocument* CreateNewDocument();
    // A frame with its view for the document, not shown yet; null when it cannot be made.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    virtual void SetDefaultTitle(CDocument* pDocument) = 0;
    // Opens the file as a document, or makes a new untitled one when the path is null; null on failure.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE) = 0;

    // Asks about every changed document; FALSE as soon as one must stay open.
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    // The frame that shows the document, brought to the front.
    void ActivateDocumentFrame(CDocument* pDoc);
};
