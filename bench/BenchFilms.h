#pragma once

#include <cstddef>
#include <string>

#include "film/FilmLayout.h"

// The bytes of a netgame film with players named "Player 1", "Player 2", ..., as the benchmarks read them:
// every field the reader decodes is present, the header is followed by filmDataLength bytes in all.
std::string BenchFilm(film::FilmEnvelope envelope, int players, std::size_t filmDataLength);
