#include "TextCodec.h"

namespace {

// Well-formed UTF-8 as the standard has it. wx's own decoder also lets overlong forms, surrogates and code
// points past U+10FFFF through, and what it makes of them the toolkit can neither draw nor encode again.
bool IsWellFormedUtf8(std::string_view bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = at + bytes.size();
    char32_t code;
    while (at < end) {
        if (*at < 0x80)
            ++at;
        else if (!AfxNextCodePoint(at, end, code))
            return false;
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

bool AfxNextCodePoint(const unsigned char*& at, const unsigned char* end, char32_t& code)
{
    const unsigned char lead = *at;
    int length;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        ++at;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (end - at < length)
        return false;
    for (int i = 1; i < length; ++i) {
        if ((at[i] & 0xC0) != 0x80)
            return false;
        code = (code << 6) | (at[i] & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    at += length;
    return true;
}
