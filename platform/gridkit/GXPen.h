#pragma once
// CGXPen: how a border line is drawn, as a pen style (PS_SOLID, PS_DOT, PS_NULL for no line...).

#include "platform/framework/WinDefs.h"

class CGXPen
{
public:
    explicit CGXPen(UINT nStyle = PS_SOLID) : m_nStyle(nStyle) {}

    CGXPen& SetStyle(UINT nStyle)
    {
        m_nStyle = nStyle;
        return *this;
    }
    UINT GetStyle() const { return m_nStyle; }

    friend bool operator==(const CGXPen&, const CGXPen&) = default;

private:
    UINT m_nStyle;
};
