#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <variant>

#include "filmbatch/BatchConversion.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/HeldFile.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/Scratch.h"

namespace {
const std::string NotMacintoshFilm = "This is not a Macintosh Myth film. "
                                     "This program requires a film from the Macintosh version of Myth for conversion.";

std::string FilmData()
{
    return FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Crossing").PadFilmTo(300).Bytes();
}

std::string MacBinaryFilm()
{
    return FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing").PadFilmTo(300).Bytes();
}

MacFile FilmFile()
{
    MacFile file;
    file.dataFork = FilmData();
    return file;
}

OutputNameTemplate Template(const char* text)
{
    return std::get<OutputNameTemplate>(OutputNameTemplate::Parse(text));
}

// Each call a batch of its own.
BatchItemResult Convert(const std::filesystem::path& input, BatchOptions options = {})
{
    return FilmBatch(std::move(options)).Convert(input.string());
}
}  // namespace

TEST(BatchConversion, WritesAMacBinaryFilmBesideItOrIntoAFolderByTheTemplate)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());

    const BatchItemResult beside = Convert(folder / "Crossing.mac");
    EXPECT_TRUE(beside.converted);
    EXPECT_EQ(beside.resultText, "Converted to Crossing-f");
    EXPECT_EQ(beside.outputPath, (folder / "Crossing-f").string());
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), MacBinaryFilm().substr(128));

    std::filesystem::create_directory(folder / "out");
    BatchOptions into;
    into.intoFolder = (folder / "out").string();
    into.nameTemplate = Template("{name} on {title}");
    const BatchItemResult converted = Convert(folder / "Crossing.mac", into);
    EXPECT_EQ(converted.resultText, "Converted to Crossing on Crossing");
    EXPECT_EQ(converted.outputPath, (folder / "out" / "Crossing on Crossing").string());
    EXPECT_EQ(ReadBytes(folder / "out" / "Crossing on Crossing"), MacBinaryFilm().substr(128));
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::set<std::string>{"Crossing.mac", "Crossing-f", "out"}));
}

TEST(BatchConversion, NumbersATakenNameWithinTheGamesLimitAndReplacesOnlyWhenTold)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());
    WriteBytes(folder / "Crossing-f", "kept");

    EXPECT_EQ(Convert(folder / "Crossing.mac").resultText, "Converted to Crossing-f-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), "kept");
    EXPECT_EQ(Convert(folder / "Crossing.mac").resultText, "Converted to Crossing-f-3");

    const std::string longest(31, 'n');
    WriteBytes(folder / longest, "kept");
    BatchOptions options;
    options.nameTemplate = Template(longest.c_str());
    EXPECT_EQ(Convert(folder / "Crossing.mac", options).resultText, "Converted to " + std::string(29, 'n') + "-2");
    EXPECT_EQ(ReadBytes(folder / longest), "kept");

    options.replaceExisting = true;
    EXPECT_EQ(Convert(folder / "Crossing.mac", options).resultText, "Converted to " + longest);
    EXPECT_EQ(ReadBytes(folder / longest), MacBinaryFilm().substr(128));
}

TEST(BatchConversion, NeverReplacesItsInputEvenWhenToldToReplace)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing", MacBinaryFilm());
    BatchOptions options;
    options.nameTemplate = Template("{title}");

    EXPECT_EQ(Convert(folder / "Crossing", options).resultText, "Converted to Crossing-2");
    options.replaceExisting = true;
    const BatchItemResult refused = Convert(folder / "Crossing", options);
    EXPECT_FALSE(refused.converted);
    EXPECT_EQ(refused.resultText,
              (folder / "Crossing").string() + " is the input file itself; it is never overwritten.");
    EXPECT_EQ(ReadBytes(folder / "Crossing"), MacBinaryFilm());
}

TEST(BatchConversion, NumbersRatherThanReplacesAnOutputMadeEarlierInTheSameBatch)
{
    ScratchFolder folder;
    const std::string first =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing").PadFilmTo(300).Bytes();
    const std::string second =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing").PadFilmTo(400).Bytes();
    WriteBytes(folder / "First.mac", first);
    WriteBytes(folder / "Second.mac", second);
    WriteBytes(folder / "Crossing", "made before the batch");
    BatchOptions options;
    options.nameTemplate = Template("{name}");
    options.replaceExisting = true;

    FilmBatch batch(options);
    EXPECT_EQ(batch.Convert((folder / "First.mac").string()).resultText, "Converted to Crossing");
    EXPECT_EQ(batch.Convert((folder / "Second.mac").string()).resultText, "Converted to Crossing-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing"), first.substr(128)) << "replaced only what was there before";
    EXPECT_EQ(ReadBytes(folder / "Crossing-2"), second.substr(128));

    FilmBatch next(options);
    EXPECT_EQ(next.Convert((folder / "Second.mac").string()).resultText, "Converted to Crossing")
        << "a new batch replaces, as told";
    EXPECT_EQ(ReadBytes(folder / "Crossing"), second.substr(128));
}

