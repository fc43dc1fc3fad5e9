#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "film/FilmLayout.h"

// Builds the bytes of a film file for tests. Fields go at film offsets (which a MacBinary file puts
// after its 128-byte envelope) or at absolute positions; every byte not put is zero, and the file ends
// after the last byte put (a MacBinary file is at least its envelope).
class FilmBytesBuilder {
public:
    explicit FilmBytesBuilder(film::FilmEnvelope envelope);

    // A recorded film: type tag "reco", creator tag "myth" and the given film name.
    static FilmBytesBuilder RecordedFilm(film::FilmEnvelope envelope, std::string_view filmName);

    FilmBytesBuilder& Put(std::uint64_t filmOffset, std::string_view bytes);
    FilmBytesBuilder& PutByte(std::uint64_t filmOffset, std::uint8_t value);
    FilmBytesBuilder& PutAbsolute(std::uint64_t position, std::string_view bytes);
    // Makes the film data at least filmLength bytes long.
    FilmBytesBuilder& PadFilmTo(std::uint64_t filmLength);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::uint64_t m_dataOffset;
    std::string m_bytes;
};
