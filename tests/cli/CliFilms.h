#pragma once

#include <string>

#include "film/FilmLayout.h"

// Film bytes the command-line tests share.

// A netgame film "Crossing" on Crow's Bridge, Capture the Flag, Heroic, teams and veterans on, players
// Alice and Bob, 1000 bytes; a MacBinary one is a MacBinary II file named "Crossing.mac" (type "reco",
// creator "myth", created 2001-09-09T01:46:40Z), its data fork padded to 1024 bytes.
std::string NetgameFilm(film::FilmEnvelope envelope);

// A MacBinary-wrapped file whose film data (after byte 128) is filmDataLength bytes of a pattern in which
// a byte lost, added or moved shows. It is not a film, which conversion does not ask.
std::string MacBinaryPattern(std::size_t filmDataLength);
