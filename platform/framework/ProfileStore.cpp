#include "ProfileStore.h"

#include <charconv>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/fileconf.h>
#include <wx/log.h>

namespace {

// Latin-1 maps every byte to one character and back, so values keep their bytes exactly (paths in any
// encoding) and the file holds the same bytes as the values.
wxString Chars(std::string_view bytes)
{
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

CString Bytes(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.mb_str(wxConvISO8859_1);
    return CString(std::string(bytes.data(), bytes.length()));
}

wxString Key(LPCTSTR section, LPCTSTR entry)
{
    return Chars(std::string("/") + section + "/" + entry);
}

enum class FileState
{
    Missing,
    Readable,
    Unreadable
};

FileState Probe(const std::filesystem::path& file)
{
    struct stat info = {};
    if (::stat(file.c_str(), &info) != 0)
        return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
    if (!S_ISREG(info.st_mode))
        return FileState::Unreadable;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return FileState::Unreadable;
    ::close(fd);
    return FileState::Readable;
}

// The file opened as a wxFileConfig, or null when it exists but cannot be read (it must then not be written
// over) or cannot be named to wx. The caller keeps a wxLogNull alive for as long as it uses the config:
// wxFileConfig reports syntax errors and failed writes through wxLog, which would show message boxes.
std::unique_ptr<wxFileConfig> Open(const std::filesystem::path& file, bool createFolder)
{
    const FileState state = Probe(file);
    if (state == FileState::Unreadable)
        return nullptr;
    if (state == FileState::Missing && createFolder) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error)
            return nullptr;
    }
    const wxString name(file.c_str(), *wxConvFileName);
    // An empty name would make wxFileConfig pick a file of its own in the home folder.
    if (name.empty())
        return nullptr;
    // wxFileConfig asserts on a line with an empty key ("=value"), which a debug-level build of wx shows in
    // a dialog, then parses on and keeps the line: a broken line must not cost the start a question.
    const wxAssertHandler_t assertHandler = wxSetAssertHandler(nullptr);
    auto config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, name, wxEmptyString,
                                                 wxCONFIG_USE_LOCAL_FILE, wxConvISO8859_1);
    wxSetAssertHandler(assertHandler);
    config->SetExpandEnvVars(false); // a path holding "$" is a path, not a variable
    return config;
}

bool HasSection(const wxFileConfig& config, LPCTSTR section)
{
    return config.HasGroup(Chars(std::string("/") + section));
}

// wxFileConfig writes a group only once it holds an entry: adding one and taking it out again leaves the
// empty group in the file.
void CreateSection(wxFileConfig& config, LPCTSTR section, LPCTSTR entry)
{
    const wxString key = Key(section, entry);
    config.Write(key, wxString());
    config.DeleteEntry(key, /*bGroupIfEmptyAlso=*/false);
}

} // namespace

CString CProfileStore::GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue)
{
    const CString fallback(defaultValue);
    if (!section || !entry)
        return fallback;
    wxLogNull quiet;
    const auto config = Open(m_file, /*createFolder=*/true);
    if (!config)
        return fallback;
    // Asked before reading: a read makes the group in memory, though not in the file.
    const bool hadSection = HasSection(*config, section);
    wxString value;
    if (config->Read(Key(section, entry), &value))
        return Bytes(value);
    if (!hadSection) {
        CreateSection(*config, section, entry);
        config->Flush();
    }
    return fallback;
}

int CProfileStore::GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue)
{
    const CString text = GetString(section, entry, nullptr);
    std::string_view digits = text.view();
    // wxFileConfig strips the blanks before a value but keeps those after it.
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t'))
        digits.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return defaultValue;
    return value;
}

BOOL CProfileStore::WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
    if (!section)
        return FALSE;
    wxLogNull quiet;
    const auto config = Open(m_file, /*createFolder=*/true);
    if (!config)
        return FALSE;
    // A section or an entry that is not there counts as removed.
    if (!entry)
        config->DeleteGroup(Chars(std::string("/") + section));
    else if (!value)
        config->DeleteEntry(Key(section, entry), /*bGroupIfEmptyAlso=*/false);
    else if (!config->Write(Key(section, entry), Chars(value)))
        return FALSE;
    return config->Flush() ? TRUE : FALSE;
}

BOOL CProfileStore::WriteInt(LPCTSTR section, LPCTSTR entry, int value)
{
    CString text;
    text.Format("%d", value);
    return WriteString(section, entry, text);
}

BOOL CProfileStore::Delete(bool removeEmptyFolder)
{
    std::error_code error;
    std::filesystem::remove(m_file, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return FALSE;
    if (removeEmptyFolder) {
        // remove() takes a folder only while it is empty: anything else in it stays, and so does the folder.
        std::error_code ignored;
        std::filesystem::remove(m_file.parent_path(), ignored);
    }
    return TRUE;
}
