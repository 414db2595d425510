/*
 * Hands the grid window header renderers built once from one parameter object; all columns share
 * one, all rows another, and the corner uses the column header style.
 */
#include "GXGridAttrProvider.h"

CGXGridAttrProvider::CGXGridAttrProvider(const CGXGridParam& param)
    : m_columnHeader(param, CGXBaseStyles::kColumnHeader), m_rowHeader(param, CGXBaseStyles::kRowHeader),
      m_corner(param, CGXBaseStyles::kColumnHeader)
{
}

const wxGridColumnHeaderRenderer& CGXGridAttrProvider::GetColumnHeaderRenderer(int)
{
    return m_columnHeader;
}

const wxGridRowHeaderRenderer& CGXGridAttrProvider::GetRowHeaderRenderer(int)
{
    return m_rowHeader;
}

const wxGridCornerHeaderRenderer& CGXGridAttrProvider::GetCornerRenderer()
{
    return m_corner;
}
