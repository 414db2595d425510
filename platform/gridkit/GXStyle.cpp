/*
 * A style is a set of optional attributes, each with its own mark of being set: a flag for the
 * value and the font, an optional pen for each border side. ChangeStyle lays one style over
 * another by copying just the marked attributes, so unmarked ones keep what was there.
 */
#include "GXStyle.h"

#include <algorithm>

CGXStyle& CGXStyle::SetValue(const CString& value)
{
    m_value = value;
    m_nValueType = 0;
    m_bValue = true;
    return *this;
}

CGXStyle& CGXStyle::SetIncludeValue(BOOL bInclude)
{
    m_bValue = bInclude != FALSE;
    // The text goes, but the value type keeps its last setting.
    if (!m_bValue)
        m_value.Empty();
    return *this;
}

CGXStyle& CGXStyle::SetValueType(int nType)
{
    m_nValueType = nType;
    return *this;
}

CGXStyle& CGXStyle::SetFont(const CGXFont& font, GXModifyType mt)
{
    // An unset font has nothing to merge with, so the new one is taken whole whatever the modify
    // type.
    if (m_bFont)
        m_font.ChangeFont(font, mt);
    else
        m_font = font;
    m_bFont = true;
    return *this;
}

CGXStyle& CGXStyle::SetBorders(GXBorder side, const CGXPen& pen)
{
    m_borders[Index(side)] = pen;
    return *this;
}

CGXStyle& CGXStyle::ChangeStyle(const CGXStyle& style, GXModifyType mt)
{
    if (style.m_bValue) {
        SetValue(style.m_value);
        // Copied after SetValue, which resets the type to 0.
        m_nValueType = style.m_nValueType;
    }
    if (style.m_bFont)
        SetFont(style.m_font, mt);
    for (std::size_t side = 0; side < m_borders.size(); ++side) {
        if (style.m_borders[side])
            m_borders[side] = style.m_borders[side];
    }
    return *this;
}

BOOL CGXStyle::HasAttributesBesidesValue() const
{
    return m_bFont ||
           std::any_of(m_borders.begin(), m_borders.end(), [](const auto& pen) { return pen.has_value(); });
}
