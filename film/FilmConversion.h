#pragma once

#include <string>

#include "film/FilmLayout.h"

namespace film {

class ConversionInput;
class ConversionOutput;

enum class ConversionResult { Converted, NameTooLong, NotMacBinary };

inline constexpr std::size_t MaximumOutputNameLength = 31;
inline constexpr std::size_t ConversionBlockSize = 1024;

// Writes bytes 128 to the end of input into a new file named outputName through output. File errors
// propagate as the file layer's exceptions. On success both files are closed.
ConversionResult ConvertFilm(ConversionInput& input, FilmEnvelope envelope, const std::string& outputName,
                             ConversionOutput& output);

// The message the program shows for a result; for Converted it names outputName as given.
std::string ConversionMessage(ConversionResult result, const std::string& outputName);

}  // namespace film
