#pragma once
// CGXTextMeasurer: text widths in one font. Asking the toolkit costs about 12 µs a text, too much for
// every cell of a large grid, so the measurer keeps the advance width of each character it has met and
// estimates a text as the sum of its characters; only the texts that may be the widest are measured
// exactly.

#include "GXFont.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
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
    // The same from the advances known already, without the toolkit, so that several threads may call it
    // at once (while no one calls the others); false for a text with a character not met before, or that
    // is not UTF-8.
    bool EstimateKnownWidth(std::string_view bytes, double& width) const;
    // The width the toolkit lays the text out in, in pixels.
    int MeasureWidth(std::string_view bytes);

private:
    bool EstimateAsciiWidth(std::string_view bytes, double& width) const;
    // The sum of the advances of UTF-8 text, each of advanceOf(code point), which may give none; false
    // then, and for bytes that are not UTF-8.
    template <class AdvanceOf>
    static bool SumOfAdvances(std::string_view bytes, AdvanceOf advanceOf, double& width);
    double EstimateDecodedWidth(std::string_view bytes);
    // The advance of a character measured already, or none.
    std::optional<double> KnownAdvance(char32_t code) const;
    double Advance(wxUniChar ch);
    double MeasureAdvance(wxUniChar ch);

    std::unique_ptr<wxMemoryDC> m_dc;
    std::array<std::int32_t, 128> m_asciiUnits; // advances in 1/1024 pixel
    std::unordered_map<wxUniChar::value_type, double> m_otherAdvance;
};
