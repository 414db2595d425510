#include "GridView.h"

IMPLEMENT_DYNCREATE(CGridView, CView)

void CGridView::CopyGridToLines(CStringList*)
{
    // no grid yet: the document's lines stay as they are
}
