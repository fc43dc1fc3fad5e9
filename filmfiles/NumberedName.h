#pragma once

#include <string>
#include <string_view>

// A taken name numbered: "-number" before its extension ("f0.film" gives "f0-2.film"), or at its end when
// it has none, within the game's 31 characters; only the part before the extension is cut for it. The
// extension is the last dot and what follows, unless that dot begins or ends the name or the extension is
// so long that, with the number, no character would be left before it.
std::string NumberedName(std::string_view name, unsigned number);
