#pragma once
// Bytes to toolkit text and back. Bytes are shown as UTF-8 (the locale's character set on current
// systems); bytes that are not valid UTF-8 are shown through Latin-1, byte by byte, so nothing is lost
// from view. Only text the user edits is encoded again.

#include <string>
#include <string_view>

#include <wx/string.h>

wxString AfxDecodeText(std::string_view bytes);
std::string AfxEncodeText(const wxString& text);
