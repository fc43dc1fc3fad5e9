/*
 * Builds AppleSingle and AppleDouble files in memory, reads them back through ReadWrapper and
 * checks what the description reports: kind, version, name, Finder type and flags, dates, where
 * the data fork lies, fork lengths, the entry list and the one-line summary. Small byte helpers
 * patch single big-endian fields of the entry table. Each fault case therefore differs from a
 * well-formed two-entry file by one field or one truncation. Every fault must give a Problem and
 * no data fork offset.
 */
#include <gtest/gtest.h>

#include "film/Wrapper.h"
#include "film/memory/MemoryFilmInput.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/NamedCase.h"

using namespace film;

namespace {
// Passes the whole string's length as the file length, so ReadWrapper sees exactly the built bytes
// and nothing more.
WrapperDescription Read(const std::string& bytes)
{
    MemoryFilmInput input(bytes);
    return ReadWrapper(input, bytes.size());
}

// Most significant byte first, as AppleSingle stores its integers. Each cast keeps only the low 8
// bits of its shift, so 0x00030000 gives 00 03 00 00.
std::string BigEndian32(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// Created 2001-09-09T01:46:40Z, modified unknown, as version 2 counts them (seconds since 2000).
const std::string Dates = BigEndian32(53315200) + BigEndian32(0x80000000) + std::string(8, '\0');

// AppleSingle's header is 26 bytes and each entry-table record is 12: field 0 is the entry id, 1
// its offset, 2 its length. Entry 1, field 2 is therefore byte 26 + 12 + 8 = 46.
void PutEntryField(std::string& bytes, std::size_t entry, std::size_t field, std::uint32_t value)
{
    bytes.replace(26 + entry * 12 + field * 4, 4, BigEndian32(value));
}
}  // namespace

TEST(AppleSingleWrapper, DescribesTheEntriesOfVersion2)
{
    const MacFile film;
    const std::string bytes = AppleSingleFile(
        false, 2, {{3, "Game.film"}, {9, FinderInfo(film)}, {8, Dates}, {2, "rsrc"}, {1, "the film's bytes"}});

    const WrapperDescription wrapper = Read(bytes);

    EXPECT_EQ(wrapper.Kind, WrapperKind::AppleSingle);
    EXPECT_EQ(wrapper.Version, 2);
    EXPECT_FALSE(wrapper.Problem);
    EXPECT_EQ(wrapper.Name, "Game.film");
    EXPECT_EQ(wrapper.Type, "reco");
    EXPECT_EQ(wrapper.Creator, "myth");
    EXPECT_EQ(wrapper.FinderFlags, 0x0100);
    EXPECT_EQ(wrapper.Created, "2001-09-09T01:46:40Z");
    EXPECT_FALSE(wrapper.Modified);
    EXPECT_EQ(wrapper.DataForkLength, 16u);
    // DataForkOffset counts from the start of the whole file, so it indexes the built bytes
    // directly.
    EXPECT_EQ(bytes.substr(*wrapper.DataForkOffset, 16), "the film's bytes");
    EXPECT_EQ(wrapper.ResourceForkLength, 4u);
    // Entries keep their table order rather than being sorted by id, so the data fork, listed
    // last, is at index 4.
    ASSERT_EQ(wrapper.Entries.size(), 5u);
    EXPECT_EQ(wrapper.Entries[4].Id, 1u);
    EXPECT_EQ(WrapperSummary(wrapper, "x"), "AppleSingle 2, data fork 16 bytes, resource fork 4 bytes");
}

TEST(AppleSingleWrapper, ReadsTheDatesOfVersion1FromItsFileInfo)
{
    // The same creation moment as Dates, counted as version 1 counts it, with the modified time
    // one second later. Version 1 carries these in entry 7 rather than in entry 8.
    const std::string info = BigEndian32(3082844800) + BigEndian32(3082844801) + std::string(8, '\0');
    const WrapperDescription wrapper = Read(AppleSingleFile(false, 1, {{7, info}, {1, "film"}}));

    EXPECT_EQ(wrapper.Version, 1);
    EXPECT_EQ(wrapper.Created, "2001-09-09T01:46:40Z");
    EXPECT_EQ(wrapper.Modified, "2001-09-09T01:46:41Z");
}

// A Mac's zip puts the Finder information and the resource fork beside the film as __MACOSX/._NAME.
TEST(AppleDoubleWrapper, IsTheMacintoshInformationOfItsFileNotAFilm)
{
    // A true first argument builds an AppleDouble, which has no data fork entry. With no name
    // entry, the summary takes the name from the file name after its "._"; a name entry wins over
    // the file name.
    const WrapperDescription unnamed = Read(AppleSingleFile(true, 2, {{9, FinderInfo(MacFile{})}, {2, "rsrc"}}));
    const WrapperDescription named = Read(AppleSingleFile(true, 2, {{3, "Evening"}, {9, FinderInfo(MacFile{})}}));

    EXPECT_EQ(unnamed.Kind, WrapperKind::AppleDouble);
    EXPECT_FALSE(unnamed.DataForkOffset);
    EXPECT_EQ(WrapperSummary(unnamed, "._Game.film"), "the Macintosh information of Game.film, not a film");
    EXPECT_EQ(WrapperSummary(named, "._Game.film"), "the Macintosh information of Evening, not a film");
}

struct AppleSingleFaultCase {
    const char* what;
    std::string Bytes;
    WrapperFault Fault;
};

class AppleSingleFault : public testing::TestWithParam<AppleSingleFaultCase> {};

TEST_P(AppleSingleFault, IsNamed)
{
    const WrapperDescription wrapper = Read(GetParam().Bytes);

    ASSERT_TRUE(wrapper.Problem);
    EXPECT_EQ(wrapper.Problem->Fault, GetParam().Fault);
    EXPECT_FALSE(wrapper.DataForkOffset);
}

// Takes its bytes by value, so each fault case patches its own copy of TwoEntries.
static std::string Changed(std::string bytes, std::size_t entry, std::size_t field, std::uint32_t value)
{
    PutEntryField(bytes, entry, field, value);
    return bytes;
}

// The resource fork is listed first, so entry index 1 is the data fork holding "the film" (8
// bytes).
const std::string TwoEntries = AppleSingleFile(false, 2, {{2, "resource"}, {1, "the film"}});

// Each case breaks one thing. The data fork's offset is moved to 54, 4 bytes past a two-entry
// table (26 + 2 × 12), where the test expects it to overlap the first entry. Its length becomes 9
// for 8 bytes of data. Its offset is set near 2^32. The table is cut to 46 bytes, short of the 50
// it needs. The file is cut to 20 bytes, short of the 26-byte header. Bytes 4 to 7 are replaced to
// say version 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppleSingleFault,
    testing::Values(
        AppleSingleFaultCase{"entries overlapping", Changed(TwoEntries, 1, 1, 26 + 24 + 4),
                             WrapperFault::EntriesOverlap},
        AppleSingleFaultCase{"an entry past the end", Changed(TwoEntries, 1, 2, 9), WrapperFault::EntryPastEnd},
        AppleSingleFaultCase{"an entry whose end overflows 32 bits", Changed(TwoEntries, 1, 1, 0xFFFFFFF0),
                             WrapperFault::EntryPastEnd},
        AppleSingleFaultCase{"a table past the end", TwoEntries.substr(0, 26 + 20), WrapperFault::EntryTablePastEnd},
        AppleSingleFaultCase{"a header cut short", TwoEntries.substr(0, 20), WrapperFault::EntryTablePastEnd},
        AppleSingleFaultCase{"version 3", TwoEntries.substr(0, 4) + BigEndian32(0x00030000) + TwoEntries.substr(8),
                             WrapperFault::UnknownVersion}),
    CaseName());
