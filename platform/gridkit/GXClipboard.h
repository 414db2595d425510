#pragma once
// CGXClipboard: the system clipboard as plain text. Cell bytes go out decoded for display piece by piece
// between tabs and line ends (which never lie inside a character), so that one cell of undecodable bytes
// does not change how the others read; text comes back as UTF-8.

#include <optional>
#include <string>
#include <string_view>

class CGXClipboard
{
public:
    static bool SetText(std::string_view bytes);
    // None when the clipboard cannot be opened or holds no text.
    static std::optional<std::string> GetText();
    static bool HasText();
};
