// convert onto a real FAT file system through FUSE, which has neither unnamed files, nor a no-replace
// rename, nor hard links: the output is written, a taken name is refused as on any other file system,
// and nothing is left beside it.
#include <gtest/gtest.h>

#include "tests/cli/CliFilms.h"
#include "tests/cli/posix/CliProcess.h"
#include "tests/support/Scratch.h"
#include "tests/support/posix/FatFileSystem.h"

namespace {

using Names = std::set<std::string>;

std::string FilmData(const std::string& macBinaryFile)
{
    return macBinaryFile.substr(128);
}

TEST(ConvertOnFat, WritesRefusesATakenNameAndReplacesWithForce)
{
    ScratchFolder folder;
    FatFileSystem fat(folder.Path());
    if (!fat.Mounted())
        GTEST_SKIP() << fat.WhyNot();
    const std::string films[] = {MacBinaryPattern(300 * 1024), MacBinaryPattern(5000)};
    WriteBytes(folder / "a.mac", films[0]);
    WriteBytes(folder / "b.mac", films[1]);
    const std::string out = (fat.Folder() / "out.film").string();

    const CliResult written = RunCli({"convert", "a.mac", "-o", out}, folder.Path(), {});
    const CliResult refused = RunCli({"convert", "b.mac", "-o", out}, folder.Path(), {});
    const std::string afterRefusal = ReadBytes(out);
    const CliResult replaced = RunCli({"convert", "--force", "b.mac", "-o", out}, folder.Path(), {});

    EXPECT_EQ(written.exitStatus, 0) << written.err;
    EXPECT_EQ(refused.exitStatus, 1) << refused.err;
    EXPECT_NE(refused.err.find("already exists"), std::string::npos) << refused.err;
    EXPECT_EQ(afterRefusal, FilmData(films[0]));
    EXPECT_EQ(replaced.exitStatus, 0) << replaced.err;
    EXPECT_EQ(ReadBytes(out), FilmData(films[1]));
    EXPECT_EQ(FileNamesIn(fat.Folder()), Names{"out.film"});
}

}  // namespace
