#pragma once

#include <array>

// The browser's columns, in order. The film's columns carry the main dialog's captions for its labels.
enum class BrowserColumn {
    File,
    Envelope,
    Name,
    Map,
    NetgameType,
    Players,
    Difficulty,
    Teams,
    Veterans,
    PlayerNames,
    Size,
    Modified,
    Result,
};

inline constexpr int BrowserColumnCount = 13;

inline constexpr std::array<const char*, BrowserColumnCount> BrowserColumnHeadings = {
    "File",  "Envelope", "Name",         "Map",  "Netgame Type", "Players", "Difficulty",
    "Teams", "Veterans", "Player Names", "Size", "Modified",     "Result",
};
