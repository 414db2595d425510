/*
 * Mounts a tmpfs on a subfolder of its own temporary folder, or records why it could not.
 */
#include "SmallFileSystem.h"

#include <filesystem>
#include <sys/mount.h>
#include <unistd.h>

SmallFileSystem::SmallFileSystem(const char* size)
{
    const std::string mountPoint = m_dir / "fs";
    std::filesystem::create_directory(mountPoint);
    if (::geteuid() != 0)
        m_reason = "mounting a small file system needs root";
    else if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0)
        m_reason = "cannot mount a tmpfs here";
    else
        m_mounted = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // Unmounted here because m_dir's destructor, which deletes the folder, runs after this body.
    if (m_mounted)
        ::umount((m_dir / "fs").c_str());
}
