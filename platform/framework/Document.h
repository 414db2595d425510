#pragma once
// CDocument: the data of one open document, its path, its modified flag and the views that show it, and
// the framework's flows around it: saving (Save, Save As), the question before a changed document closes,
// and closing.

#include "CmdTarget.h"
#include "String.h"

#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    // The frames showing the document take the new title.
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // The path, the file's name as the title, and the file at the top of the recent-file list.
    virtual void SetPathName(LPCTSTR pathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    // The views, in the order they were added.
    void AddView(CView* view);
    void RemoveView(CView* view);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    // Tells every view but the sender that the document changed.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    virtual void DeleteContents() {}
    // Empties the document for new contents: DeleteContents, no path, not modified.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);

    // Destroys the frames and views, empties the document, and deletes it (with m_bAutoDelete).
    virtual void OnCloseDocument();
    // Before a changed document closes: "Save changes to %1?". Yes saves (FALSE when that fails), No goes
    // on without saving, Cancel answers FALSE.
    virtual BOOL SaveModified();
    // Whether the frame may close: asks SaveModified when it is the document's last frame.
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Saves under the path, or, with none, under a name chosen in the Save As dialog. After a failed
    // save under a newly chosen name, a file that the save created is removed again. With bReplace, a
    // successful save makes that name the document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: under the document's path, or through Save As when it has none, or its file is read-only or
    // gone.
    virtual BOOL DoFileSave();
    // The frames of the views show the document's title again.
    void UpdateFrameCounts();

    CDocTemplate* m_pDocTemplate = nullptr;
    // The document is deleted when it closes, and a document of a template closes with its last view.
    BOOL m_bAutoDelete = TRUE;

protected:
    virtual void OnChangedViewList();
    void OnFileSave();
    void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_viewList;
};
