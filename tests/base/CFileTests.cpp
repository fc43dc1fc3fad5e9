/*
 * Checks the file wrapper from the outside. An open holds the file for exclusive use: a second
 * open in this process is refused, whether it names the file directly or through a link, and so is
 * an open of a file another process has locked. A failed open returns false or throws, with a
 * cause and the full path. Reads, writes and seeks report short reads, bad seeks, denied writes
 * and a full disk, a closed file throws invalidFile, and system errors map to causes. FailedOpen
 * is the shared way to attempt an open that must fail and collect its error record.
 */
#include "app/framework/include/CFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Scratch.h"

#include "tests/support/NamedCase.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Even reading asks for exclusive use, which is why a second kRead of the same file is expected to
// be refused below.
constexpr UINT kRead = CFile::modeRead | CFile::typeBinary | CFile::shareExclusive;
constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive;
// The s suffix keeps the leading NUL: built from a plain char pointer the string would stop at
// that first byte and be empty, and every byte-for-byte check against it would prove nothing.
const std::string kFilmBytes = "\0film bytes that must survive"s;

// The failure of an open that should fail; fails the test if it succeeds.
CFileException FailedOpen(const std::string& path, UINT flags)
{
    // A fresh object on each call, so nothing is held open once the helper returns.
    CFile file;
    CFileException error;
    // The path is streamed so a failing parameterized case shows which name opened when it should
    // not have.
    EXPECT_FALSE(file.Open(path.c_str(), flags, &error)) << path;
    EXPECT_FALSE(file.IsOpen());
    // The record is returned even when the open wrongly succeeded; the test is already marked
    // failed then, and the field checks only add detail.
    return error;
}

// ---- exclusive use

struct SecondOpenCase : NamedCase {
    const char* secondName; // under the folder; "film" is the open input
    UINT flags;
};

class ExclusiveUseTest : public testing::TestWithParam<SecondOpenCase> {};

TEST_P(ExclusiveUseTest, RefusesASecondOpenOfAnOpenFileAndLeavesItsBytes)
{
    const SecondOpenCase& c = GetParam();
    ScratchFolder folder;
    WriteBytes(folder / "film", kFilmBytes);
    // The cases expect the open to be refused through these names too, so exclusive use has to
    // follow the underlying file, not the name given.
    fs::create_hard_link(folder / "film", folder / "hard-link");
    fs::create_symlink(folder / "film", folder / "symlink");

    CFile input;
    // The input stays open to the end of the test, so every second open below meets a held file.
    ASSERT_TRUE(input.Open((folder / "film").c_str(), kRead));
    const std::string second = (folder / c.secondName).string();
    const CFileException error = FailedOpen(second, c.flags);

    EXPECT_EQ(error.m_cause, CFileException::sharingViolation) << c.what;
    // The system error is expected to be EWOULDBLOCK, the errno of a lock attempt that would have
    // had to wait, so the open refuses at once instead of blocking.
    EXPECT_EQ(error.m_lOsError, EWOULDBLOCK) << c.what;
    EXPECT_EQ(error.m_strFileName, second.c_str()) << c.what;
    // Three cases open with kCreate; this shows a refused open did not truncate or otherwise touch
    // the film before failing.
    EXPECT_EQ(ReadBytes(folder / "film"), kFilmBytes) << c.what;
}

// The first two cases name the film directly, the next two reach it through a hard link or a
// symlink for writing, and the last asks for reading and writing through the symlink.
INSTANTIATE_TEST_SUITE_P(Cases, ExclusiveUseTest, testing::Values(
    SecondOpenCase{"read again", "film", kRead},
    SecondOpenCase{"output naming the input", "film", kCreate},
    SecondOpenCase{"output through a hard link", "hard-link", kCreate},
    SecondOpenCase{"output through a symlink", "symlink", kCreate},
    SecondOpenCase{"read and write through a symlink", "symlink", CFile::modeReadWrite}), CaseName());

