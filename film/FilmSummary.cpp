/*
 * Maps each SummaryText to the FilmSummary member holding that text, so code can reach a text by
 * its enum value; the const overload reuses the same switch. The file also holds the warning text
 * about extended characters in player names.
 */
#include "film/FilmSummary.h"

#include <stdexcept>

namespace film {

std::optional<std::string>& FilmSummary::Text(SummaryText which)
{
    switch (which) {
    case SummaryText::Name: return Name;
    case SummaryText::MacBinaryName: return MacBinaryName;
    case SummaryText::Map: return Map;
    case SummaryText::NetgameType: return NetgameType;
    case SummaryText::Players: return Players;
    case SummaryText::Difficulty: return Difficulty;
    case SummaryText::Teams: return Teams;
    case SummaryText::Veterans: return Veterans;
    case SummaryText::PlayerNames: return PlayerNames;
    }
    // Reached only by a value outside the nine enumerators, such as one cast from an integer.
    throw std::invalid_argument("FilmSummary::Text: not a summary text");
}

const std::optional<std::string>& FilmSummary::Text(SummaryText which) const
{
    // The non-const Text only returns a reference and changes nothing, so casting away const here
    // modifies nothing.
    return const_cast<FilmSummary&>(*this).Text(which);
}

const char* const ExtendedCharacterWarning = "The player names in this file contain extended characters.\n"
                                             "Extended characters will be viewed as dashes.\n"
                                             "\n"
                                             "NOTE: This does not affect the final output of the film.\n"
                                             "All extended characters will remain as they are in the original file.\n"
                                             "\n"
                                             "To disable this warning, uncheck Character Warning.";

}  // namespace film
