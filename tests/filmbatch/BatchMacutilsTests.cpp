// A film wrapped by Debian's macutils, an independent writer of BinHex and MacBinary (it writes no
// AppleSingle; the other suite builds those from the format).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "filmbatch/BatchConversion.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/Scratch.h"

TEST(BatchConversion, GivesTheFilmOfAFileMacutilsWrapped)
{
    ScratchFolder folder;
    std::string film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Evening").PadFilmTo(2000).Bytes();
    for (std::size_t i = 400; i < film.size(); ++i)  // bytes that do not all repeat, for BinHex's run lengths
        film[i] = static_cast<char>(i * 7 % 251);
    WriteBytes(folder / "Evening.film", film);
    const std::string in = "cd '" + folder.Path().string() + "' && ";
    ASSERT_EQ(std::system((in + "binhex -d -t reco -c myth Evening.film > Evening.hqx").c_str()), 0)
        << "macutils missing?";
    ASSERT_EQ(std::system((in + "macstream -d -t reco -c myth Evening.film > Evening.bin").c_str()), 0);

    const BatchItemResult binHex = ConvertForBatch((folder / "Evening.hqx").string(), {});
    EXPECT_EQ(binHex.resultText, "Converted to Evening-f");
    EXPECT_EQ(ReadBytes(folder / "Evening-f"), film);

    BatchOptions dataForkOnly;
    dataForkOnly.dataForkOnly = true;
    const BatchItemResult macBinary = ConvertForBatch((folder / "Evening.bin").string(), dataForkOnly);
    EXPECT_EQ(macBinary.resultText, "Converted to Evening-f-2");
    EXPECT_EQ(ReadBytes(folder / "Evening-f-2"), film);
}
