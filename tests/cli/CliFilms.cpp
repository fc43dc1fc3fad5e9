/*
 * Builds the film bytes the command-line tests share: a netgame film made with FilmBytesBuilder,
 * bare or wrapped as a MacBinary II file, and a MacBinary-shaped pattern whose data part shows any
 * byte lost or moved.
 */
#include "tests/cli/CliFilms.h"

#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/MacWrappers.h"

std::string NetgameFilm(film::FilmEnvelope envelope)
{
    // Always built bare; wrapping, when asked, happens afterwards.
    FilmBytesBuilder film = FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, "Crossing");
    film.PutByte(101, 0)     // a netgame
        .PutByte(103, 5)     // Capture the Flag
        .PutByte(107, 0x22)  // teams and veterans
        .Put(112, "crbr")
        .PutByte(117, 3)  // Heroic
        .PutByte(141, 2)
        .Put(172, "Alice")
        .Put(280, "Bob")
        .PadFilmTo(1000);
    if (envelope == film::FilmEnvelope::Bare)
        return film.Bytes();
    MacFile wrapped;
    wrapped.name = "Crossing.mac";
    wrapped.dataFork = film.Bytes();
    return MacBinaryFile(wrapped, 2);
}

std::string MacBinaryPattern(std::size_t filmDataLength)
{
    // The first 128 bytes stay zero; the pattern starts at index 128, where 128 × 7 % 251 gives
    // 143 and the next byte gives 150.
    std::string bytes(128 + filmDataLength, '\0');
    for (std::size_t i = 128; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);  // 251 is prime: no block-sized shift repeats it
    return bytes;
}
