/*
 * Builds recorded films for tests by first filling every player record with 'r'. Netgame films
 * then get each name zero-padded in its 32-byte field. Single-player films get each text followed
 * by a zero byte when the text is shorter than the record.
 */
#include "tests/film/FilmFixtures.h"

using namespace film;

namespace {

constexpr std::uint64_t FirstRecord = 172;
constexpr std::size_t RecordLength = 108;

// Record i starts at 172 + 108 * i, so record 2 starts at 388.
std::uint64_t RecordOffset(std::size_t index)
{
    return FirstRecord + RecordLength * index;
}

FilmBytesBuilder FilmWithFilledRecords(FilmEnvelope envelope, std::uint8_t playerCount, std::size_t records)
{
    FilmBytesBuilder film = FilmBytesBuilder::RecordedFilm(envelope, "Game");
    film.PutByte(141, playerCount);
    for (std::size_t i = 0; i < records; ++i)
        film.Put(RecordOffset(i), std::string(RecordLength, 'r'));
    return film;
}

}  // namespace

FilmBytesBuilder NetgameFilm(FilmEnvelope envelope, std::uint8_t playerCount, const std::vector<std::string>& names)
{
    FilmBytesBuilder film = FilmWithFilledRecords(envelope, playerCount, names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        film.Put(RecordOffset(i), std::string(32, '\0')).Put(RecordOffset(i), names[i]);
    return film;
}

FilmBytesBuilder SinglePlayerFilm(FilmEnvelope envelope, std::uint8_t playerCount,
                                  const std::vector<std::string>& records)
{
    FilmBytesBuilder film = FilmWithFilledRecords(envelope, playerCount, records.size());
    // Sets byte 101 to 2, the game kind the header gives for single-player films.
    film.PutByte(101, 2);
    for (std::size_t i = 0; i < records.size(); ++i) {
        film.Put(RecordOffset(i), records[i]);
        // A text of exactly 108 bytes fills its record and gets no zero byte.
        if (records[i].size() < RecordLength)
            film.PutByte(RecordOffset(i) + records[i].size(), 0);
    }
    return film;
}
