/*
 * Computes CRC-16/XMODEM a byte at a time from a 256-entry table built at compile time. Each entry
 * is the CRC remainder of one byte placed in the high bits.
 */
#include "film/Crc16.h"

#include <array>

namespace film {

namespace {
constexpr std::array<std::uint16_t, 256> MakeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        auto crc = static_cast<std::uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
        table[byte] = crc;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> Table = MakeTable();
}  // namespace

std::uint16_t Crc16Xmodem(const void* data, std::size_t count, std::uint16_t crc)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < count; ++i)
        crc = static_cast<std::uint16_t>((crc << 8) ^ Table[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

}  // namespace film
