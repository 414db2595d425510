#pragma once
// The fuzz targets' files: one folder for the whole run, in memory where the machine has /dev/shm, so that
// the disk does not set the pace of the executions. It goes when the run ends normally; after a crash it is
// left for a look.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

class FuzzFolder
{
public:
    FuzzFolder()
    {
        std::string pattern = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + std::string("/parvane-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
    }
    ~FuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    std::string operator/(std::string_view name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
