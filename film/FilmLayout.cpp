#include "film/FilmLayout.h"

#include "film/FilmFieldReading.h"

namespace film {

FilmEnvelope ClassifyEnvelope(FilmInput& stream)
{
    // An empty file reads its byte 0 as zero, so it counts as MacBinary.
    return ReadField(stream, 1)[0] == '\0' ? FilmEnvelope::MacBinary : FilmEnvelope::Bare;
}

std::uint64_t FilmDataOffset(FilmEnvelope envelope)
{
    return envelope == FilmEnvelope::MacBinary ? FilmLayout::MacBinaryHeaderLength : 0;
}

bool PassesFilmTest(std::string_view typeTag, std::string_view creatorTag)
{
    return typeTag == "save" || (typeTag == "reco" && creatorTag == "myth");
}

}  // namespace film