struct BatchRefusal {
    const char* what;
    std::string bytes;
    std::string text;  // the result's text, or the start of it
};

class BatchConversionRefuses : public testing::TestWithParam<BatchRefusal> {};

TEST_P(BatchConversionRefuses, WithTheProgramsOwnTextAndWritesNothing)
{
    ScratchFolder folder;
    WriteBytes(folder / "Game.mac", GetParam().bytes);

    const BatchItemResult result = Convert(folder / "Game.mac");

    EXPECT_FALSE(result.converted);
    EXPECT_EQ(result.outputPath, "");
    EXPECT_EQ(result.resultText.substr(0, GetParam().text.size()), GetParam().text);
    EXPECT_EQ(result.resultText.find('\n'), std::string::npos) << "one line for the row";
    EXPECT_EQ(FileNamesIn(folder.Path()), std::set<std::string>{"Game.mac"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchConversionRefuses,
    testing::Values(BatchRefusal{"a bare film", FilmData(), NotMacintoshFilm},
                    BatchRefusal{"a file that is not a film", "Just some text.\n", NotMacintoshFilm},
                    BatchRefusal{"an AppleDouble companion",
                                 AppleSingleFile(true, 2, {{9, FinderInfo(MacFile{})}, {2, "rsrc"}}),
                                 "This file holds no film: it is the Macintosh information of"},
                    BatchRefusal{"a damaged BinHex film",
                                 Damaged(BinHexText(FilmFile()), BinHexText(FilmFile()).size() / 2),
                                 "The BinHex 4.0 wrapper's CRC does not match"}),
    [](const testing::TestParamInfo<BatchRefusal>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(BatchConversion, GivesTheDecodedDataForkOfBinHexAndAppleSingleFilms)
{
    ScratchFolder folder;
    MacFile file;
    file.dataFork = FilmData();
    file.resourceFork = "resources";
    WriteBytes(folder / "Crossing.hqx", BinHexText(file));
    WriteBytes(folder / "Crossing.as", AppleSingleFile(false, 2, {{1, file.dataFork}, {2, file.resourceFork}}));

    const BatchItemResult binHex = Convert(folder / "Crossing.hqx");
    EXPECT_EQ(binHex.resultText, "Converted to Crossing-f");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), file.dataFork);
    const BatchItemResult appleSingle = Convert(folder / "Crossing.as");
    EXPECT_EQ(appleSingle.resultText, "Converted to Crossing-f-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f-2"), file.dataFork);
}

TEST(BatchConversion, CopiesAMacBinaryFilesForksUnlessTheDataForkAloneIsAsked)
{
    ScratchFolder folder;
    MacFile file;
    file.dataFork = FilmData();
    file.resourceFork = "resources";
    const std::string wrapped = MacBinaryFile(file, 2);
    WriteBytes(folder / "Crossing.bin", wrapped);

    EXPECT_TRUE(Convert(folder / "Crossing.bin").converted);
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), wrapped.substr(128));

    BatchOptions dataForkOnly;
    dataForkOnly.dataForkOnly = true;
    EXPECT_EQ(Convert(folder / "Crossing.bin", dataForkOnly).resultText, "Converted to Crossing-f-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f-2"), file.dataFork);
}

TEST(BatchConversion, NamesTheFileThatCouldNotBeReadOrWritten)
{
    ScratchFolder folder;
    WriteBytes(folder / "held.mac", MacBinaryFilm());
    HeldFile held(folder / "held.mac");
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());

    EXPECT_EQ(Convert(folder / "vanished.mac").resultText, (folder / "vanished.mac").string() + " was not found.");
    EXPECT_EQ(Convert(folder / "held.mac").resultText,
              "A sharing violation occurred while accessing " + (folder / "held.mac").string() + ".");

    BatchOptions nowhere;
    nowhere.intoFolder = (folder / "gone").string();
    const BatchItemResult failed = Convert(folder / "Crossing.mac", nowhere);
    EXPECT_FALSE(failed.converted);
    EXPECT_NE(failed.resultText.find((folder / "gone" / "Crossing-f").string()), std::string::npos)
        << failed.resultText;
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::set<std::string>{"Crossing.mac", "held.mac"}));
}
