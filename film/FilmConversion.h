#pragma once

#include <string>
#include <string_view>

#include "film/FilmLayout.h"

namespace film {

class ConversionInput;
class ConversionOutput;

enum class ConversionResult { Converted, NameTooLong, NotMacBinary };

// The longest name the game reads, in characters (utf8/TextCharacters.h): the game's 8-bit set has a byte
// for each, whatever bytes the name takes in UTF-8 here.
inline constexpr std::size_t MaximumOutputNameLength = 31;
// Whether the game reads a file of this name: at most MaximumOutputNameLength characters.
bool IsNameTheGameReads(std::string_view name);

// The copy's one buffer: large enough that the system calls cost little beside the bytes they move.
inline constexpr std::size_t ConversionBlockSize = 256 * 1024;

// Writes bytes 128 to the end of input into a new file named outputName through output, and closes the
// input once the output is complete. File errors propagate as the file layer's exceptions; whatever stops
// the conversion, the output it began is discarded.
ConversionResult ConvertFilm(ConversionInput& input, FilmEnvelope envelope, const std::string& outputName,
                             ConversionOutput& output);

// The message the program shows for a result; for Converted it names outputName as given.
std::string ConversionMessage(ConversionResult result, const std::string& outputName);

}  // namespace film
