/*
 * Copies length bytes from a FilmInput to a ConversionOutput one block at a time, asking stop
 * before each block, and returns the count copied, which is short when the input ends first.
 */
#include "film/RangeCopy.h"

#include <algorithm>
#include <memory>

#include "film/ConversionOutput.h"
#include "film/FilmConversion.h"
#include "film/FilmInput.h"
#include "film/StopRequest.h"

namespace film {

std::uint64_t CopyBytes(FilmInput& input, std::uint64_t length, ConversionOutput& output, const StopRequest* stop)
{
    const auto block = std::make_unique_for_overwrite<char[]>(ConversionBlockSize);
    std::uint64_t copied = 0;
    while (copied < length) {
        if (stop != nullptr && stop->Requested())
            throw ConversionStopped();
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(ConversionBlockSize, length - copied));
        const std::size_t count = input.Read(block.get(), wanted);
        // A read of 0 means the input has ended; shorter reads just loop for the rest.
        if (count == 0)
            break;
        output.Write(block.get(), count);
        copied += count;
    }
    return copied;
}

}  // namespace film
