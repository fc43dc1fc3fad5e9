#pragma once

#include <string>
#include <string_view>

// Output names that travel: what Windows cannot hold in a file name is replaced on every system, and the
// name is cut to the bytes the game reads, so a name made on Linux works unchanged on Windows.

// The name made portable: each of <>:"/\|?* and each control character becomes "_", a trailing dot or
// space becomes "_", a name Windows reserves for a device (CON, NUL, COM1, LPT1, ... also with an
// extension) gets "_" in front, and the whole is cut to the game's 31 bytes at a character boundary.
// name is UTF-8; an empty name gives "_".
std::string PortableFileName(std::string_view name);

// The portable name with "-number" at its end, its front cut so that the whole stays within 31 bytes.
std::string NumberedFileName(std::string_view portableName, unsigned number);
