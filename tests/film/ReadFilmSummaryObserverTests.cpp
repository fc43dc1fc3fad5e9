/*
 * Checks what ReadFilmSummary tells a FilmSummaryObserver and when. One suite records the order in
 * which the envelope and every text assignment are reported, including texts set twice. Another
 * notes where the stream stands when the envelope becomes known. The failure suite makes the nth
 * read or seek throw and checks which texts were set and reported up to that point. It also checks
 * that every other text is left unset, even though the summary held values from an earlier file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/film/FilmFixtures.h"
#include "tests/film/SummaryRecording.h"
#include "film/FilmSummary.h"
#include "film/memory/MemoryFilmInput.h"
#include "film/memory/MemoryFileError.h"

using namespace film;

namespace {

using Events = std::vector<std::string>;

struct ReportingCase {
    const char* Label;
    std::string Bytes;
    Events Expected;
};

class ReportingOrderTest : public testing::TestWithParam<ReportingCase> {};

// Every assignment is reported as it happens, including repeats, so a text that is set twice
// appears twice in the event list.
TEST_P(ReportingOrderTest, ReportsEachTextAsItIsSet)
{
    MemoryFilmInput stream(GetParam().Bytes);
    FilmSummary summary;
    RecordingObserver observer;

    ReadFilmSummary(stream, summary, &observer);

    EXPECT_EQ(observer.Events, GetParam().Expected);
}

// Put offsets are relative to the film's start, and PutAbsolute(2, ...) writes into the MacBinary
// envelope's name. In the single-player cases Players, Teams and Veterans are first reported from
// the count and flags, then reported again when they are overwritten with Single and N/A. A count
// of zero keeps "0" and reports no Single. A file that is not a film reports all nine texts
// emptied, in an order unlike the film order.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportingOrderTest,
    testing::Values(ReportingCase{"Netgame",
                                  NetgameFilm(FilmEnvelope::MacBinary, 2, {"Alice", "Bob"})
                                      .PutAbsolute(2, "Game.mac")
                                      .PutByte(107, 0x20)
                                      .Put(112, "crbr")
                                      .PutByte(117, 2)
                                      .PutByte(103, 10)
                                      .Bytes(),
                                  {"Envelope MacBinary", "Name=Game", "MacBinaryName=Game.mac", "Players=2",
                                   "Veterans=Enabled", "Teams=Disabled", "PlayerNames=Alice, Bob", "Difficulty=Normal",
                                   "Map=Crow's Bridge", "NetgameType=Rugby"}},
                    ReportingCase{"SinglePlayerSetsPlayersAndFlagsTwice",
                                  SinglePlayerFilm(FilmEnvelope::Bare, 1, {"Solo"}).PutByte(107, 0x22).Bytes(),
                                  {"Envelope Bare", "Name=Game", "MacBinaryName=N/A", "Players=1", "Veterans=Enabled",
                                   "Teams=Enabled", "Players=Single", "Teams=N/A", "Veterans=N/A", "PlayerNames=Solo",
                                   "Difficulty=Timid", "Map=", "NetgameType=Body Count"}},
                    ReportingCase{"SinglePlayerWithoutRecordsKeepsCount",
                                  SinglePlayerFilm(FilmEnvelope::Bare, 0, {}).Bytes(),
                                  {"Envelope Bare", "Name=Game", "MacBinaryName=N/A", "Players=0", "Veterans=Disabled",
                                   "Teams=Disabled", "Teams=N/A", "Veterans=N/A", "PlayerNames=", "Difficulty=Timid",
                                   "Map=", "NetgameType=Body Count"}},
                    ReportingCase{"NotAFilmEmptiesAllNine",
                                  FilmBytesBuilder(FilmEnvelope::MacBinary).Put(0, "Doc").Put(32, "TEXT").Bytes(),
                                  {"Envelope MacBinary", "Name=", "MacBinaryName=", "Map=", "NetgameType=", "Players=",
                                   "Difficulty=", "Teams=", "Veterans=", "PlayerNames="}}),
    [](const auto& info) { return info.param.Label; });

// Notes where the stream stands when the envelope is reported.
class EnvelopePositionObserver : public FilmSummaryObserver {
public:
    // Holds a reference to the stream, so the stream must outlive the observer during
    // ReadFilmSummary.
    explicit EnvelopePositionObserver(const MemoryFilmInput& stream) : m_stream(stream) {}
    void OnEnvelopeKnown(FilmEnvelope) override { Position = m_stream.Position(); }

    std::uint64_t Position = 0;

private:
    const MemoryFilmInput& m_stream;
};

// The type tag is read after the creator and ends at film offset 36. That gives position 36 for a
// bare film and 128 + 36 = 164 under the 128-byte MacBinary envelope.
TEST(ReadFilmSummaryTest, ReportsTheEnvelopeRightAfterReadingCreatorThenTypeTag)
{
    for (const auto& [envelope, typeTagEnd] :
         {std::pair{FilmEnvelope::Bare, 36}, std::pair{FilmEnvelope::MacBinary, 164}}) {
        MemoryFilmInput stream(NetgameFilm(envelope, 1, {"Alice"}).Bytes());
        FilmSummary summary;
        EnvelopePositionObserver observer(stream);

        ReadFilmSummary(stream, summary, &observer);

        EXPECT_EQ(observer.Position, static_cast<std::uint64_t>(typeTagEnd));
    }
}

// SuccessfulCalls is how many calls of the Failing operation succeed before the first throw.
// EnvelopeReported says whether OnEnvelopeKnown ran before the failure.
struct FailureCase {
    const char* Label;
    MemoryFilmInput::Operation Failing;
    std::size_t SuccessfulCalls;
    bool EnvelopeReported;
    std::vector<SummaryText> TextsSet;
};

class FailureTest : public testing::TestWithParam<FailureCase> {};

// The stream's reads are: byte 0, creator, type, name, MacBinary name, player count, game kind, option
// flags, one per player record, difficulty, map, netgame type; its seeks go to each of these but byte 0,
// with one more to skip the rest of every netgame record.
TEST_P(FailureTest, KeepsTheTextsSetBeforeTheFailureAndNoOthers)
{
    MemoryFilmInput stream(NetgameFilm(FilmEnvelope::MacBinary, 2, {"Alice", "Bob"}).Bytes());
    stream.FailAfter(GetParam().Failing, GetParam().SuccessfulCalls);
    FilmSummary summary;
    // Filling every text first shows that ReadFilmSummary leaves texts it never reached unset,
    // rather than keeping the earlier file's values.
    for (SummaryText which : AllSummaryTexts)
        summary.Text(which) = "from the previous file";
    RecordingObserver observer;

    EXPECT_THROW(ReadFilmSummary(stream, summary, &observer), MemoryFileError);

    Events expectedEvents;
    if (GetParam().EnvelopeReported)
        expectedEvents.push_back("Envelope MacBinary");
    for (SummaryText which : GetParam().TextsSet)
        expectedEvents.push_back(std::string(SummaryTextName(which)) + "=" + *summary.Text(which));
    EXPECT_EQ(observer.Events, expectedEvents);

    std::vector<SummaryText> setInSummary;
    // Texts are collected in AllSummaryTexts order and compared with the sorted expectation, so
    // this relies on AllSummaryTexts running in ascending enum order.
    for (SummaryText which : AllSummaryTexts)
        if (summary.Text(which).has_value())
            setInSummary.push_back(which);
    std::vector<SummaryText> expectedSet = GetParam().TextsSet;
    std::sort(expectedSet.begin(), expectedSet.end());
    EXPECT_EQ(setInSummary, expectedSet);
}

using Op = MemoryFilmInput::Operation;
using T = SummaryText;
// UpToFlags is what is set once the option-flags read succeeds. UpToNames adds PlayerNames, which
// is set only after every record has been read.
const std::vector<T> UpToFlags = {T::Name, T::MacBinaryName, T::Players, T::Veterans, T::Teams};
const std::vector<T> UpToNames = {T::Name, T::MacBinaryName, T::Players, T::Veterans, T::Teams, T::PlayerNames};

// Following the read order in the comment above: Read 6 lets reads 0 to 5 succeed and fails the
// game-kind read, so Players is not yet set even though its count was read. Seek 8 lets the seek
// to the first record succeed and fails the skip past it, so PlayerNames stays unset. Read 9 fails
// the second record's read with the same result. Failures at call 0 come before the envelope is
// known.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureTest,
    testing::Values(FailureCase{"FirstRead", Op::Read, 0, false, {}}, FailureCase{"FirstSeek", Op::Seek, 0, false, {}},
                    FailureCase{"NameRead", Op::Read, 3, true, {}},
                    FailureCase{"MacBinaryNameRead", Op::Read, 4, true, {T::Name}},
                    FailureCase{"GameKindRead", Op::Read, 6, true, {T::Name, T::MacBinaryName}},
                    FailureCase{"OptionFlagsRead", Op::Read, 7, true, {T::Name, T::MacBinaryName, T::Players}},
                    FailureCase{"SeekToRecords", Op::Seek, 7, true, UpToFlags},
                    FailureCase{"SecondRecordRead", Op::Read, 9, true, UpToFlags},
                    FailureCase{"SkipOfFirstRecord", Op::Seek, 8, true, UpToFlags},
                    FailureCase{"DifficultyRead", Op::Read, 10, true, UpToNames},
                    FailureCase{"NetgameTypeRead",
                                Op::Read,
                                12,
                                true,
                                {T::Name, T::MacBinaryName, T::Players, T::Veterans, T::Teams, T::PlayerNames,
                                 T::Difficulty, T::Map}}),
    [](const auto& info) { return info.param.Label; });

}  // namespace
