#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "film/FilmLayout.h"
#include "tests/support/FilmBytesBuilder.h"

// Recorded films named "Game" with player records; the bytes of a record that are not its text are
// filled with 'r', so a record read at the wrong place or width shows.

// Game kind 0: each name sits zero-filled in the record's 32-byte name field.
FilmBytesBuilder NetgameFilm(film::FilmEnvelope envelope, std::uint8_t playerCount,
                             const std::vector<std::string>& names);
// Game kind 2: each text is followed by a zero byte unless it fills all 108 bytes of its record.
FilmBytesBuilder SinglePlayerFilm(film::FilmEnvelope envelope, std::uint8_t playerCount,
                                  const std::vector<std::string>& records);
