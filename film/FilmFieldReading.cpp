/*
 * Reads fixed-width fields from a film stream, padding any bytes the stream does not deliver with
 * zeros. It also turns such fields into text or a signed byte.
 */
#include "film/FilmFieldReading.h"

#include <algorithm>

#include "film/FilmInput.h"

namespace film {

std::string ReadField(FilmInput& stream, std::size_t width)
{
    std::string field(width, '\0');
    stream.Read(field.data(), width);
    return field;
}

std::string ReadFieldAt(FilmInput& stream, std::uint64_t position, std::size_t width)
{
    stream.SeekFromStart(position);
    return ReadField(stream, width);
}

std::string_view ReadFieldInto(FilmInput& stream, std::span<char> into)
{
    const std::size_t got = stream.Read(into.data(), into.size());
    // Only the undelivered tail is zeroed. The view is always the full width, even at the end of
    // the file.
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(got), into.end(), '\0');
    return {into.data(), into.size()};
}

std::string_view FieldText(std::string_view field)
{
    return field.substr(0, field.find('\0'));
}

std::int8_t FieldSignedByte(std::string_view field)
{
    // at() throws std::out_of_range on an empty field.
    return static_cast<std::int8_t>(field.at(0));
}

}  // namespace film
