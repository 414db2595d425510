/*
 * Sets up a list of named base styles, one standard and two for headers, and finds them by name
 * with a linear search that gives null for an unknown name.
 */
#include "GXBaseStyles.h"

namespace {
// The standard font before the program sets one; fontconfig picks the system's sans-serif face.
constexpr const char* kStandardFace = "Sans";
constexpr double kStandardSize = 9;
} // namespace

CGXBaseStyles::CGXBaseStyles(BOOL bNoHeaderBorders)
{
    CGXStyle standard;
    standard.SetFont(CGXFont().SetFaceName(kStandardFace).SetSize(kStandardSize));
    CGXStyle header;
    // Without the flag both header styles stay default-constructed; with it, all four sides get a
    // PS_NULL pen.
    if (bNoHeaderBorders) {
        for (GXBorder side : {GXBorder::Left, GXBorder::Top, GXBorder::Right, GXBorder::Bottom})
            header.SetBorders(side, CGXPen(PS_NULL));
    }
    m_styles.emplace_back(kStandard, standard);
    m_styles.emplace_back(kRowHeader, header);
    m_styles.emplace_back(kColumnHeader, header);
}

CGXStyle* CGXBaseStyles::Lookup(LPCTSTR name)
{
    for (auto& [styleName, style] : m_styles) {
        if (styleName == name)
            return &style;
    }
    return nullptr;
}

const CGXStyle* CGXBaseStyles::Lookup(LPCTSTR name) const
{
    return const_cast<CGXBaseStyles*>(this)->Lookup(name);
}
