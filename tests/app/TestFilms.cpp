/*
 * Builds each test file byte by byte with FilmBytesBuilder and pairs it with the nine labels the
 * dialog must show for it. A film starts from RecordedFilm, given an envelope and a name.
 * PutAbsolute, Put and PutByte then write text and bytes at fixed offsets. Every film shares the
 * offset constants below, and player names sit at FirstPlayer plus one PlayerRecord stride per
 * player. Files that are not films expect nine empty labels.
 */
#include "tests/app/TestFilms.h"

#include <iterator>

#include "tests/support/FilmBytesBuilder.h"

namespace {

// Film offsets, written out here so that a wrong layout in the film library cannot hide.
constexpr std::uint64_t GameKind = 101;
constexpr std::uint64_t NetgameType = 103;
constexpr std::uint64_t OptionFlags = 107;
constexpr std::uint64_t MapTag = 112;
constexpr std::uint64_t Difficulty = 117;
constexpr std::uint64_t PlayerCount = 141;
constexpr std::uint64_t FirstPlayer = 172;
// The distance between player name records: player i starts at 172 + i * 108, so the second starts
// at 280.
constexpr std::uint64_t PlayerRecord = 108;

// Nine empty labels, the dialog's start state, expected for files that are not films.
const std::vector<std::string> NoLabels(9, "");

}  // namespace

TestFile MacBinaryNetgameFilm()
{
    FilmBytesBuilder film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Hill Fight");
    // Besides the header bytes, text is written at 3 * 1024 + 100 = 3172, past the 3 KiB mark.
    film.PutAbsolute(2, "Hill Fight (Mac)")
        .PutByte(GameKind, 0)
        .PutByte(NetgameType, 1)
        .PutByte(OptionFlags, 0x22)
        .Put(MapTag, "crbr")
        .PutByte(Difficulty, 3)
        .PutByte(PlayerCount, 2)
        .Put(FirstPlayer, "Alice")
        .Put(FirstPlayer + PlayerRecord, "Bob")
        .Put(3 * 1024 + 100, "the last bytes of the film");
    return {film.Bytes(),
            {"Hill Fight", "Hill Fight (Mac)", "Crow's Bridge", "Steal The Bacon", "2", "Heroic", "Enabled", "Enabled",
             "Alice, Bob"}};
}

TestFile MacBinaryEightPlayerFilm()
{
    const char* const players[] = {"Alexandra Vance", "Bartholomew Crane", "Cassiopeia Rex", "Dmitri the Red",
                                   "Evangeline Moss", "Fitzgerald III",    "Guinevere Ash",  "Hieronymus Bosch"};
    FilmBytesBuilder film =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "WARLORDS OF THE WESTERN MOUNTAIN");
    film.PutAbsolute(2, "Northern Battle")
        .PutByte(GameKind, 0)
        .PutByte(NetgameType, 1)
        .PutByte(OptionFlags, 0x22)
        .Put(MapTag, "crbr")
        .PutByte(Difficulty, 3)
        .PutByte(PlayerCount, 8);
    // std::size(players) is 8, which matches PlayerCount. Names land at 172, 280, ... up to 172 +
    // 7 * 108 = 928.
    for (std::uint64_t i = 0; i < std::size(players); ++i)
        film.Put(FirstPlayer + i * PlayerRecord, players[i]);
    return {film.Bytes(),
            {"WARLORDS OF THE WESTERN MOUNTAIN", "Northern Battle", "Crow's Bridge", "Steal The Bacon", "8", "Heroic",
             "Enabled", "Enabled",
             "Alexandra Vance, Bartholomew Crane, Cassiopeia Rex, Dmitri the Red, Evangeline Moss, Fitzgerald III, "
             "Guinevere Ash, Hieronymus Bosch"}};
}

// Uses the Bare envelope and skips PutAbsolute, which the MacBinary films use; its second label is
// "N/A".
TestFile BareSinglePlayerFilm()
{
    FilmBytesBuilder film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Solo Run");
    film.PutByte(GameKind, 2)
        .PutByte(NetgameType, 0)
        .PutByte(OptionFlags, 0x22)
        .Put(MapTag, "none")
        .PutByte(Difficulty, 0)
        .PutByte(PlayerCount, 1)
        .Put(FirstPlayer, "Lone Hero\xE9");
    return {film.Bytes(), {"Solo Run", "N/A", "", "Body Count", "Single", "Timid", "N/A", "N/A", "Lone Hero\xC3\xA9"}};
}

TestFile MacBinaryFilmWithMaskedNames()
{
    // Unlike the other films, OptionFlags is left unwritten here, and the expected labels show
    // "Disabled" where those show "Enabled".
    FilmBytesBuilder film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::MacBinary, "Masked");
    film.PutAbsolute(2, "Masked")
        .PutByte(GameKind, 0)
        .PutByte(NetgameType, 0)
        .Put(MapTag, "crbr")
        .PutByte(Difficulty, 2)
        .PutByte(PlayerCount, 2)
        .Put(FirstPlayer, "Al\xE9"
                          "ce")
        .Put(FirstPlayer + PlayerRecord, "B~b");
    return {film.Bytes(),
            {"Masked", "Masked", "Crow's Bridge", "Body Count", "2", "Normal", "Disabled", "Disabled", "Al-ce, B-b"}};
}

TestFile MacBinaryNonFilm()
{
    // Built with the plain constructor rather than RecordedFilm, so no film data is written and
    // nine empty labels are expected.
    FilmBytesBuilder file(film::FilmEnvelope::MacBinary);
    file.PutAbsolute(2, "Notes").Put(0, "Some notes").Put(32, "TEXT").Put(60, "ttxt").PadFilmTo(300);
    return {file.Bytes(), NoLabels};
}

TestFile BareNonFilm()
{
    // Plain text with no envelope at all.
    return {"Plain text, not a film at all.\n", NoLabels};
}
