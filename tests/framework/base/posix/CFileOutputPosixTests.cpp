// Outputs on POSIX: a disk that fills up, symbolic links at the name, the permissions of a new file.
#include "tests/framework/base/CFileTestCases.h"
#include "tests/support/posix/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

// On POSIX an output being written has no name in its folder until it is complete; the Windows
// file sets this false.
const bool kOutputsHaveNoNameUntilComplete = true;

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

INSTANTIATE_TEST_SUITE_P(DiskFull, OutputStopTest,
                         testing::Values(StopCase{{"a disk that fills up"},
                                                  [](CFile& f) {
                                                      // A 64 KiB block written under a limit of 32 KiB
                                                      // cannot be placed whole, so the single Write must
                                                      // throw diskFull.
                                                      const std::vector<char> block(64 * 1024, 'x');
                                                      FileSizeLimit limit(32 * 1024);
                                                      try {
                                                          f.Write(block.data(), block.size());
                                                          ADD_FAILURE() << "wrote past the limit";
                                                      } catch (const CFileException& error) {
                                                          EXPECT_EQ(error.m_cause, CFileException::diskFull);
                                                      }
                                                      // The failed output is abandoned with Abort rather
                                                      // than Close.
                                                      f.Abort();
                                                  }}),
                         CaseName());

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
    // The link points at a file outside the output's name, whose contents must survive whatever
    // the output does.
    const auto plant = [&] { fs::create_symlink(folder / "elsewhere/target", folder / "out"); };

    // Planting before the open tests the open itself; planting after the write tests the step that
    // puts the output in place on Close.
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
        // fileExists is the only failure allowed, and the checks below allow it only in the
        // no-replace cases.
        EXPECT_EQ(error.m_cause, CFileException::fileExists) << c.what;
    }

    EXPECT_EQ(ReadBytes(folder / "elsewhere/target"), "not yours") << c.what;
    // When replacing, the link itself is replaced by the new file; without replacement, the link
    // stays and nothing is written through it.
    const bool replacing = !(c.flags & CFile::modeNoReplace);
    EXPECT_EQ(completed, replacing) << c.what;
    EXPECT_EQ(fs::is_symlink(folder / "out"), !replacing) << c.what;
    if (replacing) {
        EXPECT_EQ(ReadBytes(folder / "out"), "new film") << c.what;
    }
    // No temporary or leftover name may remain beside out.
    EXPECT_EQ(FileNamesIn(folder.Path()), (Names{"elsewhere", "out"})) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputLinkTest,
                         testing::Values(LinkCase{{"replacing, link there before"}, false, kCreate},
                                         LinkCase{{"replacing, link planted while writing"}, true, kCreate},
                                         LinkCase{{"no replace, link there before"}, false, kCreateNew},
                                         LinkCase{{"no replace, link planted while writing"}, true, kCreateNew}),
                         CaseName());

// ---- permissions

TEST(CFileOutput, GetsThePermissionsOfANewFileEvenWhenReplacingOne)
{
    ScratchFolder folder;
    WriteBytes(folder / "out", "old");
    fs::permissions(folder / "out", fs::perms::owner_read | fs::perms::owner_write);
    // umask is process-wide, so it is restored right after each open. The new mode ignores the old
    // file's 0600: 022 gives 0644, 077 gives 0600 and 0 gives 0666.
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        const mode_t saved = umask(mask);
        CFile file;
        file.OpenOrThrow((folder / "out").c_str(), kCreate);
        file.Close();
        umask(saved);
        struct stat status {};
        ASSERT_EQ(stat((folder / "out").c_str(), &status), 0);
        // 07777 keeps the permission, set-id and sticky bits and drops the file type bits.
        EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask) << "umask " << std::oct << mask;
    }
}

}  // namespace
