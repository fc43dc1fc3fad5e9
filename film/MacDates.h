#pragma once

#include <cstdint>
#include <string>

namespace film {

// Macintosh dates as ISO 8601 UTC text ("2001-09-09T01:46:40Z").
// MacBinary, BinHex and AppleSingle version 1 count unsigned seconds from 1904-01-01.
std::string DateFromMacEpoch(std::uint32_t seconds);
// AppleSingle version 2 counts signed seconds from 2000-01-01.
std::string DateFrom2000Epoch(std::int32_t seconds);

}  // namespace film
