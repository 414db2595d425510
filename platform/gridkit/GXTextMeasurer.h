#pragma once
// CGXTextMeasurer: text widths in one font. Asking the toolkit costs about 12 µs a text, too much for
// every cell of a large grid, so the measurer keeps the advance width of each character it has met and
// estimates a text as the sum of its characters; only the texts that may be the widest are measured
// exactly.

#include "GXFont.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include <wx/unichar.h>

class wxMemoryDC;

class CGXTextMeasurer
{
public:
    explicit CGXTextMeasurer(const CGXFont& font);
    ~CGXTextMeasurer();
    CGXTextMeasurer(const CGXTextMeasurer&) = delete;
    CGXTextMeasurer& operator=(const CGXTextMeasurer&) = delete;

    // The sum of the characters' advance widths, in pixels; it differs from the laid-out width only by
    // kerning and rounding. The bytes are decoded as for display.
    double EstimateWidth(std::string_view bytes);
    // The width the toolkit lays the text out in, in pixels.
    int MeasureWidth(std::string_view bytes);

private:
    double EstimateDecodedWidth(std::string_view bytes);
    double Advance(wxUniChar ch);
    double MeasureAdvance(wxUniChar ch);

    std::unique_ptr<wxMemoryDC> m_dc;
    std::array<std::int32_t, 128> m_asciiUnits; // advances in 1/1024 pixel
    std::unordered_map<wxUniChar::value_type, double> m_otherAdvance;
};
