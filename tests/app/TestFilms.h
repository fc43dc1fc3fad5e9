#pragma once

#include <string>
#include <vector>

// Files the tests open, built byte by byte, with what the dialog's nine information labels should show
// for each (UTF-8, from Name to Player Names).
struct TestFile {
    std::string bytes;
    std::vector<std::string> labels;
};

// A MacBinary netgame film: "Hill Fight" on Crow's Bridge, players Alice and Bob, some 3 KiB long.
TestFile MacBinaryNetgameFilm();
// A MacBinary netgame film of eight players with a 32-character name, more than the labels can show.
TestFile MacBinaryEightPlayerFilm();
// A bare single-player film whose player name holds the byte 0xE9, shown unmasked as é.
TestFile BareSinglePlayerFilm();
// A MacBinary netgame film whose two player names each hold a byte the dialog masks.
TestFile MacBinaryFilmWithMaskedNames();
// A MacBinary file that is not a film, and a bare one.
TestFile MacBinaryNonFilm();
TestFile BareNonFilm();
