#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "film/FilmLayout.h"

namespace film {

class FilmInput;

// A film header's values as the film stores them, for programs: no catalogue names, no masking.
struct FilmHeader {
    std::uint8_t GameKind = 0;
    std::int8_t NetgameType = 0;
    std::int8_t Difficulty = 0;
    std::int8_t Players = 0;
    bool Teams = false;
    bool Veterans = false;
    std::string MapTag;                    // up to its first zero byte
    std::vector<std::string> PlayerNames;  // one per record the player count gives, raw bytes
};

// Reads the header of the film that starts filmOffset bytes into stream; fields past its end read as zero.
FilmHeader ReadFilmHeader(FilmInput& stream, std::uint64_t filmOffset);

}  // namespace film
