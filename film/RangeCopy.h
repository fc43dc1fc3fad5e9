#pragma once

#include <cstdint>

namespace film {

class FilmInput;
class ConversionOutput;

// Copies up to length bytes from where input stands into output, in blocks of ConversionBlockSize; stops
// early only where the input ends. Returns the bytes copied, so that the caller can tell a file that
// changed under the copy from a whole one.
std::uint64_t CopyBytes(FilmInput& input, std::uint64_t length, ConversionOutput& output);

}  // namespace film
