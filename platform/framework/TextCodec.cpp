#include "TextCodec.h"

wxString AfxDecodeText(std::string_view bytes)
{
    if (bytes.empty())
        return wxString();
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty())
        text = wxString::From8BitData(bytes.data(), bytes.size());
    return text;
}

std::string AfxEncodeText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