TEST(CFileExclusiveUse, RefusesAFileLockedByAnotherProcess)
{
    ScratchFolder folder;
    const fs::path film = folder / "film";
    WriteBytes(film, kFilmBytes);

    // locked carries one byte from the child saying whether it got the lock; release keeps the
    // child, and with it the lock, alive until the parent has made its attempt.
    int locked[2], release[2];
    ASSERT_EQ(pipe(locked), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    ASSERT_NE(holder, -1);
    // The child leaves with _exit, not exit or return, so the forked copy does not run exit
    // handlers or destructors that belong to the parent's test run.
    if (holder == 0) {
        const int fd = open(film.c_str(), O_RDONLY);
        // 'n' when the open or the lock failed, so the parent stops at its check instead of
        // testing against a file nobody holds.
        char byte = fd != -1 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
        // After reporting, the child blocks reading release; a failed pipe call ends it with
        // status 1.
        if (write(locked[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0)
            _exit(1);
        _exit(0);
    }
    char answer = 0;
    // Waiting for the child's byte orders the steps: the parent tries to open only once the lock
    // is in place.
    ASSERT_EQ(read(locked[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    // kCreate would truncate on success, so the byte check below also shows the refusal came
    // before any change.
    const CFileException error = FailedOpen(film, kCreate);

    // Releasing has to come before waitpid: the child is blocked reading release, so waiting first
    // would hang both processes.
    ASSERT_EQ(write(release[1], "x", 1), 1);
    waitpid(holder, nullptr, 0);
    // Both ends of both pipes are closed here in the parent; the child's copies went with it.
    for (int fd : {locked[0], locked[1], release[0], release[1]})
        close(fd);
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(ReadBytes(film), kFilmBytes);

    CFile afterwards; // the lock went with the other process
    EXPECT_TRUE(afterwards.Open(film.c_str(), kRead));
}

TEST(CFileExclusiveUse, CloseReopenAndDestructionReleaseTheLock)
{
    ScratchFolder folder;
    WriteBytes(folder / "a", "a");
    WriteBytes(folder / "b", "b");
    // One probe object is reopened after each release; a lock left behind by any of the three ways
    // would make its open fail.
    CFile probe;

    CFile closed;
    ASSERT_TRUE(closed.Open((folder / "a").c_str(), kRead));
    // Close is the first way to release.
    closed.Close();
    EXPECT_TRUE(probe.Open((folder / "a").c_str(), kRead));
    probe.Close();

    CFile reopened;
    ASSERT_TRUE(reopened.Open((folder / "a").c_str(), kRead));
    // Opening another file on the same object is the second: the lock on a has to go with it, as
    // the probe then checks.
    ASSERT_TRUE(reopened.Open((folder / "b").c_str(), kRead));
    EXPECT_TRUE(probe.Open((folder / "a").c_str(), kRead));
    probe.Close();

    {
        CFile destroyed;
        ASSERT_TRUE(destroyed.Open((folder / "a").c_str(), kRead));
    }
    EXPECT_TRUE(probe.Open((folder / "a").c_str(), kRead));
}

// ---- open failures

struct OpenFailureCase : NamedCase {
    // Called with the test's own folder, so a case can create what it needs, a file or a FIFO,
    // before returning the path to open.
    std::function<std::string(const ScratchFolder&)> path;
    UINT flags;
    // Compared with the record's m_cause, using CFileException's cause values.
    int cause;
};

class OpenFailureTest : public testing::TestWithParam<OpenFailureCase> {};

TEST_P(OpenFailureTest, ReturnsFalseWithTheCauseAndTheFullPath)
{
    const OpenFailureCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = c.path(folder);

    const CFileException error = FailedOpen(path, c.flags);

    EXPECT_EQ(error.m_cause, c.cause) << c.what;
    // The record names the path exactly as the case built it.
    EXPECT_EQ(error.m_strFileName, path.c_str()) << c.what;
}

// Makes a FIFO in the folder and returns its path; both FIFO cases expect the open to fail at once
// with accessDenied rather than wait for the other end.
std::string Fifo(const ScratchFolder& folder)
{
    const fs::path fifo = folder / "fifo";
    mkfifo(fifo.c_str(), 0600);
    return fifo;
}

// A missing name is fileNotFound; a name whose folder is missing, that runs through a file, or
// that is empty is badPath; and each case naming something other than a regular file, whether a
// folder, a FIFO or a device, read or written, is accessDenied.
INSTANTIATE_TEST_SUITE_P(Cases, OpenFailureTest, testing::Values(
    OpenFailureCase{"missing file", [](auto& f) { return (f / "missing").string(); }, kRead,
                    CFileException::fileNotFound},
    OpenFailureCase{"output in a missing folder", [](auto& f) { return (f / "no/out").string(); }, kCreate,
                    CFileException::badPath},
    OpenFailureCase{"a file taken for a folder", [](auto& f) { WriteBytes(f / "file", "x"); return (f / "file/out").string(); },
                    kCreate, CFileException::badPath},
    OpenFailureCase{"empty name", [](auto&) { return std::string(); }, kCreate, CFileException::badPath},
    OpenFailureCase{"directory to read", [](auto& f) { return f.Path().string(); }, kRead,
                    CFileException::accessDenied},
    OpenFailureCase{"directory to write", [](auto& f) { return f.Path().string(); }, kCreate,
                    CFileException::accessDenied},
    OpenFailureCase{"FIFO to read", Fifo, kRead, CFileException::accessDenied},
    OpenFailureCase{"FIFO to write, nobody reading", Fifo, kCreate, CFileException::accessDenied},
    OpenFailureCase{"endless device", [](auto&) { return std::string("/dev/zero"); }, kRead,
                    CFileException::accessDenied},
    OpenFailureCase{"device as output", [](auto&) { return std::string("/dev/null"); }, kCreate,
                    CFileException::accessDenied}), CaseName());

// Without an error record a failed open neither throws nor reports anything; the false result is
// the only sign.
TEST(CFileOpen, OpenWithoutAnErrorRecordJustReturnsFalse)
{
    CFile file;
    EXPECT_FALSE(file.Open("/nonexistent/film", kRead));
}

// OpenOrThrow raises the record Open would have filled: the cause and the name it was given.
TEST(CFileOpen, OpenOrThrowRaisesTheOpenFailure)
{
    ScratchFolder folder;
    CFile file;
    try {
        file.OpenOrThrow((folder / "no/out").c_str(), kCreate);
        // Reached only if OpenOrThrow returned normally.
        FAIL() << "created a file in a missing folder";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badPath);
        EXPECT_EQ(error.m_strFileName, (folder / "no/out").c_str());
    }
}

// FD_CLOEXEC on the descriptor means a program started through exec does not inherit the open
// file.
TEST(CFileOpen, KeepsItsDescriptorFromStartedPrograms)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "x");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    // m_hFile is the descriptor itself, so fcntl can read its flags directly.
    EXPECT_TRUE(fcntl(file.m_hFile, F_GETFD) & FD_CLOEXEC);
}

TEST(CFileOpen, ReportsTheFullPathOfARelativeName)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "x");
    fs::create_directory(folder / "sub");
    // With the working folder moved into the scratch folder, the relative name below resolves
    // there.
    ScopedCurrentDirectory inFolder(folder.Path());
    CFile file;
    ASSERT_TRUE(file.Open("./sub/../film", kRead));
    // Both the . step and the sub/.. step are gone from the reported name: ./sub/../film becomes
    // the folder's path plus film.
    EXPECT_EQ(file.GetFilePath(), (folder / "film").c_str());
    file.Close();
    // GetFilePath is empty after Close, though a later operation on the closed file still names
    // the file in its error, as CFileClose checks.
    EXPECT_TRUE(file.GetFilePath().IsEmpty());
}

// ---- reading, writing, positioning

TEST(CFileData, ReadGivesWhatItGotThenZeroAtTheEnd)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "12345");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    // GetLength reports 5 without moving the position: the first Read still starts at byte 0.
    EXPECT_EQ(file.GetLength(), 5u);
    char buffer[3];
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "123");
    // A short read: only 2 of the 3 bytes asked for remain, and Read returns that count rather
    // than failing.
    EXPECT_EQ(file.Read(buffer, 3), 2u);
    EXPECT_EQ(std::string(buffer, 2), "45");
    // At the end Read returns 0 rather than throwing.
    EXPECT_EQ(file.Read(buffer, 3), 0u);
}

