// The file layer's behaviour on POSIX: locks between processes, links, special files, descriptors, limits.
#include "tests/framework/base/CFileTestCases.h"
#include "tests/support/posix/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// On POSIX a lock that cannot be taken reports EWOULDBLOCK; the Windows file uses
// ERROR_SHARING_VIOLATION.
const LONG kSharingViolationError = EWOULDBLOCK;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The s suffix keeps the leading NUL, so the bytes are compared whole and not as a C string.
const std::string kFilmBytes = "\0film bytes that must survive"s;

void MakeSymlink(const fs::path& film, const fs::path& link)
{
    fs::create_symlink(film, link);
}

// Adds cases in which the second name is a symbolic link to the film, made by MakeSymlink.
INSTANTIATE_TEST_SUITE_P(Symlinks, ExclusiveUseTest,
                         testing::Values(SecondOpenCase{"output through a symlink", "symlink", kCreate, MakeSymlink},
                                         SecondOpenCase{"read and write through a symlink", "symlink",
                                                        CFile::modeReadWrite, MakeSymlink}),
                         CaseName());

TEST(CFileExclusiveUse, RefusesAFileLockedByAnotherProcess)
{
    ScratchFolder folder;
    const fs::path film = folder / "film";
    WriteBytes(film, kFilmBytes);

    // locked carries the child's report that it holds the lock, and release tells it to let go.
    // The lock is therefore held for exactly the time the open is tried.
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_NE(holder, -1);
    if (holder == 0) {
        const int fd = open(film.c_str(), O_RDONLY);
        // The child sends 'y' only if the file opened and flock granted an exclusive lock;
        // anything else sends 'n', and the parent stops at the next assertion.
        char byte = fd != -1 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        if (write(locked[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0)
            _exit(1);
        // _exit ends the child without running exit handlers or the test framework's teardown,
        // which belong to the parent.
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(locked[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    const CFileException error = FailedOpen(film, kCreate);

    // The child is released and reaped before any check, so no expectation runs while the lock is
    // still held.
    ASSERT_EQ(write(release[1], "x", 1), 1);
    waitpid(holder, nullptr, 0);
    for (int fd : {locked[0], locked[1], release[0], release[1]})
        close(fd);
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadBytes(film), kFilmBytes);

    CFile afterwards;  // the lock went with the other process
    EXPECT_TRUE(afterwards.Open(film.c_str(), kRead));
}

std::string Fifo(const ScratchFolder& folder)
{
    const fs::path fifo = folder / "fifo";
    // 0600 gives read and write to the owner only.
    mkfifo(fifo.c_str(), 0600);
    return fifo;
}

// Reading a FIFO waits for a writer and /dev/zero never ends, while neither a FIFO without a
// reader nor /dev/null can hold an output; all four must give accessDenied.
INSTANTIATE_TEST_SUITE_P(
    SpecialFiles, OpenFailureTest,
    testing::Values(OpenFailureCase{"FIFO to read", Fifo, kRead, CFileException::accessDenied},
                    OpenFailureCase{"FIFO to write, nobody reading", Fifo, kCreate, CFileException::accessDenied},
                    OpenFailureCase{"endless device", [](auto&) { return std::string("/dev/zero"); }, kRead,
                                    CFileException::accessDenied},
                    OpenFailureCase{"device as output", [](auto&) { return std::string("/dev/null"); }, kCreate,
                                    CFileException::accessDenied}),
    CaseName());

TEST(CFileOpen, KeepsItsDescriptorFromStartedPrograms)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "x");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    // FD_CLOEXEC closes the descriptor in any program started with exec, so started programs do
    // not inherit the open file.
    EXPECT_TRUE(fcntl(file.m_hFile, F_GETFD) & FD_CLOEXEC);
}

TEST(CFileData, AWriteThatCannotPlaceEverythingIsDiskFullWithTheFullPath)
{
    ScratchFolder folder;
    // The name is opened relative to the scratch folder, so the exception must carry the full path
    // built from it.
    ScopedCurrentDirectory inFolder(folder.Path());
    CFile file;
    file.OpenOrThrow("out", kCreate);
    const std::vector<char> block(4096, 'x');
    // 4096 bytes against a 1000-byte limit means only part can be placed, and a short write must
    // count as diskFull, not as success.
    FileSizeLimit limit(1000);
    try {
        file.Write(block.data(), block.size());
        FAIL() << "wrote past the limit";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::diskFull);
        EXPECT_EQ(error.m_strFileName, (folder / "out").c_str());
    }
}

// ---- causes

struct OsErrorCase {
    int osError;
    int cause;
};

TEST(CFileException, MapsSystemErrorsToCauses)
{
    // Several errors share a cause: path problems give badPath, and EACCES, EPERM and EISDIR give
    // accessDenied. An error with no cause of its own, such as EXDEV, gives genericException.
    const OsErrorCase cases[] = {
        {ENOENT, CFileException::fileNotFound},
        {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},
        {ELOOP, CFileException::badPath},
        {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},
        {EROFS, CFileException::readOnly},
        {EISDIR, CFileException::accessDenied},
        {EWOULDBLOCK, CFileException::sharingViolation},
        {ENOSPC, CFileException::diskFull},
        {EDQUOT, CFileException::diskFull},
        {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles},
        {EIO, CFileException::hardIO},
        {EEXIST, CFileException::fileExists},
        {EXDEV, CFileException::genericException},
    };
    for (const OsErrorCase& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << "errno " << c.osError;
}

}  // namespace
