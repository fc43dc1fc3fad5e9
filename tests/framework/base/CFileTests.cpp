/*
 * Tests CFile's portable behaviour: exclusive use of an open file, the cause and full path that a
 * failed open reports, reading, writing and seeking, and what a closed object reports. It defines
 * FailedOpen, which CFileTestCases.h declares for the other file tests. ExclusiveUseTest and
 * OpenFailureTest take their case types from that header. The sharing-violation code they compare
 * with is the system value the header declares.
 */
#include "tests/framework/base/CFileTestCases.h"
#include "tests/support/HeldFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;

// Opens path on a fresh CFile with an error record and adds a test failure if the open succeeds or
// leaves the file open. It returns the record so the caller can check its cause and path.
CFileException FailedOpen(const std::string& path, UINT flags)
{
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path.c_str(), flags, &error)) << path;
    EXPECT_FALSE(file.IsOpen());
    return error;
}

namespace {

// The s literal keeps the leading zero byte, which a plain char pointer would end the string at,
// so the read-back check also covers a zero byte.
const std::string kFilmBytes = "\0film bytes that must survive"s;

// ---- exclusive use

TEST_P(ExclusiveUseTest, RefusesASecondOpenOfAnOpenFileAndLeavesItsBytes)
{
    const SecondOpenCase& c = GetParam();
    ScratchFolder folder;
    WriteBytes(folder / "film", kFilmBytes);
    if (c.makeLink)
        c.makeLink(folder / "film", folder / c.secondName);

    CFile input;
    // The first handle holds "film" for reading with shareExclusive. The second open, through the
    // same name or a hard link, must then fail as a sharing violation.
    ASSERT_TRUE(input.Open((folder / "film").string().c_str(), kRead));
    const std::string second = (folder / c.secondName).string();
    const CFileException error = FailedOpen(second, c.flags);

    input.Close();  // Windows lets nobody read it while it is held

    // The record was filled before Close, so closing does not change it. The bytes read back show
    // that a refused open, even one asking to create, left the file as it was.
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation) << c.what;
    EXPECT_EQ(error.m_lOsError, kSharingViolationError) << c.what;
    EXPECT_EQ(error.m_strFileName, second.c_str()) << c.what;
    EXPECT_EQ(ReadBytes(folder / "film"), kFilmBytes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExclusiveUseTest,
                         testing::Values(SecondOpenCase{"read again", "film", kRead, nullptr},
                                         SecondOpenCase{"output naming the input", "film", kCreate, nullptr},
                                         SecondOpenCase{"output through a hard link", "hard-link", kCreate,
                                                        [](const fs::path& film, const fs::path& link) {
                                                            // A hard link is a second name for the same file, so
                                                            // the refusal must follow the file and not the name.
                                                            fs::create_hard_link(film, link);
                                                        }}),
                         CaseName());

TEST(CFileExclusiveUse, RefusesAFileAnotherHandleHolds)
{
    ScratchFolder folder;
    const fs::path film = folder / "film";
    WriteBytes(film, kFilmBytes);
    CFileException error;
    {
        // For this block another handle holds the file; once it is gone, a plain read open
        // succeeds again.
        const HeldFile held(film);
        error = FailedOpen(film.string(), kCreate);
    }
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_EQ(error.m_lOsError, kSharingViolationError);
    EXPECT_EQ(ReadBytes(film), kFilmBytes);
    CFile afterwards;
    EXPECT_TRUE(afterwards.Open(film.string().c_str(), kRead));
}

// Three ways of letting go are checked in turn, each followed by probe reopening "a": Close, Open
// of another file on the same object, and the destructor at the end of a block.
TEST(CFileExclusiveUse, CloseReopenAndDestructionReleaseTheLock)
{
    ScratchFolder folder;
    WriteBytes(folder / "a", "a");
    WriteBytes(folder / "b", "b");
    const std::string a = (folder / "a").string();
    CFile probe;

    CFile closed;
    ASSERT_TRUE(closed.Open(a.c_str(), kRead));
    closed.Close();
    EXPECT_TRUE(probe.Open(a.c_str(), kRead));
    probe.Close();

    CFile reopened;
    ASSERT_TRUE(reopened.Open(a.c_str(), kRead));
    ASSERT_TRUE(reopened.Open((folder / "b").string().c_str(), kRead));
    EXPECT_TRUE(probe.Open(a.c_str(), kRead));
    probe.Close();

    {
        CFile destroyed;
        ASSERT_TRUE(destroyed.Open(a.c_str(), kRead));
    }
    EXPECT_TRUE(probe.Open(a.c_str(), kRead));
}

// ---- open failures

TEST_P(OpenFailureTest, ReturnsFalseWithTheCauseAndTheFullPath)
{
    const OpenFailureCase& c = GetParam();
    ScratchFolder folder;
    // Each case's lambda builds its path inside the fresh scratch folder and first creates what it
    // needs, as the file-in-place-of-a-folder case does.
    const std::string path = c.path(folder);

    const CFileException error = FailedOpen(path, c.flags);

    EXPECT_EQ(error.m_cause, c.cause) << c.what;
    EXPECT_EQ(error.m_strFileName, path.c_str()) << c.what;
}

// A missing file is fileNotFound. A missing folder, a file where a folder should be, or an empty
// name is badPath. A directory opened to read is accessDenied, and one opened to write, with or
// without modeNoReplace, is isFolder.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFailureTest,
    testing::Values(OpenFailureCase{"missing file", [](auto& f) { return (f / "missing").string(); }, kRead,
                                    CFileException::fileNotFound},
                    OpenFailureCase{"output in a missing folder", [](auto& f) { return (f / "no" / "out").string(); },
                                    kCreate, CFileException::badPath},
                    OpenFailureCase{"a file taken for a folder",
                                    [](auto& f) {
                                        WriteBytes(f / "file", "x");
                                        return (f / "file" / "out").string();
                                    },
                                    kCreate, CFileException::badPath},
                    OpenFailureCase{"empty name", [](auto&) { return std::string(); }, kCreate,
                                    CFileException::badPath},
                    OpenFailureCase{"directory to read", [](auto& f) { return f.Path().string(); }, kRead,
                                    CFileException::accessDenied},
                    OpenFailureCase{"directory to write", [](auto& f) { return f.Path().string(); }, kCreate,
                                    CFileException::isFolder},
                    OpenFailureCase{"directory to write, never replacing", [](auto& f) { return f.Path().string(); },
                                    kCreateNew, CFileException::isFolder}),
    CaseName());

