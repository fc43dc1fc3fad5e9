// Outputs: written aside, complete and on disk before they take their name, and never half-written.
#include "tests/framework/base/CFileTestCases.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// ---- the name changes only when the output is complete

struct CompletionCase : NamedCase {
    const char* previous;  // what the output's name holds before, or nullptr for nothing
};

class OutputCompletionTest : public testing::TestWithParam<CompletionCase> {};

// The output is opened with kCreate and written, but until Close the folder listing stays as it
// was where outputs have no name meanwhile. An earlier file under the name also still reads the
// same. Only Close puts the new bytes under the name.
TEST_P(OutputCompletionTest, TheNameHoldsTheOldContentUntilCloseAndTheNewOneAfter)
{
    ScratchFolder folder;
    if (GetParam().previous)
        WriteBytes(folder / "out", GetParam().previous);
    const Names before = FileNamesIn(folder.Path());

    CFile file;
    file.OpenOrThrow((folder / "out").string().c_str(), kCreate);
    file.Write("new film", 8);
    // GetFilePath already reports the final name while the bytes are still written aside.
    EXPECT_EQ(file.GetFilePath(), (folder / "out").string().c_str());
    // Where the output shows under a temporary name meanwhile, the listing may differ until Close.
    if (kOutputsHaveNoNameUntilComplete) {
        EXPECT_EQ(FileNamesIn(folder.Path()), before) << "something showed before the output was complete";
    }
    if (GetParam().previous) {
        EXPECT_EQ(ReadBytes(folder / "out"), GetParam().previous);
    }
    file.Close();

    EXPECT_EQ(ReadBytes(folder / "out"), "new film");
    // After Close, "out" is the only name, so no temporary file remains. In the replacing case the
    // content is exactly the new bytes, with nothing of the longer old file past their end.
    EXPECT_EQ(FileNamesIn(folder.Path()), Names{"out"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputCompletionTest,
                         testing::Values(CompletionCase{{"new name"}, nullptr},
                                         CompletionCase{{"replacing a longer file"},
                                                        "an earlier output, longer than the new one"}),
                         CaseName());

// ---- whatever stops an output leaves the old file and nothing else

TEST_P(OutputStopTest, LeavesThePreviousFileAndNoTemporaryFile)
{
    ScratchFolder folder;
    WriteBytes(folder / "out", "the previous output");

    CFile file;
    file.OpenOrThrow((folder / "out").string().c_str(), kCreate);
    file.Write("part of a new output", 20);
    // Each StopCase ends the output early, either by Abort or by a second Open on the same object,
    // which here fails on a missing path and still drops the output.
    GetParam().stop(file);

    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder / "out"), "the previous output");
    EXPECT_EQ(FileNamesIn(folder.Path()), Names{"out"});
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputStopTest,
                         testing::Values(StopCase{{"Abort"}, [](CFile& f) { f.Abort(); }},
                                         StopCase{{"another Open"},
                                                  [](CFile& f) { f.Open("/nonexistent/x", CFile::modeRead); }}),
                         CaseName());

TEST(CFileOutput, DestroyingTheObjectRemovesItsOutput)
{
    ScratchFolder folder;
    {
        CFile file;
        file.OpenOrThrow((folder / "out").string().c_str(), kCreate);
        file.Write("x", 1);
    }
    // Leaving scope without Close discards the output instead of completing it, so the folder ends
    // empty.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// ---- a name that may not be replaced

TEST(CFileOutput, NoReplaceRefusesANameTakenBeforeOpenOrWhileWriting)
{
    ScratchFolder folder;
    WriteBytes(folder / "taken", "somebody's file");
    CFile file;
    CFileException error;
    // With modeNoReplace, a name already taken is refused at Open as fileExists, with the full
    // path in the error record.
    EXPECT_FALSE(file.Open((folder / "taken").string().c_str(), kCreateNew, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileExists);
    EXPECT_EQ(error.m_strFileName, (folder / "taken").string().c_str());

    file.OpenOrThrow((folder / "out").string().c_str(), kCreateNew);
    file.Write("mine", 4);
    // Another writer takes the name after Open. Close must then throw fileExists rather than
    // replace that file, leave the file closed and leave the other bytes in place, with no
    // temporary name left.
    WriteBytes(folder / "out", "another program's");
    try {
        file.Close();
        FAIL() << "replaced a file that appeared while the output was written";
    } catch (const CFileException& closeError) {
        EXPECT_EQ(closeError.m_cause, CFileException::fileExists);
        EXPECT_EQ(closeError.m_strFileName, (folder / "out").string().c_str());
    }
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(ReadBytes(folder / "out"), "another program's");
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"out", "taken"}));
}

}  // namespace
