/*
 * Mounts a tmpfs capped at the given number of bytes, read-only if asked, on a folder it creates;
 * a failed mount only leaves Mounted false, and only a successful mount is detached on
 * destruction.
 */
#include "tests/support/posix/SmallFileSystem.h"

#include <string>
#include <sys/mount.h>

SmallFileSystem::SmallFileSystem(std::filesystem::path folder, std::size_t bytes, bool readOnly)
    : m_folder(std::move(folder))
{
    std::filesystem::create_directories(m_folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    m_mounted = mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0),
                      options.c_str()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    if (m_mounted)
        umount2(m_folder.c_str(), MNT_DETACH);
}
