/*
 * Splits 8-bit text into characters. SequenceLength checks one UTF-8 sequence by its lead byte and
 * the allowed ranges of the bytes after it. CharacterCount walks the text, counting each valid
 * sequence as one character and each other byte as one.
 */
#include "utf8/TextCharacters.h"

#include <cstdint>

namespace utf8 {

std::size_t SequenceLength(std::string_view bytes, std::size_t at)
{
    // at must be less than bytes.size(), because the lead byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;

    std::size_t length = 0;
    // Narrowed per lead byte: E0 A0 80 is accepted, but E0 9F BF is rejected.
    std::uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;  // overlong
        if (lead == 0xED)
            high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;  // overlong
        if (lead == 0xF4)
            high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text gives 0.
    if (at + length > bytes.size())
        return 0;
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        const std::size_t length = SequenceLength(text, at);
        // An invalid byte advances by one, so a lone C3 counts as one character.
        at += length == 0 ? 1 : length;
    }
    return count;
}

}  // namespace utf8
