/*
 * Builds a film's bytes in memory for the benchmarks. The bytes start as a zero-filled buffer
 * sized from the envelope's data offset and the film length. Each field is written at its layout
 * offset, and Put grows the buffer when a field needs it. For MacBinary, the wrapper header is
 * filled last, so its data-fork length and CRC cover the finished bytes.
 */
#include "bench/BenchFilms.h"

#include <algorithm>
#include <cstdint>

#include "film/Crc16.h"
#include "film/MacBinaryHeader.h"

namespace {
// Writes field at position, first growing bytes with zeros if it would run past the end; for
// example, a 4-byte field at 10 in 12 bytes makes them 14.
void Put(std::string& bytes, std::uint64_t position, std::string_view field)
{
    if (bytes.size() < position + field.size())
        bytes.resize(position + field.size(), '\0');
    bytes.replace(position, field.size(), field);
}
// A MacBinary II header as a Macintosh writes it, so the wrapper reader has all of it to read: the name
// with its length, type and creator, the data fork's length and the header's CRC.
void PutMacBinaryHeader(std::string& bytes)
{
    using namespace film::MacBinaryField;
    const std::string name = "Bench film.mac";
    Put(bytes, NameLength, std::string(1, static_cast<char>(name.size())));
    Put(bytes, Name, name);
    Put(bytes, Type, "reco");
    Put(bytes, Creator, "myth");
    // Everything after the header counts as the data fork, so this must run only once the film is
    // complete.
    const auto dataLength = static_cast<std::uint32_t>(bytes.size() - HeaderLength);
    Put(bytes, DataForkLength,
        std::string{static_cast<char>(dataLength >> 24), static_cast<char>(dataLength >> 16),
                    static_cast<char>(dataLength >> 8), static_cast<char>(dataLength)});
    Put(bytes, WriterVersion, "\x81\x81");
    // The CRC covers the bytes before the Crc field, so it is computed after every other header
    // field is in place, and it is stored high byte first.
    const std::uint16_t crc = film::Crc16Xmodem(bytes.data(), Crc);
    Put(bytes, Crc, std::string{static_cast<char>(crc >> 8), static_cast<char>(crc & 0xFF)});
}
}  // namespace

std::string BenchFilm(film::FilmEnvelope envelope, int players, std::size_t filmDataLength)
{
    using namespace film::FilmLayout;
    const std::uint64_t data = film::FilmDataOffset(envelope);
    // The buffer is never shorter than the end of the last player record, whatever filmDataLength
    // asks for.
    std::string bytes(
        data + std::max<std::size_t>(filmDataLength, FirstPlayerRecordOffset + players * PlayerRecordLength), '\0');
    if (envelope == film::FilmEnvelope::MacBinary)
        Put(bytes, MacBinaryNameOffset, "Bench film.mac");
    Put(bytes, data + FilmNameOffset, "Bench film");
    Put(bytes, data + TypeTagOffset, "reco");
    Put(bytes, data + CreatorTagOffset, "myth");
    Put(bytes, data + GameKindOffset, "\x01");
    Put(bytes, data + NetgameTypeOffset, "\x05");
    Put(bytes, data + OptionFlagsOffset, "\x22");
    Put(bytes, data + MapTagOffset, "crbr");
    Put(bytes, data + DifficultyOffset, "\x03");
    Put(bytes, data + PlayerCountOffset, std::string(1, static_cast<char>(players)));
    for (int player = 0; player < players; ++player)
        Put(bytes, data + FirstPlayerRecordOffset + player * PlayerRecordLength,
            "Player " + std::to_string(player + 1));
    if (envelope == film::FilmEnvelope::MacBinary)
        PutMacBinaryHeader(bytes);
    return bytes;
}
