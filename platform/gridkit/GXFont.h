#pragma once
// CGXFont: a font as a style carries it — face name and size, each set or left to the style beneath.

#include "GXDefs.h"
#include "platform/framework/String.h"

class wxFont;

class CGXFont
{
public:
    CGXFont& SetFaceName(LPCTSTR faceName);
    CGXFont& SetSize(double points);

    BOOL GetIncludeFaceName() const { return m_bFaceName; }
    BOOL GetIncludeSize() const { return m_bSize; }
    const CString& GetFaceName() const { return m_faceName; }
    double GetSize() const { return m_size; }

    // Takes each attribute that the other font sets.
    CGXFont& ChangeFont(const CGXFont& font, GXModifyType mt = gxOverride);

    // The toolkit's font for it; the face is substituted by the toolkit where it is missing.
    wxFont CreateWxFont() const;

    friend bool operator==(const CGXFont&, const CGXFont&) = default;

private:
    CString m_faceName;
    double m_size = 0;
    bool m_bFaceName = false;
    bool m_bSize = false;
};
