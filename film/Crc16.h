#pragma once

#include <cstddef>
#include <cstdint>

namespace film {

// CRC-16/XMODEM (polynomial 0x1021, starting at 0), the check MacBinary II and BinHex 4.0 both carry.
// Pass the previous result as crc to go on over more bytes.
std::uint16_t Crc16Xmodem(const void* data, std::size_t count, std::uint16_t crc = 0);

}  // namespace film
