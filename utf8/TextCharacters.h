#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// How the program's 8-bit text divides into characters: a well-formed UTF-8 sequence is one character, and
// so is every other byte (a character of the game's 8-bit set).

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does.
std::size_t SequenceLength(std::string_view bytes, std::size_t at);

// The number of characters in `text`.
std::size_t CharacterCount(std::string_view text);

}  // namespace utf8
