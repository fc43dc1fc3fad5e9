#include <algorithm>
#include <memory>

#include "film/AppleSingle.h"
#include "film/BinHexDecoder.h"
#include "film/FilmFieldReading.h"
#include "film/FilmLayout.h"
#include "film/FilmInput.h"
#include "film/MacBinaryHeader.h"
#include "film/Wrapper.h"

namespace film {

namespace {
// What the reader looks at to tell the wrappers apart: the block the film reader has read already.
constexpr std::size_t FirstBlock = 2048;
constexpr std::size_t BinHexPiece = 64 * 1024;

std::string ReadFirstBlock(FilmInput& stream, std::uint64_t fileLength)
{
    std::string block(static_cast<std::size_t>(std::min<std::uint64_t>(FirstBlock, fileLength)), '\0');
    stream.SeekFromStart(0);
    block.resize(stream.Read(block.data(), block.size()));
    return block;
}

// Decodes the whole text (its CRCs are at the end), keeping at most the film's header of the data fork.
WrapperDescription DecodeBinHex(FilmInput& stream, std::uint64_t fileLength, std::string* filmStart)
{
    BinHexDecoder::ForkSink keepStart;
    if (filmStart != nullptr)
        keepStart = [filmStart](const char* bytes, std::size_t count) {
            const std::size_t room = static_cast<std::size_t>(FilmLayout::HeaderReach) - filmStart->size();
            filmStart->append(bytes, std::min(count, room));
        };
    BinHexDecoder decoder(std::move(keepStart));
    stream.SeekFromStart(0);
    const auto piece = std::make_unique_for_overwrite<char[]>(BinHexPiece);
    for (std::size_t count; (count = stream.Read(piece.get(), BinHexPiece)) > 0;) {
        if (!decoder.Feed(std::string_view(piece.get(), count)))
            break;
    }
    decoder.Finish();
    WrapperDescription wrapper = decoder.Description();
    wrapper.FileLength = fileLength;
    return wrapper;
}

WrapperDescription Read(FilmInput& stream, std::uint64_t fileLength, std::string* filmStart)
{
    const std::string first = ReadFirstBlock(stream, fileLength);
    if (HasAppleSingleMagic(first))
        return DescribeAppleSingle(stream, first, fileLength);
    if (first.empty() || first[0] == '\0')
        return DescribeMacBinary(std::string_view(first).substr(0, MacBinaryField::HeaderLength), fileLength);
    if (first.find(BinHexLineStart) != std::string::npos)
        return DecodeBinHex(stream, fileLength, filmStart);
    WrapperDescription none;
    none.FileLength = fileLength;
    return none;
}
}  // namespace

WrapperDescription ReadWrapper(FilmInput& stream, std::uint64_t fileLength)
{
    return Read(stream, fileLength, nullptr);
}

WrapperAndFilm ReadWrapperAndFilm(FilmInput& stream, std::uint64_t fileLength)
{
    WrapperAndFilm read;
    std::string decoded;
    read.Wrapper = Read(stream, fileLength, &decoded);
    const WrapperDescription& wrapper = read.Wrapper;
    if (wrapper.Problem || !wrapper.DataForkLength)
        return read;
    if (wrapper.Kind == WrapperKind::BinHex) {
        read.FilmStart = std::move(decoded);
    } else if (wrapper.Kind == WrapperKind::AppleSingle && wrapper.DataForkOffset) {
        // The table was checked: the data fork lies within the file.
        read.FilmStart = ReadFieldAt(stream, *wrapper.DataForkOffset,
                                     static_cast<std::size_t>(std::min(*wrapper.DataForkLength, FilmLayout::HeaderReach)));
    }
    return read;
}

}  // namespace film
