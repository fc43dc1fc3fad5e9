#include <algorithm>
#include <array>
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

// On the stack: info reads a wrapper per file, thousands in a row.
using Block = std::array<char, FirstBlock>;

std::string_view ReadFirstBlock(FilmInput& stream, std::uint64_t fileLength, Block& block)
{
    stream.SeekFromStart(0);
    return {block.data(), stream.Read(block.data(), std::min<std::uint64_t>(FirstBlock, fileLength))};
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
    Block block;
    const std::string_view first = ReadFirstBlock(stream, fileLength, block);
    if (HasAppleSingleMagic(first))
        return DescribeAppleSingle(stream, first, fileLength);
    if (first.empty() || first[0] == '\0')
        return DescribeMacBinary(first.substr(0, MacBinaryField::HeaderLength), fileLength);
    if (first.find(BinHexLineStart) != std::string_view::npos)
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
        read.FilmStart =
            ReadFieldAt(stream, *wrapper.DataForkOffset,
                        static_cast<std::size_t>(std::min(*wrapper.DataForkLength, FilmLayout::HeaderReach)));
    }
    return read;
}

}  // namespace film
