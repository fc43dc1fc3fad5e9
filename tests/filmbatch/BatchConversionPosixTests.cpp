// The batch's conversion where only POSIX can show it: a film wrapped by Debian's macutils, an independent
// writer of BinHex and MacBinary (it writes no AppleSingle; the portable suite builds those from the
// format), and a disk that fills up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "filmbatch/BatchConversion.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/Scratch.h"
#include "tests/support/posix/SmallFileSystem.h"

TEST(BatchConversion, GivesTheFilmOfAFileMacutilsWrapped)
{
    ScratchFolder folder;
    std::string film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Evening").PadFilmTo(2000).Bytes();
    for (std::size_t i = 400; i < film.size(); ++i)  // bytes that do not all repeat, for BinHex's run lengths
        film[i] = static_cast<char>(i * 7 % 251);
    WriteBytes(folder / "Evening.film", film);
    // Each shell command first changes into the scratch folder, so the wrapped files land beside
    // Evening.film; the single quotes let the path hold spaces.
    const std::string in = "cd '" + folder.Path().string() + "' && ";
    // A nonzero status, as when the tools are absent, ends the test before any conversion is
    // tried.
    ASSERT_EQ(std::system((in + "binhex -d -t reco -c myth Evening.film > Evening.hqx").c_str()), 0)
        << "macutils missing?";
    ASSERT_EQ(std::system((in + "macstream -d -t reco -c myth Evening.film > Evening.bin").c_str()), 0);

    // The BinHex decoding must give back the film byte for byte, named from Evening with -f
    // appended.
    const BatchItemResult binHex = FilmBatch({}, {}).Convert((folder / "Evening.hqx").string());
    EXPECT_EQ(binHex.resultText, "Converted to Evening-f");
    EXPECT_EQ(ReadBytes(folder / "Evening-f"), film);

    BatchOptions dataForkOnly;
    dataForkOnly.dataForkOnly = true;
    // Taken as the data fork alone, the MacBinary copy holds the same bytes as the BinHex one, so
    // the batch points to the existing Evening-f instead of writing a numbered copy.
    const BatchItemResult macBinary = FilmBatch(dataForkOnly, {}).Convert((folder / "Evening.bin").string());
    EXPECT_EQ(macBinary.resultText, "Already converted to Evening-f") << "the same film";
    EXPECT_FALSE(std::filesystem::exists(folder / "Evening-f-2"));
}

TEST(BatchConversion, LeavesWholeFilesAndNothingHalfWrittenWhenTheDiskIsFull)
{
    ScratchFolder folder;
    // The 1 MiB film built below cannot fit in this 256 KiB file system, so every write into it
    // runs out of space partway.
    SmallFileSystem small(folder / "small", 256 * 1024);
    if (!small.Mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string big =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Big").PadFilmTo(1 << 20).Bytes();
    WriteBytes(folder / "Big.mac", big);
    // An earlier output already takes the name, so the run without replacing aims at Big-f-2 and
    // the run with replacing aims at Big-f itself.
    WriteBytes(folder / "small/Big-f", "the previous output");
    BatchOptions options;
    options.intoFolder = (folder / "small").string();

    for (const bool replace : {false, true}) {
        options.replaceExisting = replace;
        const BatchItemResult result = FilmBatch(options, {}).Convert((folder / "Big.mac").string());
        EXPECT_EQ(result.kind, BatchItemResult::Kind::Failed);
        EXPECT_EQ(result.resultText, "The disk is full; " +
                                         (folder / "small" / (replace ? "Big-f" : "Big-f-2")).string() +
                                         " could not be written completely.");
        // In both runs the failed write must leave the earlier output untouched, and leave no
        // partial file beside it.
        EXPECT_EQ(ReadBytes(folder / "small/Big-f"), "the previous output");
        EXPECT_EQ(FileNamesIn(folder / "small"), std::set<std::string>{"Big-f"});
    }
}
