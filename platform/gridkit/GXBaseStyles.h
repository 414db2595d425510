#pragma once
// CGXBaseStyles: the named styles that cells take what they do not set themselves from — "Standard" for
// every cell, "Row Header" and "Column Header" for the header cells.

#include "GXStyle.h"

#include <utility>
#include <vector>

class CGXBaseStyles
{
public:
    static constexpr const char* kStandard = "Standard";
    static constexpr const char* kRowHeader = "Row Header";
    static constexpr const char* kColumnHeader = "Column Header";

    // The three base styles; with bNoHeaderBorders the header styles draw no border line on any side.
    explicit CGXBaseStyles(BOOL bNoHeaderBorders);

    // The base style of that name, or null.
    CGXStyle* Lookup(LPCTSTR name);
    const CGXStyle* Lookup(LPCTSTR name) const;

    CGXStyle& GetStandardStyle() { return *Lookup(kStandard); }
    const CGXStyle& GetStandardStyle() const { return *Lookup(kStandard); }

private:
    std::vector<std::pair<CString, CGXStyle>> m_styles;
};
