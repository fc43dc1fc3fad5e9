/*
 * Tests ReadWrapper, which reads a MacBinary header from the start of a film into a
 * WrapperDescription, and Crc16Xmodem, which computes the header's check value. MacBinaryFile
 * wraps a MacFile at a chosen version. The tests then change single header bytes to show how the
 * versions are told apart, when the CRC holds, and which fault a broken header or a cut file
 * reports. A bare file yields kind None with no problem.
 */
#include <gtest/gtest.h>

#include "film/Crc16.h"
#include "film/Wrapper.h"
#include "film/memory/MemoryFilmInput.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"

using namespace film;

namespace {
WrapperDescription Read(const std::string& bytes)
{
    MemoryFilmInput input(bytes);
    // The string's whole length is passed as the file length, and forks are checked against it.
    return ReadWrapper(input, bytes.size());
}

// Fills the forks with 'd' and 'r' at the given lengths, and the other MacFile fields keep their
// defaults.
MacFile Film(std::size_t dataLength, std::size_t resourceLength = 0)
{
    MacFile file;
    file.dataFork = std::string(dataLength, 'd');
    file.resourceFork = std::string(resourceLength, 'r');
    return file;
}
}  // namespace

TEST(Crc16Xmodem, GivesTheCheckValueAndGoesOnFromAPreviousResult)
{
    // 0x31C3 is the standard XMODEM check value for "123456789". Passing an earlier result as the
    // third argument continues that CRC, so "12345" then "6789" gives the same value, and no bytes
    // at all give 0.
    EXPECT_EQ(Crc16Xmodem("123456789", 9), 0x31C3);
    EXPECT_EQ(Crc16Xmodem("6789", 4, Crc16Xmodem("12345", 5)), 0x31C3);
    EXPECT_EQ(Crc16Xmodem("", 0), 0);
}

TEST(MacBinaryWrapper, DescribesEveryFieldOfAVersion2Header)
{
    MacFile file = Film(1000, 300);
    file.finderFlags = 0x2140;
    const WrapperDescription wrapper = Read(MacBinaryFile(file, 2));

    EXPECT_EQ(wrapper.Kind, WrapperKind::MacBinary);
    EXPECT_EQ(wrapper.Version, 2);
    EXPECT_EQ(wrapper.CrcOk, true);
    EXPECT_EQ(wrapper.Name, "Game.film");
    EXPECT_EQ(wrapper.Type, "reco");
    EXPECT_EQ(wrapper.Creator, "myth");
    EXPECT_EQ(wrapper.FinderFlags, 0x2140);
    EXPECT_EQ(wrapper.DataForkOffset, 128u);
    // In 128-byte blocks, 1000 rounds up to 1024 and 300 rounds up to 384, which gives the 24 +
    // 384 below.
    EXPECT_EQ(wrapper.DataForkLength, 1000u);
    EXPECT_EQ(wrapper.ResourceForkLength, 300u);
    EXPECT_EQ(wrapper.SecondaryHeaderLength, 0);
    EXPECT_EQ(wrapper.Created, "2001-09-09T01:46:40Z");
    EXPECT_EQ(wrapper.Modified, "2001-09-09T01:46:41Z");
    EXPECT_FALSE(wrapper.Problem);
    // 24 bytes of padding to the 128-byte boundary, then the resource fork and its padding.
    EXPECT_EQ(wrapper.BytesAfterDataFork(), 24u + 384u);
    // Version 2 is named MacBinary II, and the second argument does not appear in this summary.
    EXPECT_EQ(WrapperSummary(wrapper, "x"), "MacBinary II, CRC valid, data fork 1000 bytes, resource fork 300 bytes");
}

struct VersionCase {
    const char* what;
    std::string Bytes;
    int Version;
    std::optional<bool> CrcOk;
};

class MacBinaryVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(MacBinaryVersion, FollowsTheRulesOfEachVersion)
{
    const WrapperDescription wrapper = Read(GetParam().Bytes);

    EXPECT_EQ(wrapper.Kind, WrapperKind::MacBinary);
    EXPECT_EQ(wrapper.Version, GetParam().Version);
    // Version 1 carries no CRC, so CrcOk is empty rather than false.
    EXPECT_EQ(wrapper.CrcOk, GetParam().CrcOk);
    EXPECT_FALSE(wrapper.Problem);
}

// Works on a copy, so each case starts from an unaltered file.
static std::string WithByte(std::string bytes, std::size_t at, char value)
{
    bytes[at] = value;
    return bytes;
}

// Byte 5 lies in the name, so changing it leaves the stored CRC wrong, while zeroing byte 125
// changes the stored CRC itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, MacBinaryVersion,
    testing::Values(VersionCase{"version 1 has no CRC", MacBinaryFile(Film(500), 1), 1, std::nullopt},
                    VersionCase{"version 2", MacBinaryFile(Film(500), 2), 2, true},
                    VersionCase{"version 3 by its signature", MacBinaryFile(Film(500), 3), 3, true},
                    VersionCase{"a changed name breaks the CRC", WithByte(MacBinaryFile(Film(500), 2), 5, 'X'), 2,
                                false},
                    VersionCase{"a changed CRC", WithByte(MacBinaryFile(Film(500), 3), 125, 0), 3, false}),
    CaseName());

