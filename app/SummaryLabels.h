#pragma once

#include <array>
#include <cstddef>

#include "film/FilmSummary.h"
#include "res/resource.h"

// The main dialog's information labels, listed in the order of the summary's texts (SummaryText).
inline constexpr std::array<int, 9> SummaryLabelIds = {
    IDC_NAME,       IDC_MACBINARY_NAME, IDC_MAP,      IDC_NETGAME_TYPE, IDC_PLAYERS,
    IDC_DIFFICULTY, IDC_TEAMS,          IDC_VETERANS, IDC_PLAYER_NAMES,
};

inline int SummaryLabelId(film::SummaryText which)
{
    return SummaryLabelIds[static_cast<std::size_t>(which)];
}
