#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace film {

// Big-endian numbers, as every Macintosh wrapper stores them, read from bytes already checked to hold them.
inline std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

inline std::uint8_t ByteAt(std::string_view bytes, std::size_t offset)
{
    return static_cast<std::uint8_t>(bytes[offset]);
}

}  // namespace film
