#pragma once
// CGXStyle: what a cell or a base style sets — a value, a font, borders. Each attribute is either set or
// left to the style beneath.

#include "GXFont.h"
#include "GXPen.h"

#include <array>
#include <optional>

class CGXStyle
{
public:
    // The value is stored as text (value type 0).
    CGXStyle& SetValue(LPCTSTR value) { return SetValue(CString(value)); }
    CGXStyle& SetValue(const CString& value);
    CGXStyle& SetIncludeValue(BOOL bInclude);
    BOOL GetIncludeValue() const { return m_bValue; }
    const CString& GetValue() const { return m_value; }
    CGXStyle& SetValueType(int nType);
    int GetValueType() const { return m_nValueType; }

    // With gxOverride, the attributes that the font sets replace those of the style's font.
    CGXStyle& SetFont(const CGXFont& font, GXModifyType mt = gxOverride);
    BOOL GetIncludeFont() const { return m_bFont; }
    const CGXFont& GetFont() const { return m_font; }

    CGXStyle& SetBorders(GXBorder side, const CGXPen& pen);
    BOOL GetIncludeBorders(GXBorder side) const { return m_borders[Index(side)].has_value(); }
    // The pen of a side that the style sets (a plain solid pen for one that it does not).
    CGXPen GetBorders(GXBorder side) const { return m_borders[Index(side)].value_or(CGXPen()); }

    // Takes every attribute that the other style sets.
    CGXStyle& ChangeStyle(const CGXStyle& style, GXModifyType mt = gxOverride);
    // Whether the style sets anything besides its value.
    BOOL HasAttributesBesidesValue() const;

private:
    static std::size_t Index(GXBorder side) { return static_cast<std::size_t>(side); }

    CString m_value;
    int m_nValueType = 0;
    bool m_bValue = false;
    CGXFont m_font;
    bool m_bFont = false;
    std::array<std::optional<CGXPen>, 4> m_borders;
};
