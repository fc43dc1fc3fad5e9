#include "bench/BenchFilms.h"

#include <algorithm>

namespace {
void Put(std::string& bytes, std::uint64_t position, std::string_view field)
{
    if (bytes.size() < position + field.size())
        bytes.resize(position + field.size(), '\0');
    bytes.replace(position, field.size(), field);
}
}  // namespace

std::string BenchFilm(film::FilmEnvelope envelope, int players, std::size_t filmDataLength)
{
    using namespace film::FilmLayout;
    const std::uint64_t data = film::FilmDataOffset(envelope);
    std::string bytes(data + std::max<std::size_t>(filmDataLength, FirstPlayerRecordOffset + players * PlayerRecordLength),
                      '\0');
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
        Put(bytes, data + FirstPlayerRecordOffset + player * PlayerRecordLength, "Player " + std::to_string(player + 1));
    return bytes;
}