TEST(CFileData, CreateReplacesAnExistingFileOnClose)
{
    ScratchFolder folder;
    // 29 bytes before; after writing 3 and closing, the file must hold exactly those 3, so
    // creating truncates rather than writing over the start.
    WriteBytes(folder / "out", "a much longer earlier content");
    CFile file;
    file.OpenOrThrow((folder / "out").c_str(), kCreate);
    file.Write("new", 3);
    file.Close();
    EXPECT_EQ(ReadBytes(folder / "out"), "new");
}

TEST(CFileData, SeeksFromEachOrigin)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123456789");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    char byte;

    // Trace: begin 4 gives 4; current +2 gives 6, and reading takes byte 6 and moves to 7; end -1
    // gives 9.
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    EXPECT_EQ(file.Seek(2, CFile::current), 6u);
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '6');
    EXPECT_EQ(file.Seek(-1, CFile::end), 9u);
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '9');
    file.Seek(128, CFile::begin); // past the end is not an error
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    // Seek 1 then current +2 must land on 3: current counts from the fresh position, not from the
    // 128 set before it.
    file.Seek(1, CFile::begin);
    file.Seek(2, CFile::current);
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '3');
}

TEST(CFileData, SeekBeforeTheStartIsABadSeekNamingTheFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    try {
        // A negative absolute position cannot be reached, unlike one past the end.
        file.Seek(-1, CFile::begin);
        FAIL() << "seeked before the start";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badSeek);
        EXPECT_EQ(error.m_strFileName, (folder / "film").c_str());
    }
}

