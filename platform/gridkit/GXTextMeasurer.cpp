#include "GXTextMeasurer.h"

#include "platform/framework/TextCodec.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>

namespace {
// An advance is measured over a run of the character, so that the rounding of one width to whole pixels
// does not add up over a long text.
constexpr int kAdvanceRun = 16;
constexpr double kUnknown = -1;

bool IsAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}
} // namespace

CGXTextMeasurer::CGXTextMeasurer(const CGXFont& font) : m_dc(std::make_unique<wxMemoryDC>())
{
    m_dc->SetFont(font.CreateWxFont());
    m_asciiAdvance.fill(kUnknown);
}

CGXTextMeasurer::~CGXTextMeasurer() = default;

double CGXTextMeasurer::EstimateWidth(std::string_view bytes)
{
    double width = 0;
    if (IsAscii(bytes)) {
        for (const char byte : bytes)
            width += Advance(wxUniChar(static_cast<unsigned char>(byte)));
        return width;
    }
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

double CGXTextMeasurer::Advance(wxUniChar ch)
{
    const wxUniChar::value_type code = ch.GetValue();
    if (code < m_asciiAdvance.size()) {
        double& advance = m_asciiAdvance[code];
        if (advance == kUnknown)
            advance = MeasureAdvance(ch);
        return advance;
    }
    const auto [known, added] = m_otherAdvance.try_emplace(code, 0.0);
    if (added)
        known->second = MeasureAdvance(ch);
    return known->second;
}

double CGXTextMeasurer::MeasureAdvance(wxUniChar ch)
{
    wxCoord width = 0, height = 0;
    m_dc->GetTextExtent(wxString(ch, kAdvanceRun), &width, &height);
    return static_cast<double>(width) / kAdvanceRun;
}
