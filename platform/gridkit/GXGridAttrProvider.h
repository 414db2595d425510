#pragma once
// CGXGridAttrProvider: the attributes of a parameter object's table in the grid window. Cells carry no
// attributes of their own (the window's defaults show the standard style); the header cells are drawn by
// the header base styles' renderers.

#include "GXHeaderRenderer.h"

class CGXGridAttrProvider : public wxGridCellAttrProvider
{
public:
    explicit CGXGridAttrProvider(const CGXGridParam& param);

    const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int col) override;
    const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int row) override;
    const wxGridCornerHeaderRenderer& GetCornerRenderer() override;

private:
    CGXHeaderRenderer<wxGridColumnHeaderRendererDefault> m_columnHeader;
    CGXHeaderRenderer<wxGridRowHeaderRendererDefault> m_rowHeader;
    CGXHeaderRenderer<wxGridCornerHeaderRendererDefault> m_corner;
};
