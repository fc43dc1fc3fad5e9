#pragma once

#include <cstdint>

namespace film {

class FilmInput;
class ConversionOutput;
class StopRequest;

// Copies up to length bytes from where input stands into output, in blocks of ConversionBlockSize; stops
// early only where the input ends. Returns the bytes copied, so that the caller can tell a file that
// changed under the copy from a whole one. Before each block it asks stop, when given, and throws
// ConversionStopped if a stop was requested.
std::uint64_t CopyBytes(FilmInput& input, std::uint64_t length, ConversionOutput& output,
                        const StopRequest* stop = nullptr);

}  // namespace film
