#include "framework/include/AnsiText.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "utf8/TextCharacters.h"

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; the five it leaves undefined keep their value.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

}  // namespace

std::string AnsiToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        if (const std::size_t length = utf8::SequenceLength(bytes, at)) {
            out.append(bytes.substr(at, length));
            at += length;
            continue;
        }
        // Only bytes from 0x80 up reach here; all of them map below U+10000.
        const auto value = static_cast<std::uint8_t>(bytes[at++]);
        AppendUtf8(out, value < 0xA0 ? kWindows1252High[value - 0x80] : char32_t{value});
    }
    return out;
}

bool IsValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8::SequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}
