/*
 * Builds the bytes of a film file in a string that grows with zero bytes to cover whatever is
 * written. Put and PutByte add the film's data offset (128 for a MacBinary envelope, 0 for a bare
 * film), while PutAbsolute writes at the raw position. Every writer returns the builder, so calls
 * chain, and Bytes gives the result.
 */
#include "tests/support/FilmBytesBuilder.h"

namespace {
// Written out rather than taken from the film library, so a wrong layout there cannot hide here.
constexpr std::uint64_t EnvelopeLength = 128;
}  // namespace

// m_dataOffset is declared before m_bytes, so it is set first. A MacBinary film therefore starts
// as 128 zero bytes.
FilmBytesBuilder::FilmBytesBuilder(film::FilmEnvelope envelope)
    : m_dataOffset(envelope == film::FilmEnvelope::MacBinary ? EnvelopeLength : 0), m_bytes(m_dataOffset, '\0')
{
}

FilmBytesBuilder FilmBytesBuilder::RecordedFilm(film::FilmEnvelope envelope, std::string_view filmName)
{
    FilmBytesBuilder film(envelope);
    // The name goes at film offset 0 and the two tags at 32 and 60. For a bare film with these
    // puts alone, the bytes are 64 long.
    film.Put(0, filmName).Put(32, "reco").Put(60, "myth");
    return film;
}

FilmBytesBuilder& FilmBytesBuilder::Put(std::uint64_t filmOffset, std::string_view bytes)
{
    return PutAbsolute(m_dataOffset + filmOffset, bytes);
}

FilmBytesBuilder& FilmBytesBuilder::PutByte(std::uint64_t filmOffset, std::uint8_t value)
{
    const char byte = static_cast<char>(value);
    return Put(filmOffset, std::string_view(&byte, 1));
}

FilmBytesBuilder& FilmBytesBuilder::PutAbsolute(std::uint64_t position, std::string_view bytes)
{
    // The string only grows. Writing inside the current length leaves the length as it is, and any
    // gap before the position is filled with zeros.
    if (m_bytes.size() < position + bytes.size())
        m_bytes.resize(position + bytes.size(), '\0');
    m_bytes.replace(position, bytes.size(), bytes);
    return *this;
}

FilmBytesBuilder& FilmBytesBuilder::PadFilmTo(std::uint64_t filmLength)
{
    // This never shortens the bytes. A length already past filmLength stays unchanged.
    if (m_bytes.size() < m_dataOffset + filmLength)
        m_bytes.resize(m_dataOffset + filmLength, '\0');
    return *this;
}
