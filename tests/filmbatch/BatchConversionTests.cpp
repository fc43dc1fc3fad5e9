/*
 * Checks converting films through FilmBatch: where each output goes, how the template names it,
 * and how a taken name is numbered. It also covers which files are never written over (the input,
 * other inputs of the batch, outputs made earlier in the same batch) and how a film already
 * converted is recognised. Other tests cover which inputs are refused, and which fail and with
 * what text. Each test builds films with FilmBytesBuilder or the wrapper helpers in a scratch
 * folder, converts them, then compares the result text with the bytes and names left on disk.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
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

// A film with no Macintosh wrapper, padded to 300 bytes; FilmFile puts these bytes in a data fork
// for the BinHex and AppleSingle helpers.
std::string FilmData()
{
    return FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Crossing").PadFilmTo(300).Bytes();
}

// The same film wrapped in MacBinary; its first 128 bytes are the header, which is why the tests
// expect the output to equal substr(128).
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
    // std::get throws std::bad_variant_access if the text did not parse, which fails the test that
    // asked for the template.
    return std::get<OutputNameTemplate>(OutputNameTemplate::Parse(text));
}

// Each call a batch of its own.
BatchItemResult Convert(const std::filesystem::path& input, BatchOptions options = {})
{
    // Because each call makes a new batch, outputs of earlier calls count as files that were there
    // before, not as outputs of this batch.
    return FilmBatch(std::move(options), {input.string()}).Convert(input.string());
}
}  // namespace

TEST(BatchConversion, WritesAMacBinaryFilmBesideItOrIntoAFolderByTheTemplate)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());

    // With no options the output is written beside the input as Crossing-f, holding everything
    // after the 128-byte MacBinary header.
    const BatchItemResult beside = Convert(folder / "Crossing.mac");
    EXPECT_EQ(beside.kind, BatchItemResult::Kind::Converted);
    EXPECT_EQ(beside.resultText, "Converted to Crossing-f");
    EXPECT_EQ(beside.outputPath, (folder / "Crossing-f").string());
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), MacBinaryFilm().substr(128));

    std::filesystem::create_directory(folder / "out");
    BatchOptions into;
    into.intoFolder = (folder / "out").string();
    // For this film both {name} and {title} come out as Crossing, which gives the output name
    // checked below.
    into.nameTemplate = Template("{name} on {title}");
    const BatchItemResult converted = Convert(folder / "Crossing.mac", into);
    EXPECT_EQ(converted.resultText, "Converted to Crossing on Crossing");
    EXPECT_EQ(converted.outputPath, (folder / "out" / "Crossing on Crossing").string());
    EXPECT_EQ(ReadBytes(folder / "out" / "Crossing on Crossing"), MacBinaryFilm().substr(128));
    // The second conversion writes only into out, so the top folder keeps just the input, the
    // first output and the subfolder.
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::set<std::string>{"Crossing.mac", "Crossing-f", "out"}));
}

TEST(BatchConversion, NumbersATakenNameWithinTheGamesLimitAndReplacesOnlyWhenTold)
{
    ScratchFolder folder;
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());
    WriteBytes(folder / "Crossing-f", "kept");

    // Crossing-f holds bytes that are not this film's output, so -2 is added and the old file
    // keeps its contents.
    EXPECT_EQ(Convert(folder / "Crossing.mac").resultText, "Converted to Crossing-f-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), "kept");

    // At 31 characters the name fills the limit, so numbering cuts it to 29 before adding -2,
    // keeping 31 in all.
    const std::string longest(31, 'n');
    WriteBytes(folder / longest, "kept");
    BatchOptions options;
    options.nameTemplate = Template(longest.c_str());
    EXPECT_EQ(Convert(folder / "Crossing.mac", options).resultText, "Converted to " + std::string(29, 'n') + "-2");
    EXPECT_EQ(ReadBytes(folder / longest), "kept");

    // Left in place, the numbered copy would hold this very film, and the next run would report it
    // already converted instead of replacing.
    std::filesystem::remove(folder / (std::string(29, 'n') + "-2"));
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
    options.replaceExisting = true;

    // The {title} template names the output Crossing, which is the input's own path; even with
    // replacing on, the output is numbered instead.
    EXPECT_EQ(Convert(folder / "Crossing", options).resultText, "Converted to Crossing-2");
    // The input keeps all its bytes, MacBinary header included.
    EXPECT_EQ(ReadBytes(folder / "Crossing"), MacBinaryFilm());
}

// A film's header names its output: another input of the batch may have that name, however it is spelled.
TEST(BatchConversion, NeverReplacesAnotherInputOfTheBatch)
{
    ScratchFolder folder;
    // This film's header names it B.film, so the {name} template aims its output at the second
    // input's file.
    const std::string namedB =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "B.film").PadFilmTo(300).Bytes();
    WriteBytes(folder / "named.mac", namedB);
    WriteBytes(folder / "B.film", MacBinaryFilm());
    BatchOptions options;
    options.nameTemplate = Template("{name}");
    options.replaceExisting = true;
    const std::vector<std::string> inputs = {(folder / "named.mac").string(),
                                             (folder / "sub" / ".." / "B.film").string()};
    std::filesystem::create_directory(folder / "sub");

    FilmBatch batch(options, inputs);
    // The number goes before the extension, and the other input keeps its bytes.
    EXPECT_EQ(batch.Convert(inputs[0]).resultText, "Converted to B-2.film");
    EXPECT_EQ(ReadBytes(folder / "B.film"), MacBinaryFilm());
    EXPECT_EQ(batch.Convert(inputs[1]).resultText, "Converted to Crossing");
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
    // This file was there before the batch, so with replacing on the first film may write over it.
    WriteBytes(folder / "Crossing", "made before the batch");
    BatchOptions options;
    options.nameTemplate = Template("{name}");
    options.replaceExisting = true;
    // The same folder spelled two ways: the names differ, the files do not.
    const std::string firstPath = (folder / "First.mac").string();
    const std::string secondPath = (folder / "sub" / ".." / "Second.mac").string();
    std::filesystem::create_directory(folder / "sub");
    options.intoFolder = (folder / "sub" / "..").string();

    FilmBatch batch(options, {firstPath, secondPath});
    EXPECT_EQ(batch.Convert(firstPath).resultText, "Converted to Crossing");
    // The first film's Crossing is now an output of this batch, so it is numbered even though
    // replacing is on. The two films differ in length, so the second is not found already
    // converted.
    EXPECT_EQ(batch.Convert(secondPath).resultText, "Converted to Crossing-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing"), first.substr(128)) << "replaced only what was there before";
    EXPECT_EQ(ReadBytes(folder / "Crossing-2"), second.substr(128));
}

// Run again, a batch changes nothing: every film finds its output, byte for byte, under its name or a
// numbered form of it, with or without replacing.
TEST(BatchConversion, FindsFilmsAlreadyConvertedAndWritesNothing)
{
    ScratchFolder folder;
    std::vector<std::string> inputs;
    // Five films of one title that differ in the byte at offset 200 and, for odd i, in length; no
    // two outputs are alike, so each needs its own numbered name.
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Film" + std::to_string(i) + ".mac";
        WriteBytes(folder / name, FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing")
                                      .PadFilmTo(300 + static_cast<std::uint64_t>(i % 2) * 10)
                                      .Put(200, std::string(1, static_cast<char>('a' + i)))
                                      .Bytes());
        inputs.push_back((folder / name).string());
    }
    std::filesystem::create_directory(folder / "out");
    BatchOptions options;
    options.intoFolder = (folder / "out").string();
    options.nameTemplate = Template("{name}");
    // Each run makes a new batch over the same inputs, so the later runs see the first run's
    // outputs as files already there.
    const auto run = [&](bool replace) {
        options.replaceExisting = replace;
        BatchCounts counts;
        FilmBatch batch(options, inputs);
        for (const std::string& input : inputs)
            counts.Add(batch.Convert(input).kind);
        return counts.Text();
    };

    EXPECT_EQ(run(false), "5 converted, 0 already converted, 0 skipped, 0 failed");
    const auto before = FileNamesIn(folder / "out");
    // Write times are kept so that a rewrite with identical bytes would still show.
    std::map<std::string, std::filesystem::file_time_type> times;
    for (const std::string& name : before)
        times[name] = std::filesystem::last_write_time(folder / "out" / name);
    EXPECT_EQ(run(false), "0 converted, 5 already converted, 0 skipped, 0 failed");
    // Even with replacing on, a film whose output is found is not written again.
    EXPECT_EQ(run(true), "0 converted, 5 already converted, 0 skipped, 0 failed");
    EXPECT_EQ(FileNamesIn(folder / "out"), before);
    for (const std::string& name : before)
        EXPECT_EQ(std::filesystem::last_write_time(folder / "out" / name), times[name]) << name;
}

// Numbering goes on from where it was: a folder of films of one map costs a look a film.
TEST(BatchConversion, NumbersManyFilmsOfOneNameInOrder)
{
    ScratchFolder folder;
    std::vector<std::string> inputs;
    for (int i = 0; i < 30; ++i) {
        const std::string name = "Film" + std::to_string(i) + ".mac";
        // Thirty films of one title, each one byte longer than the last, so none matches another's
        // output.
        WriteBytes(folder / name, FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Crossing")
                                      .PadFilmTo(300 + static_cast<std::uint64_t>(i))
                                      .Bytes());
        inputs.push_back((folder / name).string());
    }
    std::filesystem::create_directory(folder / "out");
    BatchOptions options;
    options.intoFolder = (folder / "out").string();
    options.nameTemplate = Template("{name}.film");
    FilmBatch batch(options, inputs);

    // The first keeps Crossing.film; the film at index i is numbered i + 1, so index 1 gives
    // Crossing-2.film and index 29 gives Crossing-30.film.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(batch.Convert(inputs[static_cast<std::size_t>(i)]).resultText,
                  "Converted to Crossing" + (i == 0 ? std::string() : "-" + std::to_string(i + 1)) + ".film");
}

// One refused input: bytes are the file's contents, and what also becomes the case's name in the
// test output.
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

    // A skip or a failure both pass here, as long as no output path is given and the folder holds
    // only the input afterwards.
    EXPECT_NE(result.kind, BatchItemResult::Kind::Converted);
    EXPECT_EQ(result.outputPath, "");
    // Only the start is compared, so a result text that goes on after the given words still
    // matches.
    EXPECT_EQ(result.resultText.substr(0, GetParam().text.size()), GetParam().text);
    EXPECT_EQ(result.resultText.find('\n'), std::string::npos) << "one line for the row";
    EXPECT_EQ(FileNamesIn(folder.Path()), std::set<std::string>{"Game.mac"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchConversionRefuses,
    testing::Values(
        BatchRefusal{"a bare film", FilmData(), "Skipped: this film has no Macintosh wrapper to take off."},
        BatchRefusal{"a file that is not a film", "Just some text.\n", "Skipped: this file holds no film."},
        BatchRefusal{"a BinHex text that is not a film", BinHexText(MacFile{}), "Skipped: this file holds no film."},
        BatchRefusal{"an AppleDouble companion", AppleSingleFile(true, 2, {{9, FinderInfo(MacFile{})}, {2, "rsrc"}}),
                     "Skipped: this file holds no film."},
        BatchRefusal{"a damaged BinHex film", Damaged(BinHexText(FilmFile()), BinHexText(FilmFile()).size() / 2),
                     "The BinHex 4.0 wrapper's CRC does not match"}),
    [](const testing::TestParamInfo<BatchRefusal>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore: "a bare film" gives a_bare_film.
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
    // AppleSingle entry 1 is the data fork and entry 2 the resource fork; both wrappers carry the
    // same film.
    WriteBytes(folder / "Crossing.as", AppleSingleFile(false, 2, {{1, file.dataFork}, {2, file.resourceFork}}));

    const BatchItemResult binHex = Convert(folder / "Crossing.hqx");
    EXPECT_EQ(binHex.resultText, "Converted to Crossing-f");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), file.dataFork);
    // The same film: its output is there already.
    const BatchItemResult appleSingle = Convert(folder / "Crossing.as");
    EXPECT_EQ(appleSingle.resultText, "Already converted to Crossing-f");
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::set<std::string>{"Crossing.hqx", "Crossing.as", "Crossing-f"}));
}

TEST(BatchConversion, CopiesAMacBinaryFilesForksUnlessTheDataForkAloneIsAsked)
{
    ScratchFolder folder;
    MacFile file;
    file.dataFork = FilmData();
    file.resourceFork = "resources";
    const std::string wrapped = MacBinaryFile(file, 2);
    WriteBytes(folder / "Crossing.bin", wrapped);

    EXPECT_EQ(Convert(folder / "Crossing.bin").kind, BatchItemResult::Kind::Converted);
    // By default the output is everything after the 128-byte MacBinary header, so the resource
    // fork is copied too.
    EXPECT_EQ(ReadBytes(folder / "Crossing-f"), wrapped.substr(128));

    BatchOptions dataForkOnly;
    dataForkOnly.dataForkOnly = true;
    // The data fork alone differs from the bytes already in Crossing-f, so it is written as a new
    // numbered file.
    EXPECT_EQ(Convert(folder / "Crossing.bin", dataForkOnly).resultText, "Converted to Crossing-f-2");
    EXPECT_EQ(ReadBytes(folder / "Crossing-f-2"), file.dataFork);
}

TEST(BatchConversion, NamesTheFileThatCouldNotBeReadOrWritten)
{
    ScratchFolder folder;
    WriteBytes(folder / "held.mac", MacBinaryFilm());
    // While held lives, reading held.mac fails with the sharing violation text checked below.
    HeldFile held(folder / "held.mac");
    WriteBytes(folder / "Crossing.mac", MacBinaryFilm());

    EXPECT_EQ(Convert(folder / "vanished.mac").resultText, (folder / "vanished.mac").string() + " was not found.");
    EXPECT_EQ(Convert(folder / "held.mac").resultText,
              "A sharing violation occurred while accessing " + (folder / "held.mac").string() + ".");

    BatchOptions nowhere;
    // The folder gone does not exist, so the write fails and the text names the output path that
    // was tried.
    nowhere.intoFolder = (folder / "gone").string();
    const BatchItemResult failed = Convert(folder / "Crossing.mac", nowhere);
    EXPECT_EQ(failed.kind, BatchItemResult::Kind::Failed);
    EXPECT_NE(failed.resultText.find((folder / "gone" / "Crossing-f").string()), std::string::npos)
        << failed.resultText;
    // Neither the missing folder nor any output was made.
    EXPECT_EQ(FileNamesIn(folder.Path()), (std::set<std::string>{"Crossing.mac", "held.mac"}));
}
