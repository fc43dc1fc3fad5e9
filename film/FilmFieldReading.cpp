#include "film/FilmFieldReading.h"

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

std::string FieldText(std::string_view field)
{
    return std::string(field.substr(0, field.find('\0')));
}

std::int8_t FieldSignedByte(std::string_view field)
{
    return static_cast<std::int8_t>(field.at(0));
}

}  // namespace film
