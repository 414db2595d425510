#include "GXCellRenderer.h"

#include <wx/dc.h>
#include <wx/graphics.h>

namespace {
// Characters that the cell's font has for sure, all of one height.
bool IsPrintableAscii(const wxString& text)
{
    for (const wxUniChar ch : text) {
        if (ch.GetValue() < 0x20 || ch.GetValue() > 0x7E)
            return false;
    }
    return true;
}

// The gap the toolkit leaves between a cell's text and its left, top or bottom edge.
constexpr int kTextMargin = 1;
} // namespace

void CGXCellRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                           bool isSelected)
{
    int hAlign = wxALIGN_LEFT, vAlign = wxALIGN_TOP;
    attr.GetAlignment(&hAlign, &vAlign);
    const wxGridFitMode fit = attr.GetFitMode();
    if (attr.CanOverflow() || !fit.IsClip() || hAlign != wxALIGN_LEFT) {
        wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
        return;
    }

    const wxString text = grid.GetCellValue(row, col);
    wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected); // the background
    if (text.empty())
        return;
    SetTextColoursAndFont(grid, attr, dc, isSelected);
    wxRect textRect = rect;
    textRect.Inflate(-1);
    if (!IsPrintableAscii(text)) {
        grid.DrawTextRectangle(dc, text, textRect, attr);
        return;
    }

    const int height = LineHeight(dc);
    int y = textRect.y + kTextMargin;
    if (vAlign == wxALIGN_CENTRE)
        y = textRect.y + (textRect.height - height) / 2;
    else if (vAlign == wxALIGN_BOTTOM)
        y = textRect.y + textRect.height - height - kTextMargin;
    wxDCClipper clip(dc, textRect);
    DrawLine(dc, text, textRect.x + kTextMargin, y);
}

// As wxDC::DrawText, but without the measure that a DC on a graphics context takes of each text it draws
// (for a bounding box that the grid never asks for).
void CGXCellRenderer::DrawLine(wxDC& dc, const wxString& text, int x, int y)
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context == nullptr) {
        dc.DrawText(text, x, y);
        return;
    }
    if (dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
        context->DrawText(text, x, y);
    else
        context->DrawText(text, x, y, context->CreateBrush(wxBrush(dc.GetTextBackground())));
}

int CGXCellRenderer::LineHeight(wxDC& dc)
{
    const wxFont& font = dc.GetFont();
    if (m_lineHeight == 0 || !(font == m_measuredFont)) {
        wxCoord width = 0, height = 0;
        dc.GetTextExtent("X", &width, &height);
        m_measuredFont = font;
        m_lineHeight = height;
    }
    return m_lineHeight;
}
