#pragma once
// CGridView: the view that shows a document's table as a grid.
// (The grid comes with the grid kit; until then the view only has its class record and the calls the
// document makes.)

#include "platform/framework/View.h"

class CStringList;

class CGridView : public CView
{
    DECLARE_DYNCREATE(CGridView)

public:
    // Rebuilds the list from the cells, one string per saved row, each ending in a line feed.
    void CopyGridToLines(CStringList* pLines);
};
