#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Output names that travel: what Windows cannot hold in a file name is replaced on every system, and the
// name is cut to the characters the game reads, so a name made on Linux works unchanged on Windows.

// The name made portable: each of <>:"/\|?* and each control character (DEL and, in UTF-8, U+0080 to
// U+009F too) becomes "_", a trailing dot or space becomes "_", a name Windows reserves for a device (CON,
// NUL, COM1, LPT1, ... also with an extension) gets "_" in front, and the whole is cut to the game's 31
// characters. A leading dot becomes "_", and so does the "~" of a leading "~$": such names are hidden, and
// the program's outputs in progress have them (".NAME.reelwright-partial", "~$NAME.xxxxxxxx.tmp").
// name is UTF-8; an empty name gives "_".
std::string PortableFileName(std::string_view name);

// The first characters of name, counted as the game's limit counts them (film::IsNameTheGameReads): a
// well-formed UTF-8 sequence is one, and so is any other byte.
std::string_view FirstCharacters(std::string_view name, std::size_t characters);
