#pragma once
// CDoc: one open table — the file's text lines and the grid data that holds the cells.

#include "platform/framework/Document.h"
#include "platform/framework/StringList.h"

class CGXGridParam;
class CGridView;

class CDoc : public CDocument
{
    DECLARE_DYNCREATE(CDoc)

public:
    CDoc();
    ~CDoc() override;

    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;

    // The first view of the document that is a grid view, or null.
    CGridView* GetGridView();

    CGXGridParam* m_pParam; // made by the grid view, owned here
    CStringList m_lines;    // the file's lines without line ends; after a save, the saved rows with LF

    DECLARE_MESSAGE_MAP()
};
