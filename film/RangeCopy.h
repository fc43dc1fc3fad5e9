#pragma once

#include <cstdint>

namespace film {

class ConversionInput;
class ConversionOutput;

// Copies the input from where it stands (from) up to end into the output, in blocks of
// ConversionBlockSize. The input was fileLength bytes long when the copy was planned: a read that
// delivers nothing before end, or a length that differs afterwards, means the file changed under the copy
// and raises the input's file error.
void CopyInputRange(ConversionInput& input, std::uint64_t from, std::uint64_t end, std::uint64_t fileLength,
                    ConversionOutput& output);

}  // namespace film
