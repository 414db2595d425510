#pragma once
// A temporary folder for one test, removed with everything in it at the end.

#include <filesystem>
#include <string>
#include <string_view>

class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(std::string_view name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// Writes bytes to a file, replacing it.
void WriteBytes(const std::string& path, std::string_view bytes);
// The whole file as bytes.
std::string ReadBytes(const std::string& path);