TEST(CFileData, WritingToAFileOpenForReadingIsDeniedAndNamesIt)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").c_str(), kRead));
    try {
        // The file was opened with kRead only.
        file.Write("x", 1);
        FAIL() << "wrote to a file open for reading";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        EXPECT_EQ(error.m_strFileName, (folder / "film").c_str());
    }
    // The denied write left the bytes as they were.
    EXPECT_EQ(ReadBytes(folder / "film"), "0123");
}

TEST(CFileData, AWriteThatCannotPlaceEverythingIsDiskFullWithTheFullPath)
{
    ScratchFolder folder;
    // The file is opened by the relative name out, so the full path in the error has to come from
    // resolving it.
    ScopedCurrentDirectory inFolder(folder.Path());
    CFile file;
    file.OpenOrThrow("out", kCreate);
    const std::vector<char> block(4096, 'x');
    // The limit is set after the file is created, so only the write meets it; the whole block
    // cannot be placed under it, and the partial write is expected as diskFull rather than a short
    // count.
    FileSizeLimit limit(1000);
    try {
        file.Write(block.data(), block.size());
        FAIL() << "wrote past the limit";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::diskFull);
        EXPECT_EQ(error.m_strFileName, (folder / "out").c_str());
    }
}

struct ClosedOperationCase : NamedCase {
    // Runs one operation against a CFile that was never opened.
    std::function<void(CFile&)> operation;
};

class ClosedFileTest : public testing::TestWithParam<ClosedOperationCase> {};

TEST_P(ClosedFileTest, OperationsOnAClosedFileThrowInvalidFileNamingNoFile)
{
    CFile file;
    try {
        GetParam().operation(file);
        FAIL() << GetParam().what << " worked on a closed file";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::invalidFile) << GetParam().what;
        // Never opened, the file has no name to give, so the record's name is empty.
        EXPECT_TRUE(error.m_strFileName.IsEmpty()) << GetParam().what;
    }
}

// Read, Write and Seek are each expected to throw invalidFile on a file that was never opened.
INSTANTIATE_TEST_SUITE_P(Cases, ClosedFileTest, testing::Values(
    ClosedOperationCase{"Read", [](CFile& f) { char b; f.Read(&b, 1); }},
    ClosedOperationCase{"Write", [](CFile& f) { f.Write("x", 1); }},
    ClosedOperationCase{"Seek", [](CFile& f) { f.Seek(0, CFile::begin); }}), CaseName());

// Once a file has been open, using it after Close names it: the user can tell which file was meant.
TEST(CFileClose, AClosedFileNamesTheFileItHad)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123");
    ScopedCurrentDirectory inFolder(folder.Path());
    CFile file;
    ASSERT_TRUE(file.Open("film", kRead));
    file.Close();
    try {
        // 128 is past the end, which an open file accepts without error, so only the closed state
        // can make this Seek throw.
        file.Seek(128, CFile::begin);
        FAIL() << "seeked in a closed file";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::invalidFile);
        // Unlike the never-opened case, the record names the file the object had, as a full path
        // though it was opened as film.
        EXPECT_EQ(error.m_strFileName, (folder / "film").c_str());
    }
}

TEST(CFileClose, ClosingAClosedFileDoesNothing)
{
    CFile file;
    EXPECT_NO_THROW(file.Close());
    // A second Close is just as quiet, and the handle stays at hFileNull.
    EXPECT_NO_THROW(file.Close());
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
}

// ---- causes

struct OsErrorCase {
    int osError;
    int cause;
};

TEST(CFileException, MapsSystemErrorsToCauses)
{
    // Several system errors share one cause: ENOTDIR, ENAMETOOLONG and ELOOP all give badPath, and
    // EXDEV is expected as genericException.
    const OsErrorCase cases[] = {
        {ENOENT, CFileException::fileNotFound},     {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath},    {ELOOP, CFileException::badPath},
        {EACCES, CFileException::accessDenied},     {EPERM, CFileException::accessDenied},
        {EROFS, CFileException::accessDenied},      {EISDIR, CFileException::accessDenied},
        {EWOULDBLOCK, CFileException::sharingViolation}, {ENOSPC, CFileException::diskFull},
        {EDQUOT, CFileException::diskFull},         {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles}, {EIO, CFileException::hardIO},
        {EEXIST, CFileException::fileExists},       {EXDEV, CFileException::genericException},
    };
    // The errno is streamed so a failing row shows which one.
    for (const OsErrorCase& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << "errno " << c.osError;
}

} // namespace
