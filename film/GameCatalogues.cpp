/*
 * Turns raw header values into display names. Difficulty and netgame type bytes index fixed name
 * arrays through one bounds-checked helper, and a map tag is looked up in a table of tag and title
 * pairs.
 */
#include "film/GameCatalogues.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace film {

namespace {

constexpr std::array<std::string_view, 5> DifficultyNames = {"Timid", "Simple", "Normal", "Heroic", "Legendary"};

constexpr std::array<std::string_view, 12> NetgameTypeNames = {
    "Body Count",       "Steal The Bacon", "Last Man on the Hill",
    "Scavenger Hunt",   "Flag Rally",      "Capture the Flag",
    "Balls on Parade",  "Territories",     "Captures",
    "King of the Hill", "Rugby",           "N/A",
};

struct MapEntry {
    std::string_view Tag;
    std::string_view Title;
};

// In the game's order; an entry's number is its position.
constexpr std::array<MapEntry, 40> Maps = {{
    {"blah", "I don't exist"},
    {"crbr", "Crow's Bridge"},
    {"rend", "A Traitor's Grave"},
    {"03di", "The Siege of Madrigal"},
    {"04co", "Homecoming"},
    {"juni", "Flight From Covenant"},
    {"06ft", "Force Ten From Stoneheim"},
    {"balo", "Bagrada"},
    {"2 ba", "Ambush At Devil's Overlook"},
    {"dehc", "The Five Champions"},
    {"13ff", "Out of the Barrier"},
    {"09sm", "Silvermines"},
    {"12so", "Shadow of the Mountain"},
    {"sega", "Seven Gates"},
    {"land", "Forest Heart"},
    {"cama", "Heart of the Stone"},
    {"elto", "The Smiths of Muirthemne"},
    {"17my", "Sons of Myrgard"},
    {"18al", "A Long Awaited Party"},
    {"3mll", "The Road North"},
    {"2mll", "Across the Gjol"},
    {"mall", "The Watcher"},
    {"23ro", "River of Blood"},
    {"22lr", "Pools of Iron"},
    {"24tl", "The Last Battle"},
    {"25gd", "The Great Devoid"},
    {"de#1", "The Desert Between Your Ears"},
    {"54ad", "If I Had a Trow"},
    {"mala", "Mudpit Massacre"},
    {"59tb", "Mudpit Massacre (Dark)"},
    {"mutr", "Ground Zero"},
    {"56mt", "Ground Zero (Dark)"},
    {"57tk", "I'll Dance On Your Spiderweb"},
    {"thhi", "I'll Dance On Your Grave"},
    {"58cm", "For Carnage Apply Within"},
    {"60cm", "For Carnage Apply Within (Dark)"},
    {"crot", "Creep On The Borderlands"},
    {"63fx", "Rest In Pieces"},
    {"64fx", "Rest In Pieces (Dark)"},
    {"65fx", "Death In The Dire Marsh"},
}};

// Accepts any signed byte: a negative index, or one at or past the array's size, gives a fallback
// instead of reading outside the array. Difficulty 2 gives "Normal", difficulty 5 gives "Unknown
// (5)" and netgame type -1 gives "Unknown (-1)".
template <std::size_t Size>
std::string CatalogueName(const std::array<std::string_view, Size>& names, std::int8_t index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
        return std::string(names[static_cast<std::size_t>(index)]);
    // std::to_string promotes the int8_t to int, so the number prints as digits rather than as a
    // character.
    return "Unknown (" + std::to_string(index) + ")";
}

}  // namespace

std::string DifficultyName(std::int8_t index)
{
    return CatalogueName(DifficultyNames, index);
}

std::string NetgameTypeName(std::int8_t index)
{
    return CatalogueName(NetgameTypeNames, index);
}

std::optional<std::string> FindMapTitle(std::string_view mapTag)
{
    // A linear search over the 40 entries that compares whole tags, length included: "crbr"
    // matches, but a tag with extra bytes after it does not. The first matching entry wins.
    const auto entry = std::find_if(Maps.begin(), Maps.end(), [&](const MapEntry& map) { return map.Tag == mapTag; });
    // An unknown tag yields no title, and the caller chooses what to show.
    if (entry == Maps.end())
        return std::nullopt;
    return std::string(entry->Title);
}

}  // namespace film
