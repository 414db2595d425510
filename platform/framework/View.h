#pragma once
// CView: a window that shows a document.

#include "Wnd.h"

class CDocument;

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // The view's own map first, then its document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Called once, after the document was made new or opened, before the view is first shown.
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);

    CDocument* m_pDocument = nullptr;

protected:
    // Joins the document named in the creation context.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // A frame whose active view goes no longer routes commands to it.
    void OnDestroy();
    // The view object goes with its window.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
