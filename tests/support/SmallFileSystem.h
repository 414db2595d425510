#pragma once
// A small file system of its own (tmpfs) on a fresh folder for as long as the object lives, to fill up in
// a test. Only root can mount one: check mounted() and skip the test otherwise.

#include "TempDir.h"

#include <string>
#include <string_view>

class SmallFileSystem
{
public:
    explicit SmallFileSystem(const char* size = "256k");
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    // Why it is not mounted.
    const std::string& reason() const { return m_reason; }
    std::string operator/(std::string_view name) const { return m_dir / ("fs/" + std::string(name)); }

private:
    TempDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};