TEST(CFileOpen, OpenWithoutAnErrorRecordJustReturnsFalse)
{
    ScratchFolder folder;
    CFile file;
    // Without an error record, a failed Open reports only through its false result.
    EXPECT_FALSE(file.Open((folder / "nonexistent" / "film").string().c_str(), kRead));
}

TEST(CFileOpen, OpenOrThrowRaisesTheOpenFailure)
{
    ScratchFolder folder;
    const std::string path = (folder / "no" / "out").string();
    CFile file;
    try {
        file.OpenOrThrow(path.c_str(), kCreate);
        FAIL() << "created a file in a missing folder";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badPath);
        EXPECT_EQ(error.m_strFileName, path.c_str());
    }
}

TEST(CFileOpen, ReportsTheFullPathOfARelativeName)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "x");
    fs::create_directory(folder / "sub");
    ScopedCurrentDirectory inFolder(folder.Path());
    CFile file;
    ASSERT_TRUE(file.Open("./sub/../film", kRead));
    // With the folder current, the relative "./sub/../film" is reported as the full path with
    // "sub/.." resolved, and Close empties it.
    EXPECT_EQ(file.GetFilePath(), (folder / "film").string().c_str());
    file.Close();
    EXPECT_TRUE(file.GetFilePath().IsEmpty());
}

// ---- reading, writing, positioning

TEST(CFileData, ReadGivesWhatItGotThenZeroAtTheEnd)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "12345");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(), kRead));
    EXPECT_EQ(file.GetLength(), 5u);
    char buffer[3];
    // Read returns how many bytes it got: 3 of the 5, then the last 2, then 0 at the end.
    EXPECT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "123");
    EXPECT_EQ(file.Read(buffer, 3), 2u);
    EXPECT_EQ(std::string(buffer, 2), "45");
    EXPECT_EQ(file.Read(buffer, 3), 0u);
}

