#include <algorithm>
#include <array>
#include <memory>

#include "film/AppleSingle.h"
#include "film/BinHexDecoder.h"
#include "film/FilmInput.h"
#include "film/FilmLayout.h"
#include "film/MacBinaryHeader.h"
#include "film/Wrapper.h"

namespace film {

namespace {
constexpr std::size_t BinHexPiece = 64 * 1024;

// What is kept of a BinHex data fork while it is described: enough for a wrapper inside it and the film's
// header (a MacBinary header, the longest secondary header, a film's header), so that describing them
// needs no second decoding.
constexpr std::uint64_t KeptForkStart = MacBinaryField::HeaderLength + 65536 + FilmLayout::HeaderReach;

// Decodes the whole text, for its CRCs at the end, keeping the data fork's start.
WrapperLayer DecodeBinHex(FilmInput& stream, std::uint64_t length)
{
    WrapperLayer layer;
    std::string& kept = layer.DecodedStart;
    BinHexDecoder decoder([&kept](const char* bytes, std::size_t count) {
        kept.append(bytes, std::min<std::size_t>(count, KeptForkStart - kept.size()));
    });
    stream.SeekFromStart(0);
    const auto piece = std::make_unique_for_overwrite<char[]>(BinHexPiece);
    for (std::size_t count; (count = stream.Read(piece.get(), BinHexPiece)) > 0;) {
        if (!decoder.Feed(std::string_view(piece.get(), count)))
            break;
    }
    decoder.Finish();
    layer.Wrapper = decoder.Description();
    layer.Wrapper.FileLength = length;
    return layer;
}
}  // namespace

WrapperLayer ReadWrapperLayer(FilmInput& stream, std::uint64_t length)
{
    std::array<char, BinHexLineSearchReach> bytes;
    stream.SeekFromStart(0);
    const std::string_view head(bytes.data(), stream.Read(bytes.data(), std::min<std::uint64_t>(bytes.size(), length)));
    if (HasAppleSingleMagic(head))
        return {DescribeAppleSingle(stream, head, length), {}};
    if (head.empty() || head[0] == '\0')
        return {DescribeMacBinary(std::string_view(head).substr(0, MacBinaryField::HeaderLength), length), {}};
    if (HasBinHexLine(head))
        return DecodeBinHex(stream, length);
    WrapperDescription none;
    none.FileLength = length;
    return {std::move(none), {}};
}

WrapperDescription ReadWrapper(FilmInput& stream, std::uint64_t fileLength)
{
    return ReadWrapperLayer(stream, fileLength).Wrapper;
}

}  // namespace film
