// A film given rather than chosen: named on the command line, or dropped on the dialog (its background or
// the Input box). Either way the Open command runs as if the Open dialog had chosen the film: the same
// summary, boxes, proposal, refusals and errors, and the current folder moved to the film's.
#include <QMessageBox>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/include/CFile.h"
#include "app/ProgramObjects.h"
#include "film/FilmLayout.h"
#include "res/resource.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"

namespace {

// Everything the user sees of the dialog after an Open, and what it holds.
struct DialogState {
    // The nine summary labels in the order Labels() gives them; PrintTo shows only the first one.
    std::vector<std::string> labels;
    std::string input, output;
    bool outputEnabled = false, convertEnabled = false;
    film::FilmEnvelope envelope = film::FilmEnvelope::Bare;
    bool inputOpen = false;
    std::vector<std::string> boxes;  // title, type and text of each
    std::filesystem::path folder;    // the current folder

    // The defaulted comparison takes every field, so any difference between the Open command's run
    // and the given run fails the test.
    bool operator==(const DialogState&) const = default;
};

// gtest finds this by argument lookup and prints it when two states differ. It reads labels[0], so
// the state must hold at least one label.
void PrintTo(const DialogState& state, std::ostream* out)
{
    *out << "input '" << state.input << "', output '" << state.output << "', name '" << state.labels[0] << "', "
         << state.boxes.size() << " boxes" << (state.boxes.empty() ? "" : ": " + state.boxes.front()) << ", in "
         << state.folder;
}

// Reads the controls and the program's globals g_envelope and g_inputFile as they are now, so it
// must be called inside the user callback while the dialog is still shown.
DialogState Observe(const MainWindow& window, const std::vector<UiTest::MessageBoxShown>& boxes)
{
    DialogState state{window.Labels(),
                      window.Text(IDC_INPUT),
                      window.Text(IDC_OUTPUT),
                      window.Enabled(IDC_OUTPUT),
                      window.Enabled(IDC_CONVERT),
                      g_envelope,
                      g_inputFile.IsOpen(),
                      {},
                      std::filesystem::current_path()};
    // Each box becomes one string of title, numeric type and text, so whole states compare with ==
    // and the refusal check can match by prefix.
    for (const auto& box : boxes)
        state.boxes.push_back(box.title + " " + std::to_string(box.type) + " " + box.text);
    return state;
}

// Combined with every entry of kGivenFiles: three ways times seven files gives twenty-one cases.
enum class Way { CommandLine, DropOnDialog, DropOnInputBox };

struct GivenFile {
    const char* name;
    const char* fileName;
    std::optional<TestFile (*)()> make;  // none: nothing there
    // The test opens the file for reading before the program runs, so the program's own exclusive
    // open fails.
    bool heldElsewhere = false;
    // False for the missing and the held file, which end in the file-error box instead of an open
    // input.
    bool opens = true;
};

void PrintTo(Way way, std::ostream* out)
{
    // Indexed by the enum's value, so this order must stay the same as Way's.
    static const char* const ways[] = {"CommandLine", "DropOnDialog", "DropOnInputBox"};
    *out << ways[int(way)];
}

void PrintTo(const GivenFile& given, std::ostream* out)
{
    *out << given.name;
}

// Three films (one whose masked names warn), two non-films, one file never written and one held
// open by the test.
const GivenFile kGivenFiles[] = {
    {"MacBinaryFilm", "Hill Fight.mac", MacBinaryNetgameFilm},
    {"BareFilm", "Solo.film", BareSinglePlayerFilm},
    {"MaskedNamesWarn", "Masked.mac", MacBinaryFilmWithMaskedNames},
    {"MacBinaryNonFilm", "Notes.bin", MacBinaryNonFilm},
    {"BareNonFilm", "Readme.txt", BareNonFilm},
    {"Missing", "Gone.mac", std::nullopt, false, false},
    {"HeldElsewhere", "Held.film", BareSinglePlayerFilm, true, false},
};

class GivenFilmTest : public ProgramTest, public testing::WithParamInterface<std::tuple<Way, GivenFile>> {
protected:
    // What the Open command shows for the file, and then what giving it the other way shows.
    std::pair<DialogState, DialogState> OpenedThenGiven(const GivenFile& given, Way way)
    {
        // Built even when nothing is written, so Missing still has a full path under films to
        // open.
        const std::filesystem::path path = Scratch() / "films" / given.fileName;
        if (given.make)
            WriteFile(std::filesystem::path("films") / given.fileName, (*given.make)().bytes);
        // Needed for Missing, which writes nothing. The later check that the current folder
        // becomes Scratch()/films needs that folder to exist.
        std::filesystem::create_directories(path.parent_path());
        // Declared outside the if so that, when held, the file stays open through both runs until
        // the function returns.
        CFile otherProgram;
        if (given.heldElsewhere) {
            EXPECT_TRUE(otherProgram.Open(path.c_str(), CFile::modeRead));
        }

        DialogState opened, givenState;
        // Both runs start in the scratch folder, so the two observed folders compare and the
        // relative argument finds the film.
        std::filesystem::current_path(Scratch());
        RunProgram([&](MainWindow& window) {
            window.Open(path);
            opened = Observe(window, Boxes());
        });
        // Clears the first run's boxes and envelope, since the destructor's reset comes only at
        // the end of the test.
        UiTest::ForgetShownBoxes();
        g_envelope = film::FilmEnvelope::Bare;
        // The first run moved the current folder to the film's, and the relative films/ argument
        // below would not resolve from there.
        std::filesystem::current_path(Scratch());

        if (way == Way::CommandLine) {
            RunProgramWith({(std::filesystem::path("films") / given.fileName).string()}, [&](MainWindow& window) {
                // The argument takes effect some time after the dialog is handed over, so this
                // waits until the Input box fills or a box is recorded, as in the refused cases.
                EXPECT_TRUE(UiTest::WaitUntil([&] { return !window.Text(IDC_INPUT).empty() || !Boxes().empty(); }));
                givenState = Observe(window, Boxes());
            });
        } else {
            RunProgram([&](MainWindow& window) {
                // A drop with 0 goes to the background. Every file here is answered "copy", even
                // the missing and held ones, whose failure then shows in a box.
                EXPECT_EQ(window.DropFiles({path}, way == Way::DropOnInputBox ? IDC_INPUT : 0), "copy");
                givenState = Observe(window, Boxes());
            });
        }
        return {opened, givenState};
    }
};

TEST_P(GivenFilmTest, OpensAsTheOpenCommandDoes)
{
    const auto& [way, given] = GetParam();
    const auto [opened, givenState] = OpenedThenGiven(given, way);

    EXPECT_EQ(givenState, opened);
    // Even a file that fails moves the current folder to its own folder, as Open does.
    EXPECT_EQ(givenState.folder, Scratch() / "films");
    if (given.opens) {
        // The Input box shows the stem, e.g. "Hill Fight.mac" shows "Hill Fight".
        EXPECT_EQ(givenState.input, std::filesystem::path(given.fileName).stem().string());
        EXPECT_TRUE(givenState.inputOpen);
    } else {
        // The file-error box, and the dialog as it started.
        ASSERT_EQ(givenState.boxes.size(), 1u);
        // rfind at position 0 tests for a prefix: the title, then the number of an OK box with a
        // stop icon.
        EXPECT_EQ(givenState.boxes[0].rfind("Reelwright " + std::to_string(MB_OK | MB_ICONSTOP) + " ", 0), 0u);
        EXPECT_NE(givenState.boxes[0].find(given.fileName), std::string::npos) << givenState.boxes[0];
        // Nine empty labels, because nothing had been opened in this run before the failing file.
        EXPECT_EQ(givenState.labels, std::vector<std::string>(9, ""));
        EXPECT_EQ(givenState.input, "");
        EXPECT_EQ(givenState.output, "");
        EXPECT_FALSE(givenState.convertEnabled);
        EXPECT_FALSE(givenState.inputOpen);
    }
}

std::string GivenFileName(const testing::TestParamInfo<std::tuple<Way, GivenFile>>& info)
{
    // Gives names such as DropOnInputBox_HeldElsewhere, using the PrintTo for Way above.
    return testing::PrintToString(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Files, GivenFilmTest,
                         testing::Combine(testing::Values(Way::CommandLine, Way::DropOnDialog, Way::DropOnInputBox),
                                          testing::ValuesIn(kGivenFiles)),
                         GivenFileName);

using GivenFilmOnlyTest = ProgramTest;

// `reelwright films/Hill.mac` from another folder: the summary is shown and Alt+C writes beside the film.
TEST_F(GivenFilmOnlyTest, StartedWithAFilmConvertsItBesideTheFilm)
{
    const TestFile film = MacBinaryNetgameFilm();
    const auto path = WriteFile("films/Hill Fight.mac", film.bytes);
    std::filesystem::create_directories(Scratch() / "elsewhere");
    // Starting from another folder shows whether the output follows the film or the folder the
    // program started in.
    std::filesystem::current_path(Scratch() / "elsewhere");
    RunProgramWith({"../films/Hill Fight.mac"}, [&](MainWindow& window) {
        ASSERT_TRUE(UiTest::WaitUntil([&] { return window.Text(IDC_INPUT) == "Hill Fight"; }));
        EXPECT_EQ(window.Labels(), film.labels);
        window.Keys("Alt+C");
        ASSERT_TRUE(UiTest::WaitUntil([&] { return Boxes().size() == 1; }));
        // Convert ends by showing an OK box with an exclamation icon.
        EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
    });
    // The output is named with -f beside the film and holds the input without its first 128 bytes,
    // the size of a MacBinary header.
    EXPECT_EQ(ReadFile(Scratch() / "films" / "Hill Fight-f"), film.bytes.substr(128));
    EXPECT_FALSE(std::filesystem::exists(Scratch() / "elsewhere" / "Hill Fight-f"));
}

// The film already open is let go, as Open does before its choice.
TEST_F(GivenFilmOnlyTest, DroppedFilmTakesThePlaceOfTheOpenOne)
{
    const auto first = WriteFile("Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    const auto second = WriteFile("Solo.film", BareSinglePlayerFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(first);
        EXPECT_EQ(window.DropFiles({second}), "copy");
        EXPECT_EQ(window.Labels(), BareSinglePlayerFilm().labels);
        EXPECT_EQ(window.Text(IDC_INPUT), "Solo");
        // Off because the dropped film is bare.
        EXPECT_FALSE(window.Enabled(IDC_CONVERT));
        CFile other;
        EXPECT_TRUE(other.Open(first.c_str(), CFile::modeRead)) << "the first film is still held";
    });
}

// Files are only taken when the dialog can act on them: not while a box of the program is up.
TEST_F(GivenFilmOnlyTest, DropIsRefusedWhileABoxIsUp)
{
    const auto film = WriteFile("Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    const auto other = WriteFile("Solo.film", BareSinglePlayerFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(film);
        // Automatic answers are turned off, so Convert's box is a real modal box the callback can
        // find.
        UiTest::AnswerMessageBoxes(false);
        // DropFiles never returns this value, so it shows whether the drop was tried at all.
        std::string told = "not asked";
        WhileRealBoxIsUp([&] { window.Click(IDC_CONVERT); },
                         [&](QMessageBox& box) {
                             told = window.DropFiles({other});
                             box.accept();
                         });
        // Empty means the drop was refused while the box was up, and the Input box still names the
        // first film.
        EXPECT_EQ(told, "");
        EXPECT_EQ(window.Text(IDC_INPUT), "Hill Fight");
    });
}

}  // namespace
