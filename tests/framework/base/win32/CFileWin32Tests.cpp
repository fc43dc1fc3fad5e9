// The file layer's behaviour on Windows: devices, handles, names in UTF-16, the system's error codes.
#include "tests/framework/base/CFileTestCases.h"

#include <gtest/gtest.h>

#include <windows.h>

const LONG kSharingViolationError = ERROR_SHARING_VIOLATION;
const bool kOutputsHaveNoNameUntilComplete = false;

namespace {

namespace fs = std::filesystem;

INSTANTIATE_TEST_SUITE_P(SystemNames, OpenFailureTest,
                         testing::Values(OpenFailureCase{"device to read", [](auto&) { return std::string("NUL"); },
                                                         kRead, CFileException::accessDenied},
                                         OpenFailureCase{"device as output", [](auto&) { return std::string("NUL"); },
                                                         kCreate, CFileException::accessDenied},
                                         OpenFailureCase{"a name Windows cannot hold",
                                                         [](auto& f) { return (f / "a<b").string(); }, kCreate,
                                                         CFileException::badPath}),
                         CaseName());

TEST(CFileOpen, KeepsItsHandleFromStartedPrograms)
{
    ScratchFolder folder;
    WriteBytes(folder / "film", "x");
    CFile file;
    ASSERT_TRUE(file.Open((folder / "film").string().c_str(), kRead));
    DWORD flags = 0;
    ASSERT_TRUE(GetHandleInformation(LongToHandle(file.m_hFile), &flags));
    EXPECT_FALSE(flags & HANDLE_FLAG_INHERIT);
}

// Windows has no unnamed files; the system itself removes an unfinished output when its process ends.
TEST(CFileOutputDeathTest, AProcessKilledWhileWritingLeavesThePreviousFileAndNothingElse)
{
    // A fixed folder: the dying process runs this body again from the start, and must meet the same one.
    const fs::path folder = fs::temp_directory_path() / "reelwright-killed-output";
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteBytes(folder / "out", "the previous output");

    EXPECT_EXIT(
        {
            CFile file;
            file.OpenOrThrow((folder / "out").string().c_str(), kCreate);
            file.Write("part of a new output", 20);
            TerminateProcess(GetCurrentProcess(), 7);
        },
        testing::ExitedWithCode(7), "");

    EXPECT_EQ(ReadBytes(folder / "out"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder), std::set<std::string>{"out"});
    fs::remove_all(folder);
}

// Wine does not hold names to MAX_PATH: this shows that the long form goes through the whole chain (the
// temporary output beside its name, the move into place, the open to read), not that Windows refuses the
// name without it; FileNamesWin32Tests checks which names get the form. (The C++ library of mingw-w64
// cannot list such a folder, in either form, so what else is in it is not checked here.)
TEST(CFileNames, AFileWhoseFullNameIsLongerThanMaxPathIsWrittenAndReadBack)
{
    ScratchFolder folder;
    fs::path deep = folder.Path();
    for (char c = 'a'; c < 'g'; ++c)
        deep /= std::string(50, c);
    fs::create_directories(deep);
    const std::string name = (deep / "Evening.mac").string();
    ASSERT_GT(name.size(), std::size_t(MAX_PATH));

    CFile output;
    output.OpenOrThrow(name.c_str(), kCreate);
    output.Write("film", 4);
    output.Close();
    CFile input;
    ASSERT_TRUE(input.Open(name.c_str(), kRead));
    char read[8] = {};
    EXPECT_EQ(input.Read(read, sizeof read), 4u);
    EXPECT_EQ(std::string(read, 4), "film");
}

// Program text is UTF-8 where valid, else Windows-1252; the file system holds UTF-16.
TEST(CFileNames, UnicodeAndWindows1252SpellingsReachTheSameFile)
{
    ScratchFolder folder;
    WriteBytes(folder.Path() / L"caf\u00E9", "film");
    const std::string utf8 = folder.Path().string() + "\\caf\xC3\xA9";
    const std::string windows1252 = (folder.Path().string() + "\\caf\xE9");

    CFile file;
    ASSERT_TRUE(file.Open(windows1252.c_str(), kRead));
    char bytes[4];
    EXPECT_EQ(file.Read(bytes, 4), 4u);
    EXPECT_EQ(file.GetFilePath(), utf8.c_str()) << "the full path is given in UTF-8";
    EXPECT_EQ(FailedOpen(utf8, kRead).m_cause, CFileException::sharingViolation) << "one file, held once";
}

TEST(CFileNames, ANameOutsideEveryCodePageIsCreatedAndReadBack)
{
    ScratchFolder folder;
    const std::string name = "\xE6\x98\xA0\xE7\x94\xBB \xCE\xB1\xCE\xB2 \xF0\x9F\x8E\xAC";  // CJK, Greek, an emoji
    const std::string path = (folder.Path().string() + "\\" + name);
    CFile file;
    file.OpenOrThrow(path.c_str(), kCreate);
    file.Write("film", 4);
    EXPECT_EQ(file.GetFilePath(), path.c_str());
    file.Close();

    EXPECT_EQ(ReadBytes(folder.Path() / L"\u6620\u753B \u03B1\u03B2 \U0001F3AC"), "film");
}

// ---- causes

struct OsErrorCase {
    LONG osError;
    int cause;
};

TEST(CFileException, MapsSystemErrorsToCauses)
{
    const OsErrorCase cases[] = {
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_WRITE_PROTECT, CFileException::readOnly},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_FILE_EXISTS, CFileException::fileExists},
        {ERROR_ALREADY_EXISTS, CFileException::fileExists},
        {ERROR_NOT_SAME_DEVICE, CFileException::genericException},
    };
    for (const OsErrorCase& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(c.osError), c.cause) << "error " << c.osError;
}

}  // namespace
