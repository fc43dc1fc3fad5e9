// Outputs: written aside, complete and on disk before they take their name, and never half-written.
#include "app/framework/include/CFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Create, write, binary and exclusive. As these tests show, the output is written aside and takes
// its name only at Close.
constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive;
// Also refuses a name that exists, both at Open and again at Close.
constexpr UINT kCreateNew = kCreate | CFile::modeNoReplace;

// ---- the name changes only when the output is complete

struct CompletionCase : NamedCase {
    // Set by the two cases below: no file at first, or a longer file whose tail must not survive.
    const char* previous;  // what the output's name holds before, or nullptr for nothing
};

class OutputCompletionTest : public testing::TestWithParam<CompletionCase> {};

TEST_P(OutputCompletionTest, TheNameHoldsTheOldContentUntilCloseAndTheNewOneAfter)
{
    ScratchFolder folder;
    if (GetParam().previous)
        WriteBytes(folder / "out", GetParam().previous);
    const Names before = FileNamesIn(folder.Path());

    CFile file;
    file.OpenOrThrow((folder / "out").c_str(), kCreate);
    file.Write("new film", 8);
    EXPECT_EQ(file.GetFilePath(), (folder / "out").c_str());
    // The folder's listing must not change while writing, and the old content stays readable under
    // the name.
    EXPECT_EQ(FileNamesIn(folder.Path()), before) << "something showed before the output was complete";
    if (GetParam().previous) {
        EXPECT_EQ(ReadBytes(folder / "out"), GetParam().previous);
    }
    file.Close();

    EXPECT_EQ(ReadBytes(folder / "out"), "new film");
    EXPECT_EQ(FileNamesIn(folder.Path()), Names{"out"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputCompletionTest, testing::Values(
    CompletionCase{{"new name"}, nullptr},
    CompletionCase{{"replacing a longer file"}, "an earlier output, longer than the new one"}), CaseName());

// ---- whatever stops an output leaves the old file and nothing else

struct StopCase : NamedCase {
    // Any way of ending the output other than a successful Close.
    std::function<void(CFile&)> stop;
};

class OutputStopTest : public testing::TestWithParam<StopCase> {};

TEST_P(OutputStopTest, LeavesThePreviousFileAndNoTemporaryFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "out", "the previous output");

    CFile file;
    file.OpenOrThrow((folder / "out").c_str(), kCreate);
    file.Write("part of a new output", 20);
    // Afterwards the file must be closed, the old content kept and no other name left in the
    // folder.
    GetParam().stop(file);

    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder / "out"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder.Path()), Names{"out"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputStopTest, testing::Values(
    StopCase{{"Abort"}, [](CFile& f) { f.Abort(); }},
    StopCase{{"another Open"}, [](CFile& f) { f.Open("/nonexistent/x", CFile::modeRead); }},
    StopCase{{"a disk that fills up"}, [](CFile& f) {
        const std::vector<char> block(64 * 1024, 'x');
        // A 32 KiB size limit makes the 64 KiB write fail, which must throw diskFull; the output
        // is then aborted.
        FileSizeLimit limit(32 * 1024);
        try {
            f.Write(block.data(), block.size());
            ADD_FAILURE() << "wrote past the limit";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, CFileException::diskFull);
        }
        f.Abort();
    }}), CaseName());

// Leaving scope without Close discards the output: the folder ends empty.
TEST(CFileOutput, DestroyingTheObjectRemovesItsOutput)
{
    ScratchFolder folder;
    {
        CFile file;
        file.OpenOrThrow((folder / "out").c_str(), kCreate);
        file.Write("x", 1);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// ---- a name that may not be replaced

TEST(CFileOutput, NoReplaceRefusesANameTakenBeforeOpenOrWhileWriting)
{
    ScratchFolder folder;
    WriteBytes(folder / "taken", "somebody's file");
    CFile file;
    CFileException error;
    // Open returns false for a taken name and fills the exception with fileExists and the full
    // path.
    EXPECT_FALSE(file.Open((folder / "taken").c_str(), kCreateNew, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileExists);
    EXPECT_EQ(error.m_strFileName, (folder / "taken").c_str());

    file.OpenOrThrow((folder / "out").c_str(), kCreateNew);
    file.Write("mine", 4);
    // Another writer takes the name after Open. Close must throw fileExists, close the file and
    // leave the other content.
    WriteBytes(folder / "out", "another program's");
    try {
        file.Close();
        FAIL() << "replaced a file that appeared while the output was written";
    } catch (const CFileException& closeError) {
        EXPECT_EQ(closeError.m_cause, CFileException::fileExists);
        EXPECT_EQ(closeError.m_strFileName, (folder / "out").c_str());
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder / "out"), "another program's");
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"out", "taken"}));
}

// ---- symbolic links at the name

struct LinkCase : NamedCase {
    bool plantedWhileWriting;  // else before the output is opened
    UINT flags;
};

class OutputLinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(OutputLinkTest, ALinkAtTheNameIsNeverFollowed)
{
    const LinkCase& c = GetParam();
    ScratchFolder folder;
    WriteBytes(folder / "elsewhere/target", "not yours");
    // The link points at a file outside the output's name; its content must never change.
    const auto plant = [&] { fs::create_symlink(folder / "elsewhere/target", folder / "out"); };

    if (!c.plantedWhileWriting)
        plant();
    CFile file;
    bool completed = false;
    try {
        file.OpenOrThrow((folder / "out").c_str(), c.flags);
        file.Write("new film", 8);
        if (c.plantedWhileWriting)
            plant();
        file.Close();
        completed = true;
    } catch (const CFileException& error) {
        EXPECT_EQ(error.m_cause, CFileException::fileExists) << c.what;
    }

    EXPECT_EQ(ReadBytes(folder / "elsewhere/target"), "not yours") << c.what;
    // Replacing mode completes and leaves a regular file with the new content at the name.
    // No-replace throws fileExists and leaves the link. In every case the target stays "not
    // yours".
    const bool replacing = !(c.flags & CFile::modeNoReplace);
    EXPECT_EQ(completed, replacing) << c.what;
    EXPECT_EQ(fs::is_symlink(folder / "out"), !replacing) << c.what;
    if (replacing) {
        EXPECT_EQ(ReadBytes(folder / "out"), "new film") << c.what;
    }
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"elsewhere", "out"})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputLinkTest, testing::Values(
    LinkCase{{"replacing, link there before"}, false, kCreate},
    LinkCase{{"replacing, link planted while writing"}, true, kCreate},
    LinkCase{{"no replace, link there before"}, false, kCreateNew},
    LinkCase{{"no replace, link planted while writing"}, true, kCreateNew}), CaseName());

// ---- permissions

TEST(CFileOutput, GetsThePermissionsOfANewFileEvenWhenReplacingOne)
{
    ScratchFolder folder;
    WriteBytes(folder / "out", "old");
    fs::permissions(folder / "out", fs::perms::owner_read | fs::perms::owner_write);
    // The replaced file's 0600 is not carried over: umask 022 gives 0644, 077 gives 0600, and 0
    // gives 0666.
    for (const mode_t mask : {mode_t {022}, mode_t {077}, mode_t {0}}) {
        const mode_t saved = umask(mask);
        CFile file;
        file.OpenOrThrow((folder / "out").c_str(), kCreate);
        file.Close();
        // The umask is restored before the checks, so a failed assertion cannot leave it changed
        // for other tests.
        umask(saved);
        struct stat status {};
        ASSERT_EQ(stat((folder / "out").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

} // namespace
