#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace film {

// Names for every signed byte: catalogue entries where they exist, "Unknown (n)" elsewhere.
std::string DifficultyName(std::int8_t index);
std::string NetgameTypeName(std::int8_t index);
// The title of the map whose tag equals mapTag exactly, or none.
std::optional<std::string> FindMapTitle(std::string_view mapTag);

}  // namespace film
