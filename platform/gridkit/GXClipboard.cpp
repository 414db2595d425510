/*
 * Converts between cell bytes and the toolkit's clipboard text; SetText and GetText each hold the
 * clipboard open through a locker that closes it on return.
 */
#include "GXClipboard.h"

#include "platform/framework/TextCodec.h"

#include <wx/clipbrd.h>

namespace {
wxString DecodePieces(std::string_view bytes)
{
    wxString text;
    std::size_t start = 0;
    // When the bytes end in a separator, start equals the size, the search finds nothing, and an
    // empty last piece ends the loop.
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find_first_of("\t\r\n", start);
        text += AfxDecodeText(bytes.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            break;
        text += static_cast<wxChar>(bytes[end]);
        start = end + 1;
    }
    return text;
}
} // namespace

bool CGXClipboard::SetText(std::string_view bytes)
{
    wxClipboardLocker locker;
    if (!locker)
        return false;
    // The clipboard takes ownership of the data object, so it is not deleted here.
    return wxTheClipboard->SetData(new wxTextDataObject(DecodePieces(bytes)));
}

std::optional<std::string> CGXClipboard::GetText()
{
    wxClipboardLocker locker;
    if (!locker || !HasText())
        return std::nullopt;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return std::nullopt;
    return AfxEncodeText(data.GetText());
}

bool CGXClipboard::HasText()
{
    // Some programs offer only the older plain text format.
    return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
}
