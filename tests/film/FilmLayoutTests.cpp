/*
 * Tests three film layout helpers. ClassifyEnvelope tells a MacBinary film from a bare one by the
 * byte where the stream stands. FilmDataOffset gives where film data starts in each kind.
 * PassesFilmTest applies the rule on type and creator tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "film/FilmLayout.h"
#include "film/memory/MemoryFilmInput.h"
#include "film/memory/MemoryFileError.h"

using namespace film;

using namespace std::string_literals;

namespace {

struct EnvelopeCase {
    const char* Label;
    std::string Bytes;
    FilmEnvelope Expected;
};

class ClassifyEnvelopeTest : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(ClassifyEnvelopeTest, DecidesByByteZeroAlone)
{
    MemoryFilmInput stream(GetParam().Bytes);
    stream.FailAfter(MemoryFilmInput::Operation::Seek, 0);  // byte 0 is read where the stream stands

    EXPECT_EQ(ClassifyEnvelope(stream), GetParam().Expected);
}

// A zero first byte means MacBinary whatever follows, and an empty stream is taken as zero. Any
// nonzero first byte means bare, even 0xFF followed by a zero.
INSTANTIATE_TEST_SUITE_P(Cases, ClassifyEnvelopeTest,
                         testing::Values(EnvelopeCase{"ZeroByte", "\0\x05Hello"s, FilmEnvelope::MacBinary},
                                         EnvelopeCase{"ZeroThenFilmTags", "\0\0\0\0reco"s, FilmEnvelope::MacBinary},
                                         EnvelopeCase{"EmptyFileReadsZero", ""s, FilmEnvelope::MacBinary},
                                         EnvelopeCase{"One", "\x01"s, FilmEnvelope::Bare},
                                         EnvelopeCase{"Letter", "Game"s, FilmEnvelope::Bare},
                                         EnvelopeCase{"HighByte", "\xFF\0"s, FilmEnvelope::Bare}),
                         [](const auto& info) { return info.param.Label; });

TEST(FilmDataOffsetTest, EnvelopeHeaderIsSkippedOnlyForMacBinary)
{
    // A bare film's data starts at byte 0, and a MacBinary film's data starts after its 128-byte
    // header.
    EXPECT_EQ(FilmDataOffset(FilmEnvelope::Bare), 0u);
    EXPECT_EQ(FilmDataOffset(FilmEnvelope::MacBinary), 128u);
}

struct FilmTestCase {
    const char* Label;
    std::string TypeTag;
    std::string CreatorTag;
    bool Expected;
};

class PassesFilmTestTest : public testing::TestWithParam<FilmTestCase> {};

TEST_P(PassesFilmTestTest, AppliesTheTagRule)
{
    EXPECT_EQ(PassesFilmTest(GetParam().TypeTag, GetParam().CreatorTag), GetParam().Expected);
}

// Type "save" passes with any creator, even an empty one, and type "reco" passes only with the
// creator exactly "myth". Tags are compared byte for byte, so a change of case, a 3-byte tag or
// swapped tags all fail.
INSTANTIATE_TEST_SUITE_P(Cases, PassesFilmTestTest,
                         testing::Values(FilmTestCase{"SaveWithEmptyCreator", "save", "", true},
                                         FilmTestCase{"SaveWithAnyCreator", "save", "abcd", true},
                                         FilmTestCase{"RecoWithMyth", "reco", "myth", true},
                                         FilmTestCase{"RecoWithCapitalCreator", "reco", "MYTH", false},
                                         FilmTestCase{"RecoWithOtherCreator", "reco", "mytH", false},
                                         FilmTestCase{"RecoWithEmptyCreator", "reco", "", false},
                                         FilmTestCase{"CapitalReco", "RECO", "myth", false},
                                         FilmTestCase{"CapitalSave", "Save", "myth", false},
                                         FilmTestCase{"ShortenedTag", "rec", "myth", false},
                                         FilmTestCase{"TagsSwapped", "myth", "reco", false},
                                         FilmTestCase{"NoTags", "", "", false}),
                         [](const auto& info) { return info.param.Label; });

}  // namespace