// The length Open found is kept for a reader that takes the file as it was opened; GetLength asks again.
// The modification time comes from the same look at the file.
TEST(CFileData, KeepsTheLengthItWasOpenedWithWhileGetLengthMeasuresNow)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "12345");
    // 2001-09-09 01:46:40 UTC, and a second before 1970
    for (const std::int64_t seconds : {std::int64_t(1000000000), std::int64_t(-1)}) {
        // The time is set before each open because GetModifiedAtOpen gives the time read at Open;
        // the second pass checks that a time before 1970 comes back as -1.
        std::filesystem::last_write_time(folder / "film", std::chrono::file_clock::from_sys(
                                                              std::chrono::sys_seconds(std::chrono::seconds(seconds))));
        CFile reader;
        reader.OpenOrThrow((folder / "film").string().c_str(), CFile::modeRead | CFile::shareExclusive);
        EXPECT_EQ(reader.GetModifiedAtOpen(), seconds);
    }
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(),
                          CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary));
    EXPECT_EQ(file.GetLengthAtOpen(), 5u);
    file.Seek(0, CFile::end);
    file.Write("678", 3);
    EXPECT_EQ(file.GetLength(), 8u);
    // After three bytes are appended, GetLengthAtOpen still gives 5 while GetLength gives 8.
    EXPECT_EQ(file.GetLengthAtOpen(), 5u);

    CFile output;
    output.OpenOrThrow((folder / "out").string().c_str(), kCreate);
    // An output just created reports a length of 0 at open.
    EXPECT_EQ(output.GetLengthAtOpen(), 0u);
}

TEST(CFileData, CreateReplacesAnExistingFileOnClose)
{
    ScratchFolder folder;
    WriteBytes(folder / "out", "a much longer earlier content");
    CFile file;
    file.OpenOrThrow((folder / "out").string().c_str(), kCreate);
    file.Write("new", 3);
    file.Close();
    EXPECT_EQ(ReadBytes(folder / "out"), "new");
}

TEST(CFileData, SeeksFromEachOrigin)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123456789");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(), kRead));
    char byte;

    // Seek returns the new position from the start: 4, then 4 + 2 = 6, then 10 - 1 = 9 from the
    // end.
    EXPECT_EQ(file.Seek(4, CFile::begin), 4u);
    EXPECT_EQ(file.Seek(2, CFile::current), 6u);
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '6');
    EXPECT_EQ(file.Seek(-1, CFile::end), 9u);
    file.Read(&byte, 1);
    EXPECT_EQ(byte, '9');
    file.Seek(128, CFile::begin);  // past the end is not an error
    EXPECT_EQ(file.Read(&byte, 1), 0u);
    // After the seek past the end, positioning still works: 1 then +2 reaches '3'.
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
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(), kRead));
    try {
        // A target before byte 0 throws badSeek with the file's path.
        file.Seek(-1, CFile::begin);
        FAIL() << "seeked before the start";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::badSeek);
        EXPECT_EQ(error.m_strFileName, (folder / "film").string().c_str());
    }
}

TEST(CFileData, WritingToAFileOpenForReadingIsDeniedAndNamesIt)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "0123");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(), kRead));
    try {
        // Write on a read-only open throws accessDenied with the path, and the file keeps its
        // bytes.
        file.Write("x", 1);
        FAIL() << "wrote to a file open for reading";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        EXPECT_EQ(error.m_strFileName, (folder / "film").string().c_str());
    }
    file.Close();
    EXPECT_EQ(ReadBytes(folder / "film"), "0123");
}

struct ClosedOperationCase : NamedCase {
    std::function<void(CFile&)> operation;
};

class ClosedFileTest : public testing::TestWithParam<ClosedOperationCase> {};

// A CFile that never had a file throws invalidFile from Read, Write and Seek, with an empty file
// name.
TEST_P(ClosedFileTest, OperationsOnAClosedFileThrowInvalidFileNamingNoFile)
{
    CFile file;
    try {
        GetParam().operation(file);
        FAIL() << GetParam().what << " worked on a closed file";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::invalidFile) << GetParam().what;
        EXPECT_TRUE(error.m_strFileName.IsEmpty()) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosedFileTest,
                         testing::Values(ClosedOperationCase{"Read",
                                                             [](CFile& f) {
                                                                 char b;
                                                                 f.Read(&b, 1);
                                                             }},
                                         ClosedOperationCase{"Write", [](CFile& f) { f.Write("x", 1); }},
                                         ClosedOperationCase{"Seek", [](CFile& f) { f.Seek(0, CFile::begin); }}),
                         CaseName());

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
        // After Close the object keeps the full path of the file it had, so the invalidFile error
        // names it, unlike a never-opened CFile.
        file.Seek(128, CFile::begin);
        FAIL() << "seeked in a closed file";
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::invalidFile);
        EXPECT_EQ(error.m_strFileName, (folder / "film").string().c_str());
    }
}

TEST(CFileClose, ClosingAClosedFileDoesNothing)
{
    CFile file;
    EXPECT_NO_THROW(file.Close());
    EXPECT_NO_THROW(file.Close());
    // Close on a closed file does nothing, even twice, and the handle stays hFileNull.
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);
}

}  // namespace
