#include <algorithm>
#include <memory>

#include "film/AppleSingle.h"
#include "film/BinHexDecoder.h"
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

WrapperDescription DecodeBinHex(FilmInput& stream, std::uint64_t fileLength)
{
    BinHexDecoder decoder;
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
}  // namespace

WrapperDescription ReadWrapper(FilmInput& stream, std::uint64_t fileLength)
{
    const std::string first = ReadFirstBlock(stream, fileLength);
    if (HasAppleSingleMagic(first))
        return DescribeAppleSingle(stream, first, fileLength);
    if (first.empty() || first[0] == '\0')
        return DescribeMacBinary(std::string_view(first).substr(0, MacBinaryField::HeaderLength), fileLength);
    if (first.find(BinHexLineStart) != std::string::npos)
        return DecodeBinHex(stream, fileLength);
    WrapperDescription none;
    none.FileLength = fileLength;
    return none;
}

}  // namespace film
