#include "app/framework/posix/files/OutputInProgress.h"

#include "app/framework/posix/files/UnfinishedOutputs.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden, beside the output and saying whose it is (".Game-f.x3Kq9Z"), cut to fit in a file name.
std::string TemporaryNameFor(const std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int kRandomLetters = 6;
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string temporary = "." + name.substr(0, NAME_MAX - 2 - kRandomLetters) + ".";
    for (int i = 0; i < kRandomLetters; ++i)
        temporary += kLetters[pick(random)];
    return temporary;
}

// Older kernels and some file systems (network, FAT) have no unnamed files.
bool UnnamedFilesUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives an unnamed file a name; fails with EEXIST when the name is taken.
int LinkUnnamed(int fd, int folder, const char* name)
{
    if (linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != ENOENT && errno != EPERM)
        return errno;
    // Linking a descriptor directly takes a privilege; through /proc it takes none.
    char procPath[32];
    std::snprintf(procPath, sizeof procPath, "/proc/self/fd/%d", fd);
    return linkat(AT_FDCWD, procPath, folder, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

} // namespace

int OutputInProgress::Begin(const std::string& path, bool replace, int access)
{
    m_replace = replace;
    const std::filesystem::path given(path);
    m_name = given.filename().string();
    if (m_name.empty() || m_name == "." || m_name == "..") {
        errno = EISDIR;
        return -1;
    }
    const std::filesystem::path folder = given.parent_path();
    m_folder = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder == -1)
        return -1;
    if (const int refused = ClaimName()) {
        errno = refused;
        return -1;
    }
    const int fd = MakeNewFile(access);
    if (fd != -1 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        close(fd);
        errno = failure;
        return -1;
    }
    return fd;
}

int OutputInProgress::ClaimName()
{
    struct stat status {};
    if (fstatat(m_folder, m_name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (!m_replace)
        return EEXIST;
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (S_ISLNK(status.st_mode)) {
        // Only the link goes, but a file it leads to that is open elsewhere (the input itself, say) refuses
        // the output as it would under its own name. A target we cannot read is never touched either way.
        m_destination = openat(m_folder, m_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat target {};
        if (m_destination != -1 && (fstat(m_destination, &target) != 0 || !S_ISREG(target.st_mode))) {
            close(m_destination);
            m_destination = -1;
        }
        if (m_destination == -1)
            return 0;
    } else if (!S_ISREG(status.st_mode)) {
        return ENODEV;
    } else {
        // Opened for writing though never written: a file we may not write is not ours to replace.
        m_destination = openat(m_folder, m_name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (m_destination == -1)
            return errno;
    }
    return flock(m_destination, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

int OutputInProgress::MakeNewFile(int access)
{
    const int fd = openat(m_folder, ".", O_TMPFILE | access | O_CLOEXEC, 0666);
    if (fd != -1 || !UnnamedFilesUnsupported(errno))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = TemporaryNameFor(m_name);
        const int named = openat(m_folder, temporary.c_str(),
                                 O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | access | O_CLOEXEC, 0666);
        if (named != -1)
            NameTemporarily(std::move(temporary));
        if (named != -1 || errno != EEXIST)
            return named;
    }
    errno = EEXIST;
    return -1;
}

void OutputInProgress::NameTemporarily(std::string name)
{
    m_temporaryName = std::move(name);
    m_cleanupEntry = RememberUnfinishedOutput(m_folder, m_temporaryName.c_str());
}

int OutputInProgress::Complete(int fd)
{
    if (fsync(fd) != 0)
        return errno;
    if (const int failure = m_temporaryName.empty() ? PlaceUnnamed(fd) : PlaceNamed())
        return failure;
    // The move lasts once the folder is on disk; a file system that cannot flush a folder says EINVAL.
    if (fsync(m_folder) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

int OutputInProgress::PlaceUnnamed(int fd)
{
    // A link never replaces, so it is the whole move when nothing may be replaced.
    if (!m_replace)
        return LinkUnnamed(fd, m_folder, m_name.c_str());
    // Only a rename replaces, and it needs a name to move from.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = TemporaryNameFor(m_name);
        const int failure = LinkUnnamed(fd, m_folder, temporary.c_str());
        if (failure == EEXIST)
            continue;
        if (failure != 0)
            return failure;
        NameTemporarily(std::move(temporary));
        return PlaceNamed();
    }
    return EEXIST;
}

int OutputInProgress::PlaceNamed()
{
    const char* temporary = m_temporaryName.c_str();
    if (m_replace) {
        if (renameat(m_folder, temporary, m_folder, m_name.c_str()) != 0)
            return errno;
    } else if (renameat2(m_folder, temporary, m_folder, m_name.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: a link refuses a taken name just as well.
        if (linkat(m_folder, temporary, m_folder, m_name.c_str(), 0) != 0)
            return errno;
        unlinkat(m_folder, temporary, 0);
    }
    ForgetUnfinishedOutput(m_cleanupEntry);
    m_cleanupEntry = -1;
    m_temporaryName.clear();
    return 0;
}

void OutputInProgress::Discard()
{
    if (!m_temporaryName.empty()) {
        unlinkat(m_folder, m_temporaryName.c_str(), 0);
        ForgetUnfinishedOutput(m_cleanupEntry);
        m_cleanupEntry = -1;
        m_temporaryName.clear();
    }
    for (int* fd : {&m_destination, &m_folder}) {
        if (*fd != -1)
            close(*fd);
        *fd = -1;
    }
}
