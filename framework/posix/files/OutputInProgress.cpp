#include "framework/common/files/OutputInProgress.h"

#include "framework/include/CFile.h"

#include "framework/posix/files/UnfinishedOutputs.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden, beside the output, and saying whose and what it is, so that one a power cut left behind explains
// itself: ".Game-f.reelwright-partial", then "-2", "-3", ... while that is taken; cut to fit in a file name.
std::string TemporaryNameFor(const std::string& name, int attempt)
{
    std::string suffix = ".reelwright-partial";
    if (attempt > 0)
        suffix += "-" + std::to_string(attempt + 1);
    return "." + name.substr(0, NAME_MAX - 1 - suffix.size()) + suffix;
}

// A file system that has neither the no-replace rename nor hard links (FAT, exFAT and NTFS through FUSE).
bool LinksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS;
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

}  // namespace

// Unnamed where the file system allows (O_TMPFILE), so even a process killed outright leaves nothing;
// elsewhere a hidden temporary name beside the output, removed by Discard and by an interrupted process
// (UnfinishedOutputs.h).
struct OutputInProgress::State {
    int folder = -1;
    int destination = -1;  // what had the name, locked while we write
    int file = -1;         // the new file
    std::string name;
    bool replace = true;
    std::string temporaryName;  // empty while the new file has no name
    int cleanupEntry = -1;

    int ClaimName();
    int MakeNewFile(int access);
    int PlaceUnnamed();
    int PlaceNamed();
    int RenameOverOwnClaim();
    void NameTemporarily(std::string temporary);
};

OutputInProgress::OutputInProgress() : m_state(std::make_unique<State>()) {}

OutputInProgress::~OutputInProgress()
{
    Discard();
}

int OutputInProgress::Begin(const std::string& path, bool replace, bool readWrite, int& error)
{
    State& s = *m_state;
    s.replace = replace;
    const std::filesystem::path given(path);
    s.name = given.filename().string();
    if (s.name.empty() || s.name == "." || s.name == "..") {
        error = EISDIR;
        return CFile::hFileNull;
    }
    const std::filesystem::path folder = given.parent_path();
    s.folder = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (s.folder == -1) {
        error = errno;
        return CFile::hFileNull;
    }
    if (const int refused = s.ClaimName()) {
        error = refused;
        return CFile::hFileNull;
    }
    const int fd = s.MakeNewFile(readWrite ? O_RDWR : O_WRONLY);
    if (fd == -1) {
        error = errno;
        return CFile::hFileNull;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        close(fd);
        return CFile::hFileNull;
    }
    s.file = fd;
    return fd;
}

