#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace film {

class FilmInput;

// Reads width bytes at the stream's position in one read. Bytes the read does not deliver (the file
// ends first) read as zero, so a field beyond the end of a short file is an empty text or the number 0.
std::string ReadField(FilmInput& stream, std::size_t width);
// Seeks to position, counted from the start of the file, then reads the field there.
std::string ReadFieldAt(FilmInput& stream, std::uint64_t position, std::size_t width);
// ReadField into a buffer of the caller's (into.size() bytes wide), for a reader of many fields that would
// rather not allocate each. Returns the field, a view of the buffer.
std::string_view ReadFieldInto(FilmInput& stream, std::span<char> into);

// The text of a fixed-width field: its bytes up to the first zero byte, or all of them (a view of field).
std::string_view FieldText(std::string_view field);
// A one-byte count or index, which films store signed.
std::int8_t FieldSignedByte(std::string_view field);

}  // namespace film
