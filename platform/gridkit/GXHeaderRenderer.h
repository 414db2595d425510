#pragma once
// CGXHeaderRenderer: draws a header cell of the grid window as the header's base style says — with the
// toolkit's border lines, or, when the style sets no line on any side, without them.

#include "GXGridParam.h"

#include <wx/grid.h>

template <class ToolkitRenderer> class CGXHeaderRenderer : public ToolkitRenderer
{
public:
    // Until the parameter object has its base styles, the toolkit's lines are drawn.
    CGXHeaderRenderer(const CGXGridParam& param, LPCTSTR styleName) : m_param(param), m_styleName(styleName)
    {
    }

    void DrawBorder(const wxGrid& grid, wxDC& dc, wxRect& rect) const override
    {
        if (HasBorders())
            ToolkitRenderer::DrawBorder(grid, dc, rect);
        else
            rect.Deflate(1); // the label keeps the place it has between border lines
    }

private:
    bool HasBorders() const
    {
        const CGXBaseStyles* styles = m_param.GetBaseStyles();
        const CGXStyle* style = styles ? styles->Lookup(m_styleName) : nullptr;
        if (style == nullptr)
            return true;
        for (GXBorder side : {GXBorder::Left, GXBorder::Top, GXBorder::Right, GXBorder::Bottom}) {
            if (!style->GetIncludeBorders(side) || style->GetBorders(side).GetStyle() != PS_NULL)
                return true;
        }
        return false;
    }

    const CGXGridParam& m_param;
    LPCTSTR m_styleName;
};