int OutputInProgress::State::ClaimName()
{
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    // A folder is never replaced, --force or not: say so rather than that the name is taken.
    if (S_ISDIR(status.st_mode))
        return EISDIR;
    if (!replace)
        return EEXIST;
    if (S_ISLNK(status.st_mode)) {
        // Only the link goes, but a file it leads to that is open elsewhere (the input itself, say) refuses
        // the output as it would under its own name. A target we cannot read is never touched either way.
        destination = openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat target {};
        if (destination != -1 && (fstat(destination, &target) != 0 || !S_ISREG(target.st_mode))) {
            close(destination);
            destination = -1;
        }
        if (destination == -1)
            return 0;
    } else if (!S_ISREG(status.st_mode)) {
        return ENODEV;
    } else {
        // Opened for writing though never written: a file we may not write is not ours to replace.
        destination = openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (destination == -1)
            return errno;
    }
    return flock(destination, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

int OutputInProgress::State::MakeNewFile(int access)
{
    const int fd = openat(folder, ".", O_TMPFILE | access | O_CLOEXEC, 0666);
    if (fd != -1 || !UnnamedFilesUnsupported(errno))
        return fd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = TemporaryNameFor(name, attempt);
        // Made and remembered in one step, or a signal between the two would leave it behind.
        const InterruptionsHeld held;
        const int named =
            openat(folder, temporary.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | access | O_CLOEXEC, 0666);
        if (named != -1)
            NameTemporarily(std::move(temporary));
        if (named != -1 || errno != EEXIST)
            return named;
    }
    errno = EEXIST;
    return -1;
}

void OutputInProgress::State::NameTemporarily(std::string temporary)
{
    temporaryName = std::move(temporary);
    cleanupEntry = RememberUnfinishedOutput(folder, temporaryName.c_str());
}

int OutputInProgress::Commit()
{
    State& s = *m_state;
    if (fsync(s.file) != 0)
        return errno;
    if (const int failure = s.temporaryName.empty() ? s.PlaceUnnamed() : s.PlaceNamed())
        return failure;
    // The move lasts once the folder is on disk; a file system that cannot flush a folder says EINVAL.
    if (fsync(s.folder) != 0 && errno != EINVAL)
        return errno;
    // Named now: what had the name and the folder are let go, then the file itself.
    const int file = s.file;
    s.file = -1;
    Discard();
    // Linux releases the descriptor even when close reports an error, so it is never retried.
    return close(file) != 0 && errno != EINTR ? errno : 0;
}

int OutputInProgress::State::PlaceUnnamed()
{
    // A link never replaces, so it is the whole move when nothing may be replaced.
    if (!replace)
        return LinkUnnamed(file, folder, name.c_str());
    // Only a rename replaces, and it needs a name to move from.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = TemporaryNameFor(name, attempt);
        {
            const InterruptionsHeld held;  // named and remembered in one step
            const int failure = LinkUnnamed(file, folder, temporary.c_str());
            if (failure == EEXIST)
                continue;
            if (failure != 0)
                return failure;
            NameTemporarily(std::move(temporary));
        }
        return PlaceNamed();
    }
    return EEXIST;
}

int OutputInProgress::State::PlaceNamed()
{
    // Moved and forgotten in one step: the temporary name, once free, may be another output's, and a claim
    // of the name that a signal removed could take the finished output with it.
    const InterruptionsHeld held;
    const char* temporary = temporaryName.c_str();
    if (replace) {
        if (renameat(folder, temporary, folder, name.c_str()) != 0)
            return errno;
    } else if (renameat2(folder, temporary, folder, name.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: a link refuses a taken name just as well.
        if (linkat(folder, temporary, folder, name.c_str(), 0) == 0)
            unlinkat(folder, temporary, 0);
        else if (!LinksUnsupported(errno))
            return errno;
        else if (const int failure = RenameOverOwnClaim())
            return failure;
    }
    ForgetUnfinishedOutput(cleanupEntry);
    cleanupEntry = -1;
    temporaryName.clear();
    return 0;
}

int OutputInProgress::State::RenameOverOwnClaim()
{
    // Without links, the name is claimed by creating it exclusively, which fails when it is taken, and the
    // finished file is renamed over that claim: only a file we made is ever replaced. Called with
    // interruptions held, so no signal sees the empty claim: the name goes from free to the whole output, or
    // the claim is removed again.
    const int claim =
        openat(folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (claim == -1)
        return errno;
    close(claim);
    if (renameat(folder, temporaryName.c_str(), folder, name.c_str()) == 0)
        return 0;
    const int failure = errno;
    unlinkat(folder, name.c_str(), 0);
    return failure;
}

void OutputInProgress::Discard()
{
    State& s = *m_state;
    if (!s.temporaryName.empty()) {
        const InterruptionsHeld held;  // removed and forgotten in one step
        unlinkat(s.folder, s.temporaryName.c_str(), 0);
        ForgetUnfinishedOutput(s.cleanupEntry);
        s.cleanupEntry = -1;
        s.temporaryName.clear();
    }
    for (int* fd : {&s.destination, &s.folder, &s.file}) {
        if (*fd != -1)
            close(*fd);
        *fd = -1;
    }
}
