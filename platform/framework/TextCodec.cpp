#include "TextCodec.h"

#include <cstdint>

namespace {

// Well-formed UTF-8 as the standard has it: no overlong forms, no surrogates, nothing past U+10FFFF.
// wx's own decoder lets all three through, and what it makes of them the toolkit can neither draw nor
// encode again.
bool IsWellFormedUtf8(std::string_view bytes)
{
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto* const end = at + bytes.size();
    while (at < end) {
        const std::uint8_t lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        int trailing;
        std::uint8_t low = 0x80; // the range of the first trailing byte, narrower after some lead bytes
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            if (lead == 0xE0)
                low = 0xA0; // overlong below
            else if (lead == 0xED)
                high = 0x9F; // surrogates above
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            if (lead == 0xF0)
                low = 0x90; // overlong below
            else if (lead == 0xF4)
                high = 0x8F; // past U+10FFFF above
        } else {
            return false;
        }
        if (end - at <= trailing)
            return false;
        if (at[1] < low || at[1] > high)
            return false;
        for (int i = 2; i <= trailing; ++i)
            if (at[i] < 0x80 || at[i] > 0xBF)
                return false;
        at += trailing + 1;
    }
    return true;
}

} // namespace

wxString AfxDecodeText(std::string_view bytes)
{
    if (bytes.empty())
        return wxString();
    if (IsWellFormedUtf8(bytes))
        return wxString::FromUTF8Unchecked(bytes.data(), bytes.size());
    return wxString::From8BitData(bytes.data(), bytes.size());
}

std::string AfxEncodeText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
