/*
 * Carries text between a file and the grid by way of m_lines. Opening appends the file's lines and
 * then notifies the views; saving first has the grid view, if there is one, copy its content into
 * m_lines, then writes them.
 */
#include "Doc.h"

#include "gridview/GridView.h"
#include "platform/framework/FileException.h"
#include "platform/framework/StdioFile.h"
#include "platform/gridkit/GXGridParam.h"

IMPLEMENT_DYNCREATE(CDoc, CDocument)

BEGIN_MESSAGE_MAP(CDoc, CDocument)
END_MESSAGE_MAP()

CDoc::CDoc() : m_pParam(nullptr), m_lines(10) {}

CDoc::~CDoc()
{
    delete m_pParam;
}

void CDoc::DeleteContents()
{
    m_lines.RemoveAll();
    CDocument::DeleteContents();
}

CGridView* CDoc::GetGridView()
{
    POSITION position = GetFirstViewPosition();
    while (position) {
        CView* view = GetNextView(position);
        if (view->IsKindOf(RUNTIME_CLASS(CGridView)))
            return static_cast<CGridView*>(view);
    }
    return nullptr;
}

BOOL CDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    delete m_pParam;
    // Cleared so that the destructor does not delete the same object again.
    m_pParam = nullptr;
    return TRUE;
}

BOOL CDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    try {
        CStdioFile file(lpszPathName, CFile::modeRead);
        CString line;
        while (file.ReadString(line))
            m_lines.AddTail(line);
        file.Close();
    } catch (CFileException* e) {
        e->ReportError(MB_OK, 0);
        // The exception arrives by pointer, so the handler must free it.
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}

BOOL CDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // Outside the file handling: after a failed write, m_lines holds what the grid showed.
    if (CGridView* view = GetGridView())
        view->CopyGridToLines(&m_lines);

    try {
        CStdioFile file(lpszPathName, CFile::modeCreate | CFile::modeWrite);
        POSITION position = m_lines.GetHeadPosition();
        while (position)
            file.WriteString(m_lines.GetNext(position));
        // Closed inside the try, so a failure raised while closing also fails the save and leaves
        // the modified flag as it was.
        file.Close();
    } catch (CFileException* e) {
        e->ReportError(MB_OK, 0);
        e->Delete();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}
