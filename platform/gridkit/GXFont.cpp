/*
 * Builds a font attribute by attribute: setting one also marks it as included, so ChangeFont
 * copies only the marked ones.
 */
#include "GXFont.h"

#include <wx/font.h>

CGXFont& CGXFont::SetFaceName(LPCTSTR faceName)
{
    m_faceName = faceName;
    m_bFaceName = true;
    return *this;
}

CGXFont& CGXFont::SetSize(double points)
{
    m_size = points;
    m_bSize = true;
    return *this;
}

CGXFont& CGXFont::ChangeFont(const CGXFont& font, GXModifyType)
{
    if (font.m_bFaceName)
        SetFaceName(font.m_faceName);
    if (font.m_bSize)
        SetSize(font.m_size);
    return *this;
}

wxFont CGXFont::CreateWxFont() const
{
    // An unset, zero or negative size becomes 9 points; an unset or empty face is not passed on.
    wxFontInfo info(static_cast<float>(m_bSize && m_size > 0 ? m_size : 9.0));
    if (m_bFaceName && !m_faceName.IsEmpty())
        info.FaceName(wxString::FromUTF8(m_faceName.str()));
    return wxFont(info);
}
