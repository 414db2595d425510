#pragma once
// Bytes to toolkit text and back. Bytes are shown as UTF-8 (the locale's character set on current
// systems); bytes that are not valid UTF-8 are shown through Latin-1, byte by byte, so nothing is lost
// from view. Only text the user edits is encoded again.

#include <string>
#include <string_view>

#include <wx/string.h>

wxString AfxDecodeText(std::string_view bytes);
std::string AfxEncodeText(const wxString& text);

// The code point of the UTF-8 sequence at `at`, which moves past it; false, with `at` where it was, for a
// sequence that is not well formed (overlong, a surrogate, beyond U+10FFFF, cut short).
bool AfxNextCodePoint(const unsigned char*& at, const unsigned char* end, char32_t& code);
