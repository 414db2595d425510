#pragma once
// CProfileStore: the application's profile settings kept in one INI file through wxFileConfig, a section
// being an INI group. Every call reads the file afresh and writes it back at once, so that another run of
// the program sees each change and never loses one to a stale copy. A file that cannot be read gives the
// defaults and is never written over; nothing is ever reported.

#include "String.h"

#include <filesystem>

class CProfileStore
{
public:
    explicit CProfileStore(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& GetPath() const { return m_file; }

    // Reading creates the folder, the file and the section when they are missing, as the registry keys
    // are created when they are first read.
    CString GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue);
    // The entry as a decimal number, or the default when it is missing or not a number.
    int GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue);

    // A null value removes the entry (the section stays); a null entry removes the section.
    BOOL WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    BOOL WriteInt(LPCTSTR section, LPCTSTR entry, int value);

    // Deletes the file, then its folder when nothing else is left in it (with removeEmptyFolder).
    // TRUE when the file is gone afterwards.
    BOOL Delete(bool removeEmptyFolder);

private:
    std::filesystem::path m_file;
};