struct MacBinaryFaultCase {
    const char* what;
    std::string Bytes;
    WrapperKind Kind;
    WrapperFault Fault;
};

class MacBinaryFault : public testing::TestWithParam<MacBinaryFaultCase> {};

TEST_P(MacBinaryFault, IsNamed)
{
    const WrapperDescription wrapper = Read(GetParam().Bytes);

    EXPECT_EQ(wrapper.Kind, GetParam().Kind);
    ASSERT_TRUE(wrapper.Problem);
    EXPECT_EQ(wrapper.Problem->Fault, GetParam().Fault);
    // A faulty header reports no bytes after the data fork.
    EXPECT_EQ(wrapper.BytesAfterDataFork(), 0u);
}

// A header under 128 bytes is HeaderTruncated. A name length of 0 or 64 in byte 1, or a nonzero
// byte 74, is NotMacBinaryHeader. A data fork one byte short, or a resource fork one byte short
// after the 500-byte data fork padded to 512, is ForksPastEnd while the kind stays MacBinary.
INSTANTIATE_TEST_SUITE_P(
    Cases, MacBinaryFault,
    testing::Values(MacBinaryFaultCase{"an empty file", "", WrapperKind::None, WrapperFault::HeaderTruncated},
                    MacBinaryFaultCase{"a header cut short", MacBinaryFile(Film(500), 2).substr(0, 100),
                                       WrapperKind::None, WrapperFault::HeaderTruncated},
                    MacBinaryFaultCase{"name length 0", WithByte(MacBinaryFile(Film(500), 1), 1, 0), WrapperKind::None,
                                       WrapperFault::NotMacBinaryHeader},
                    MacBinaryFaultCase{"name length 64", WithByte(MacBinaryFile(Film(500), 1), 1, 64),
                                       WrapperKind::None, WrapperFault::NotMacBinaryHeader},
                    MacBinaryFaultCase{"byte 74 not zero", WithByte(MacBinaryFile(Film(500), 1), 74, 1),
                                       WrapperKind::None, WrapperFault::NotMacBinaryHeader},
                    MacBinaryFaultCase{"a data fork past the end", MacBinaryFile(Film(500), 2).substr(0, 128 + 499),
                                       WrapperKind::MacBinary, WrapperFault::ForksPastEnd},
                    MacBinaryFaultCase{"a resource fork past the end",
                                       MacBinaryFile(Film(500, 10), 1).substr(0, 128 + 512 + 9), WrapperKind::MacBinary,
                                       WrapperFault::ForksPastEnd}),
    CaseName());

// Forks may end the file unpadded; the secondary header moves the data fork to the next boundary.
TEST(MacBinaryWrapper, FindsTheDataForkAfterASecondaryHeaderAndAcceptsForksWithoutPadding)
{
    std::string bytes = MacBinaryFile(Film(0), 2).substr(0, 128);
    // Bytes 86 and 121 are the low bytes of the big-endian lengths that start at 83 and 120.
    bytes[83 + 3] = 10;   // a data fork of 10 bytes
    bytes[120 + 1] = 20;  // a secondary header of 20 bytes
    // The CRC bytes are cleared, then the CRC is recomputed over bytes 0 to 123 and stored high
    // byte first.
    bytes[124] = bytes[125] = 0;
    const std::uint16_t crc = TestCrc16(bytes.substr(0, 124));
    bytes[124] = static_cast<char>(crc >> 8);
    bytes[125] = static_cast<char>(crc & 0xFF);
    // The 20-byte secondary header takes a whole 128-byte block, so the data fork starts at 256
    // and its 10 bytes end the file with no padding.
    bytes += std::string(128, 's') + "0123456789";

    const WrapperDescription wrapper = Read(bytes);

    EXPECT_EQ(wrapper.CrcOk, true);
    EXPECT_EQ(wrapper.SecondaryHeaderLength, 20);
    EXPECT_EQ(wrapper.DataForkOffset, 256u);
    EXPECT_FALSE(wrapper.Problem);
    EXPECT_EQ(wrapper.BytesAfterDataFork(), 0u);
}

// The header is in the first block the film reader has read already: nothing more is read.
TEST(MacBinaryWrapper, IsReadInOneRead)
{
    MemoryFilmInput input(MacBinaryFile(Film(100000, 5000), 2));
    // Only one read succeeds and any second read throws, so the whole header must come from the
    // first read.
    input.FailAfter(MemoryFilmInput::Operation::Read, 1);

    const WrapperDescription wrapper = ReadWrapper(input, input.Bytes().size());

    EXPECT_EQ(wrapper.DataForkLength, 100000u);
}

TEST(Wrapper, OfABareFileIsNone)
{
    // Unlike a broken MacBinary header, a bare film is not a problem: it is kind None and its
    // summary is "none".
    const WrapperDescription wrapper = Read("Bare film name" + std::string(500, '\0'));

    EXPECT_EQ(wrapper.Kind, WrapperKind::None);
    EXPECT_FALSE(wrapper.Problem);
    EXPECT_EQ(WrapperSummary(wrapper, "f"), "none");
}
