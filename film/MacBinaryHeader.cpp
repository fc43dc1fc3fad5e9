/*
 * Checks and decodes a MacBinary header held in memory into a WrapperDescription. A length check
 * and BrokenRule come first, and only a header that passes both is marked MacBinary and decoded.
 * The writer version decides which fields exist and whether the CRC is checked, and the fork sizes
 * are then checked against the file's length.
 */
#include "film/MacBinaryHeader.h"

#include <string>

#include "film/ByteFields.h"
#include "film/Crc16.h"
#include "film/MacDates.h"

namespace film {

namespace {
using namespace MacBinaryField;

// Rounds up to a multiple of 128: 0 stays 0 and 200 becomes 256.
std::uint64_t RoundUpToBlock(std::uint64_t length)
{
    return (length + Block - 1) / Block * Block;
}

// Returns the first broken rule, or nothing; the caller has already made sure that 128 bytes are
// present.
std::optional<WrapperProblem> BrokenRule(std::string_view header)
{
    if (ByteAt(header, OldVersion) != 0)
        return WrapperProblem{WrapperFault::NotMacBinaryHeader, "byte 0 of a MacBinary header is zero"};
    const std::uint8_t nameLength = ByteAt(header, NameLength);
    if (nameLength == 0 || nameLength > MaximumNameLength)
        return WrapperProblem{WrapperFault::NotMacBinaryHeader,
                              "the name length (byte 1) is " + std::to_string(nameLength) + ", not 1 to 63"};
    if (ByteAt(header, ZeroFill74) != 0 || ByteAt(header, ZeroFill82) != 0)
        return WrapperProblem{WrapperFault::NotMacBinaryHeader, "bytes 74 and 82 of the header are not zero"};
    return std::nullopt;
}
}  // namespace

WrapperDescription DescribeMacBinary(std::string_view header, std::uint64_t fileLength)
{
    WrapperDescription wrapper;
    wrapper.FileLength = fileLength;
    if (header.size() < HeaderLength || fileLength < HeaderLength) {
        wrapper.Problem =
            WrapperProblem{WrapperFault::HeaderTruncated, "the file ends inside the 128-byte MacBinary header"};
        return wrapper;
    }
    if (auto broken = BrokenRule(header)) {
        wrapper.Problem = std::move(broken);
        return wrapper;
    }

    wrapper.Kind = WrapperKind::MacBinary;
    const std::uint8_t writerVersion = ByteAt(header, WriterVersion);
    const bool hasCrc = writerVersion >= FirstCrcVersion;
    const bool signed3 = header.substr(Signature, TagWidth) == Version3Signature;
    // A writer version below 129 gives 1; 130 or more, or 129 with "mBIN" at byte 102, gives 3;
    // anything else gives 2.
    wrapper.Version = !hasCrc ? 1 : (writerVersion >= Version3 || signed3) ? 3 : 2;
    if (hasCrc)
        wrapper.CrcOk = Crc16Xmodem(header.data(), Crc) == BigEndianAt(header, Crc, 2);

    wrapper.Name = std::string(header.substr(Name, ByteAt(header, NameLength)));
    wrapper.Type = std::string(header.substr(Type, TagWidth));
    wrapper.Creator = std::string(header.substr(Creator, TagWidth));
    const std::uint8_t low = hasCrc ? ByteAt(header, FinderFlagsLow) : 0;
    wrapper.FinderFlags = static_cast<std::uint16_t>(ByteAt(header, FinderFlagsHigh) << 8 | low);
    wrapper.DataForkLength = BigEndianAt(header, DataForkLength, 4);
    wrapper.ResourceForkLength = BigEndianAt(header, ResourceForkLength, 4);
    wrapper.Created = DateFromMacEpoch(BigEndianAt(header, Created, 4));
    wrapper.Modified = DateFromMacEpoch(BigEndianAt(header, Modified, 4));
    const std::uint16_t secondary =
        hasCrc ? static_cast<std::uint16_t>(BigEndianAt(header, SecondaryHeaderLength, 2)) : 0;
    if (hasCrc)
        wrapper.SecondaryHeaderLength = secondary;
    // A secondary length of 0 puts the data fork at 128, and one of 10 puts it at 256.
    wrapper.DataForkOffset = HeaderLength + RoundUpToBlock(secondary);

    // The resource fork follows the data fork on the next boundary; either may be the last thing in the file,
    // unpadded.
    const std::uint64_t dataEnd = *wrapper.DataForkOffset + *wrapper.DataForkLength;
    // A 300-byte data fork at 128 ends at 428; with a 50-byte resource fork the end is 512 + 50 =
    // 562.
    const std::uint64_t end =
        *wrapper.ResourceForkLength == 0 ? dataEnd : RoundUpToBlock(dataEnd) + *wrapper.ResourceForkLength;
    // Kind and the decoded fields stay set alongside this problem.
    if (end > fileLength)
        wrapper.Problem =
            WrapperProblem{WrapperFault::ForksPastEnd, "the header's forks end at byte " + std::to_string(end) +
                                                           ", the file at " + std::to_string(fileLength)};
    return wrapper;
}

}  // namespace film
