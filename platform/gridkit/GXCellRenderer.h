#pragma once
// CGXCellRenderer: draws a cell of the grid window as the toolkit's string renderer does, faster for the
// usual cell. The toolkit measures a cell's text twice before it draws it (for the size of the text box,
// then for each line), and each measure lays the text out anew: most of a full repaint went there. A
// single line of printable ASCII, left-aligned and clipped to its cell, needs no measure but its height,
// which is the same for every such text in one font; every other cell is left to the toolkit's own steps.

#include <wx/font.h>
#include <wx/grid.h>

class CGXCellRenderer : public wxGridCellStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CGXCellRenderer; }

private:
    static void DrawLine(wxDC& dc, const wxString& text, int x, int y);
    // The height of a line of printable ASCII in the DC's font.
    int LineHeight(wxDC& dc);

    wxFont m_measuredFont;
    int m_lineHeight = 0;
};
