/*
 * Builds and mounts a FAT file system by running outside tools. It checks /dev/fuse, makes a 16M
 * image with truncate, formats it with mkfs.fat and mounts it on the fat folder with fusefat. The
 * first step that fails leaves Mounted false and puts its reason in WhyNot. Only a successful
 * mount is unmounted on destruction.
 */
#include "tests/support/posix/FatFileSystem.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs a program found on the search path with its output discarded; true when it exits with 0.
bool Succeeds(std::vector<std::string> arguments)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error go to /dev/null, keeping the tools' output out of the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp searches PATH for argv[0]; if it fails, pid stays -1 and the short-circuit
    // below skips waitpid.
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

FatFileSystem::FatFileSystem(const std::filesystem::path& scratch) : m_folder(scratch / "fat")
{
    const std::string image = (scratch / "fat.img").string();
    std::filesystem::create_directories(m_folder);
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        m_whyNot = "FUSE is not available here (/dev/fuse cannot be opened)";
        return;
    }
    if (!Succeeds({"truncate", "-s", "16M", image}) || !Succeeds({"mkfs.fat", image})) {
        m_whyNot = "no FAT image could be made (mkfs.fat from dosfstools)";
        return;
    }
    if (!Succeeds({"fusefat", "-o", "rw+", image, m_folder.string()})) {
        m_whyNot = "fusefat could not mount a FAT image";
        return;
    }
    m_mounted = true;
}

FatFileSystem::~FatFileSystem()
{
    if (m_mounted)
        Succeeds({"fusermount", "-u", "-z", m_folder.string()});
}
