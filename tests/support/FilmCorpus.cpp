/*
 * Assembles a list of named byte strings: films from FilmBytesBuilder, wrapped alone or nested
 * through the MacWrappers builders, plus one damaged BinHex file. Every whole file is then joined
 * by prefixes of fixed and half lengths, and by ten strings of seeded random bytes.
 * WriteFilmCorpus writes that list into a folder in the same order.
 */
#include "tests/support/FilmCorpus.h"

#include <random>

#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/Scratch.h"

using film::FilmEnvelope;

namespace {
// A netgame film on a known map with two players; every field a reader takes from a header is set.
std::string Film(FilmEnvelope envelope, const std::string& name, std::uint8_t players = 2)
{
    // The last field ends at film offset 284, and the padding makes the film data 2000 bytes long.
    // The players count defaults to 2 and is set at 141.
    return FilmBytesBuilder::RecordedFilm(envelope, name)
        .PutByte(103, 5)
        .PutByte(107, 0x22)
        .Put(112, "crbr")
        .PutByte(117, 3)
        .PutByte(141, players)
        .Put(172, "Alice")
        .Put(280, "Bob\xE9")
        .PadFilmTo(2000)
        .Bytes();
}

// A resource fork that is not empty means every wrapper carries both forks.
MacFile Holding(const std::string& dataFork, const std::string& name = "Game.film")
{
    MacFile file;
    file.name = name;
    file.dataFork = dataFork;
    file.resourceFork = "resources";
    return file;
}
}  // namespace

std::vector<CorpusFile> FilmCorpus()
{
    const std::string bare = Film(FilmEnvelope::Bare, "Bare film");
    // In MacBinary, the 300-byte secondary header is padded to 384 before the data fork.
    MacFile secondary = Holding(Film(FilmEnvelope::Bare, "After a secondary header"));
    secondary.secondaryHeader = std::string(300, 's');
    // A TEXT file with no film inside, wrapped in BinHex like the films.
    MacFile text = Holding("Meet at the bridge at eight.\n");
    text.type = "TEXT";

    // Two names are built undamaged here. damaged-crc.bin is damaged at byte 5 of its MacBinary
    // header. damaged-crc.hqx is damaged just below, so it must stay the last entry. blocks.bin
    // keeps 1920 bytes, fifteen blocks of 128, so its data fork needs no padding.
    std::vector<CorpusFile> whole = {
        {"bare.film", bare},
        {"no-players.film", Film(FilmEnvelope::Bare, "Count FF", 0xFF)},
        {"single.film", FilmBytesBuilder::RecordedFilm(FilmEnvelope::Bare, "Alone")
                            .PutByte(101, 2)
                            .PutByte(141, 1)
                            .Put(172, "Hero")
                            .Bytes()},
        {"dialog.mac", Film(FilmEnvelope::MacBinary, "Byte 0 alone")},
        {"blocks.bin", MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "Whole blocks").substr(0, 1920)), 1)},
        {"mb1.bin", MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "MacBinary I")), 1)},
        {"mb2.bin", MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "MacBinary II")), 2)},
        {"mb3.bin", MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "MacBinary III")), 3)},
        {"secondary.bin", MacBinaryFile(secondary, 3)},
        {"film.hqx", BinHexText(Holding(Film(FilmEnvelope::Bare, "BinHex")))},
        {"text.hqx", BinHexText(text)},
        {"single.as",
         AppleSingleFile(false, 2, {{9, FinderInfo(Holding(""))}, {1, Film(FilmEnvelope::Bare, "AppleSingle")}})},
        {"v1.as", AppleSingleFile(false, 1, {{1, Film(FilmEnvelope::Bare, "AppleSingle 1")}})},
        {"._Game.film", AppleSingleFile(true, 2, {{9, FinderInfo(Holding(""))}, {2, "rsrc"}})},
        {"film.bin.hqx",
         BinHexText(Holding(MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "In two")), 2), "Game.bin"))},
        {"mb.as",
         AppleSingleFile(false, 2,
                         {{1, MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "MacBinary in AppleSingle")), 3)}})},
        {"hqx.bin", MacBinaryFile(Holding(BinHexText(Holding(Film(FilmEnvelope::Bare, "BinHex in MacBinary")))), 1)},
        {"hqx.hqx", BinHexText(Holding(BinHexText(Holding(Film(FilmEnvelope::Bare, "BinHex twice")))))},
        {"damaged-crc.bin", Damaged(MacBinaryFile(Holding(Film(FilmEnvelope::Bare, "Bad CRC")), 2), 5)},
        {"damaged-crc.hqx", BinHexText(Holding(Film(FilmEnvelope::Bare, "Bad CRC in BinHex")))},
    };
    // back() is damaged-crc.hqx. Damaged moves past any line break at the midpoint, so the change
    // lands on an encoded character.
    std::string& badHqx = whole.back().bytes;
    badHqx = Damaged(badHqx, badHqx.size() / 2);

    std::vector<CorpusFile> corpus = whole;
    // Cut where the readers' fields begin and end: byte 0, the tags, the header, the records.
    for (const CorpusFile& file : whole) {
        // Only lengths shorter than the file are cut. For example, a 64-byte file gets 0, 1, 60
        // and 61 but not 128. The length is added to the name, which keeps names distinct.
        for (const std::size_t length : {0, 1, 60, 61, 128, 129, 189, 1000}) {
            if (length < file.bytes.size())
                corpus.push_back({file.name + "-" + std::to_string(length), file.bytes.substr(0, length)});
        }
        // Half is added for every file, even when it equals one of the fixed lengths.
        corpus.push_back({file.name + "-half", file.bytes.substr(0, file.bytes.size() / 2)});
    }
    // The fixed seed gives the same noise on each run. mt19937's sequence is fixed by the
    // standard, so it is the same on every platform too. Each string is 0 to 2999 bytes long.
    std::mt19937 random(27);
    for (int i = 0; i < 10; ++i) {
        std::string noise(random() % 3000, '\0');
        // Each byte keeps the low 8 bits of a 32-bit draw.
        for (char& byte : noise)
            byte = static_cast<char>(random());
        corpus.push_back({"noise-" + std::to_string(i), noise});
    }
    return corpus;
}

std::vector<std::string> WriteFilmCorpus(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const CorpusFile& file : FilmCorpus()) {
        WriteBytes(folder / file.name, file.bytes);
        names.push_back(file.name);
    }
    return names;
}
