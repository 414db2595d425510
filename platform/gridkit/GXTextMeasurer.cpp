#include "GXTextMeasurer.h"

#include "platform/framework/TextCodec.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cmath>

namespace {
// An advance is measured over a run of the character, so that the rounding of one width to whole pixels
// does not add up over a long text.
constexpr int kAdvanceRun = 16;
constexpr double kUnitsPerPixel = 1024;

std::int32_t ToUnits(double pixels)
{
    return static_cast<std::int32_t>(std::lround(pixels * kUnitsPerPixel));
}

} // namespace

CGXTextMeasurer::CGXTextMeasurer(const CGXFont& font) : m_dc(std::make_unique<wxMemoryDC>())
{
    m_dc->SetFont(font.CreateWxFont());
    // Every table holds ASCII text in the main: its advances are measured once, up front.
    for (std::size_t code = 0; code < m_asciiUnits.size(); ++code)
        m_asciiUnits[code] = ToUnits(MeasureAdvance(wxUniChar(static_cast<unsigned>(code))));
}

CGXTextMeasurer::~CGXTextMeasurer() = default;

double CGXTextMeasurer::EstimateWidth(std::string_view bytes)
{
    double width;
    return EstimateAsciiWidth(bytes, width) ? width : EstimateDecodedWidth(bytes);
}

bool CGXTextMeasurer::EstimateAsciiWidth(std::string_view bytes, double& width) const
{
    // Summed in whole units of a fraction of a pixel: a chain of integer additions runs at the speed of
    // the loads, which matters over every cell of a large table.
    std::int64_t units = 0;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code >= m_asciiUnits.size())
            return false;
        units += m_asciiUnits[code];
    }
    width = static_cast<double>(units) / kUnitsPerPixel;
    return true;
}

bool CGXTextMeasurer::EstimateKnownWidth(std::string_view bytes, double& width) const
{
    if (EstimateAsciiWidth(bytes, width))
        return true;
    return SumOfAdvances(bytes, [this](char32_t code) { return KnownAdvance(code); }, width);
}

template <class AdvanceOf>
bool CGXTextMeasurer::SumOfAdvances(std::string_view bytes, AdvanceOf advanceOf, double& width)
{
    double sum = 0;
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    char32_t code;
    while (at < end && AfxNextCodePoint(at, end, code)) {
        const std::optional<double> advance = advanceOf(code);
        if (!advance)
            return false;
        sum += *advance;
    }
    if (at != end)
        return false;
    width = sum;
    return true;
}

double CGXTextMeasurer::EstimateDecodedWidth(std::string_view bytes)
{
    double width = 0;
    const auto advanceOf = [this](char32_t code) {
        return std::optional(Advance(wxUniChar(static_cast<wxUniChar::value_type>(code))));
    };
    if (SumOfAdvances(bytes, advanceOf, width))
        return width;
    // Not UTF-8: the text shows as it decodes for display.
    width = 0;
    for (const wxUniChar ch : AfxDecodeText(bytes))
        width += Advance(ch);
    return width;
}

int CGXTextMeasurer::MeasureWidth(std::string_view bytes)
{
    if (bytes.empty())
        return 0;
    wxCoord width = 0, height = 0;
    m_dc->GetTextExtent(AfxDecodeText(bytes), &width, &height);
    return width;
}

std::optional<double> CGXTextMeasurer::KnownAdvance(char32_t code) const
{
    if (code < m_asciiUnits.size())
        return static_cast<double>(m_asciiUnits[code]) / kUnitsPerPixel;
    const auto known = m_otherAdvance.find(static_cast<wxUniChar::value_type>(code));
    return known == m_otherAdvance.end() ? std::nullopt : std::optional(known->second);
}

double CGXTextMeasurer::Advance(wxUniChar ch)
{
    if (const std::optional<double> known = KnownAdvance(ch.GetValue()))
        return *known;
    const double measured = MeasureAdvance(ch);
    m_otherAdvance.emplace(ch.GetValue(), measured);
    return measured;
}

double CGXTextMeasurer::MeasureAdvance(wxUniChar ch)
{
    wxCoord width = 0, height = 0;
    m_dc->GetTextExtent(wxString(ch, kAdvanceRun), &width, &height);
    return static_cast<double>(width) / kAdvanceRun;
}
