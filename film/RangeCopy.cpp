#include "film/RangeCopy.h"

#include <algorithm>
#include <memory>

#include "film/ConversionInput.h"
#include "film/ConversionOutput.h"
#include "film/FilmConversion.h"

namespace film {

void CopyInputRange(ConversionInput& input, std::uint64_t from, std::uint64_t end, std::uint64_t fileLength,
                    ConversionOutput& output)
{
    const auto block = std::make_unique_for_overwrite<char[]>(ConversionBlockSize);
    std::uint64_t position = from;
    while (position < end) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(ConversionBlockSize, end - position));
        const std::size_t count = input.Read(block.get(), wanted);
        if (count == 0)
            break;
        output.Write(block.get(), count);
        position += count;
    }
    if (position != end || input.Length() != fileLength)
        input.RaiseChangedWhileCopied();
}

}  // namespace film
