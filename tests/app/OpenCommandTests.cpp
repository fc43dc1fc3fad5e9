// The Open command: the four kinds of file, file titles, a cancelled choice, a file that cannot be had,
// and the extended-character warning.
#include <QMessageBox>

#include "framework/include/CFile.h"
#include "framework/include/FileErrorMessage.h"
#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "res/resource.h"

namespace {

// Whether some other open can have the file: the program holds what it opens for exclusive use.
bool FileIsFree(const std::filesystem::path& file)
{
    CFile other;
    // True only when a read open succeeds; while the program holds the file as its input, this
    // open fails.
    return other.Open(file.c_str(), CFile::modeRead);
}

// One kind of file: the function that makes it, the name it is written under, and what the dialog
// should show after opening it.
struct OpenedFile {
    const char* name;
    TestFile (*make)();
    const char* fileName;
    film::FilmEnvelope envelope;
    const char* input;
    const char* output;  // the Output box; enabled exactly when it proposes a name
};

class OpenedFileTest : public ProgramTest, public testing::WithParamInterface<OpenedFile> {};

// Each file is opened after a MacBinary film, so every label and box has something to lose.
TEST_P(OpenedFileTest, ShowsItsSummaryAndOffersConversionByEnvelope)
{
    const OpenedFile& opened = GetParam();
    const TestFile file = opened.make();
    // Opening a MacBinary film first fills every label and enables Convert, so the test shows
    // whether the second open clears them and lets the first file go.
    const auto earlier = WriteFile("Earlier.mac", MacBinaryNetgameFilm().bytes);
    const auto path = WriteFile(opened.fileName, file.bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(earlier);
        window.Open(path);
        EXPECT_EQ(window.Labels(), file.labels);
        EXPECT_EQ(window.Text(IDC_INPUT), opened.input);
        EXPECT_EQ(window.Text(IDC_OUTPUT), opened.output);
        // MacBinary files, films or not, are the only ones offered for conversion.
        const bool macBinary = opened.envelope == film::FilmEnvelope::MacBinary;
        EXPECT_EQ(window.Enabled(IDC_OUTPUT), macBinary);
        EXPECT_EQ(window.Enabled(IDC_CONVERT), macBinary);
        EXPECT_EQ(g_envelope, opened.envelope);
        EXPECT_TRUE(g_inputFile.IsOpen());
        EXPECT_FALSE(FileIsFree(path));
        // The earlier file must be let go once the new one is opened.
        EXPECT_TRUE(FileIsFree(earlier));
        EXPECT_TRUE(Boxes().empty());
    });
}

// Film or non-film, each bare or in MacBinary. A MacBinary file proposes its title with -f; a bare
// file proposes nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenedFileTest,
    testing::Values(OpenedFile{"BareFilm", BareSinglePlayerFilm, "Solo.film", film::FilmEnvelope::Bare, "Solo", ""},
                    OpenedFile{"MacBinaryFilm", MacBinaryNetgameFilm, "Hill.mac", film::FilmEnvelope::MacBinary, "Hill",
                               "Hill-f"},
                    OpenedFile{"MacBinaryNonFilm", MacBinaryNonFilm, "Notes.bin", film::FilmEnvelope::MacBinary,
                               "Notes", "Notes-f"},
                    OpenedFile{"BareNonFilm", BareNonFilm, "Readme.txt", film::FilmEnvelope::Bare, "Readme", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FileTitle {
    const char* name;
    const char* fileName;
    const char* input;
    const char* output;
};

class FileTitleTest : public ProgramTest, public testing::WithParamInterface<FileTitle> {};

TEST_P(FileTitleTest, InputShowsTheTitleAndOutputProposesItWithDashF)
{
    // A MacBinary non-film is used so that every name gets a proposal in the Output box.
    const auto path = WriteFile(GetParam().fileName, MacBinaryNonFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(path);
        EXPECT_EQ(window.Text(IDC_INPUT), GetParam().input);
        EXPECT_EQ(window.Text(IDC_OUTPUT), GetParam().output);
    });
}

// Only the last extension is dropped: Game.film.mac gives Game.film and Game.film-f, and .mac, a
// dot with an extension, gives an empty title and just -f.
INSTANTIATE_TEST_SUITE_P(Names, FileTitleTest,
                         testing::Values(FileTitle{"LastExtensionOnly", "Game.film.mac", "Game.film", "Game.film-f"},
                                         FileTitle{"NoExtension", "Game", "Game", "Game-f"},
                                         FileTitle{"OnlyADotInFront", ".mac", "", "-f"}),
                         [](const auto& info) { return std::string(info.param.name); });

using OpenCommandTest = ProgramTest;

TEST_F(OpenCommandTest, CancelledChoiceClosesBothFilesAndKeepsWhatIsShown)
{
    const auto film = WriteFile("Hill.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(film);
        UiTest::ForgetShownBoxes();
        window.CancelOpen();

        // Exactly one dialog was shown, an open dialog with this filter and both must-exist flags.
        ASSERT_EQ(UiTest::FileDialogsShown().size(), 1u);
        const auto& asked = UiTest::FileDialogsShown().front();
        EXPECT_TRUE(asked.open);
        EXPECT_EQ(asked.filter, "Myth Files|*.*||");
        EXPECT_EQ(asked.flags, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);

        EXPECT_EQ(window.Labels(), MacBinaryNetgameFilm().labels);
        EXPECT_EQ(window.Text(IDC_INPUT), "Hill");
        EXPECT_EQ(window.Text(IDC_OUTPUT), "Hill-f");
        EXPECT_TRUE(window.Enabled(IDC_CONVERT));
        EXPECT_EQ(g_envelope, film::FilmEnvelope::MacBinary);
        // A cancelled choice closes both files, yet labels, boxes, envelope and Convert stay as
        // they were.
        EXPECT_FALSE(g_inputFile.IsOpen());
        EXPECT_FALSE(g_outputFile.IsOpen());
        EXPECT_TRUE(FileIsFree(film));
    });
}

TEST_F(OpenCommandTest, FileHeldElsewhereIsReportedWithItsPathAndCauseAndChangesNothing)
{
    const auto earlier = WriteFile("Earlier.mac", MacBinaryNetgameFilm().bytes);
    const auto held = WriteFile("Held.film", BareSinglePlayerFilm().bytes);
    // Holding the file for reading makes the program's exclusive open fail with a sharing
    // violation.
    CFile otherProgram;
    ASSERT_TRUE(otherProgram.Open(held.c_str(), CFile::modeRead));
    RunProgram([&](MainWindow& window) {
        window.Open(earlier);
        window.Open(held);

        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, "Reelwright");
        EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONSTOP);
        // The text is whatever FileErrorMessage makes of a sharing-violation exception on this
        // path, so the test follows that wording.
        EXPECT_EQ(Boxes()[0].text,
                  FileErrorMessage(CFileException(CFileException::sharingViolation, -1, held.c_str())).str());

        EXPECT_EQ(window.Labels(), MacBinaryNetgameFilm().labels);
        EXPECT_EQ(window.Text(IDC_INPUT), "Earlier");
        EXPECT_EQ(window.Text(IDC_OUTPUT), "Earlier-f");
        // The dialog's member is checked too, since Convert writes under it and not under the
        // box's text.
        EXPECT_EQ(window.Dialog().m_strOutput, "Earlier-f") << "Convert would write under a name not shown";
        EXPECT_TRUE(window.Enabled(IDC_CONVERT));
        EXPECT_EQ(g_envelope, film::FilmEnvelope::MacBinary);
        EXPECT_FALSE(g_inputFile.IsOpen());
    });
}

constexpr const char* WarningText = "The player names in this file contain extended characters.\n"
                                    "Extended characters will be viewed as dashes.\n\n"
                                    "NOTE: This does not affect the final output of the film.\n"
                                    "All extended characters will remain as they are in the original file.\n\n"
                                    "To disable this warning, uncheck Character Warning.";

// uncheckFirst clicks Character Warning off before the open; boxes is how many warnings are
// expected.
struct WarningOption {
    const char* name;
    bool uncheckFirst;
    std::size_t boxes;
};

class WarningOptionTest : public ProgramTest, public testing::WithParamInterface<WarningOption> {};

TEST_P(WarningOptionTest, MaskedNamesWarnOncePerOpenWhenTheOptionIsOn)
{
    const TestFile film = MacBinaryFilmWithMaskedNames();
    const auto path = WriteFile("Masked.mac", film.bytes);
    RunProgram([&](MainWindow& window) {
        if (GetParam().uncheckFirst)
            window.Click(IDC_CHAR_WARNING);
        window.Open(path);
        EXPECT_EQ(window.Labels(), film.labels);
        ASSERT_EQ(Boxes().size(), GetParam().boxes);
        for (const auto& box : Boxes()) {
            EXPECT_EQ(box.text, WarningText);
            EXPECT_EQ(box.title, "Reelwright");
            EXPECT_EQ(box.type, MB_OK | MB_ICONEXCLAMATION);
        }
    });
}

// With the option on, one warning box per open; with it off, none.
INSTANTIATE_TEST_SUITE_P(Option, WarningOptionTest,
                         testing::Values(WarningOption{"On", false, 1}, WarningOption{"Off", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With the real message box: while the warning is up, the labels already show the new film and the
// Input and Output boxes still show the previous one.
TEST_F(OpenCommandTest, BoxesShowTheNewFileOnlyAfterTheWarningIsDismissed)
{
    const auto earlier = WriteFile("Earlier.mac", MacBinaryNetgameFilm().bytes);
    const auto masked = WriteFile("Masked.mac", MacBinaryFilmWithMaskedNames().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(earlier);
        // Automatic answers are turned off, so the warning is a real box that the callback reads
        // and then accepts.
        UiTest::AnswerMessageBoxes(false);

        std::string inputWhileWarned, outputWhileWarned, namesWhileWarned, warning;
        WhileRealBoxIsUp([&] { window.Open(masked); },
                         [&](QMessageBox& box) {
                             warning = box.text().toStdString();
                             inputWhileWarned = window.Text(IDC_INPUT);
                             outputWhileWarned = window.Text(IDC_OUTPUT);
                             namesWhileWarned = window.Text(IDC_PLAYER_NAMES);
                             box.accept();
                         });

        EXPECT_EQ(warning, WarningText);
        EXPECT_EQ(inputWhileWarned, "Earlier");
        EXPECT_EQ(outputWhileWarned, "Earlier-f");
        // The extended characters in the player names show as dashes in the label.
        EXPECT_EQ(namesWhileWarned, "Al-ce, B-b");
        // Once the warning is accepted, Input and Output move to the new file.
        EXPECT_EQ(window.Text(IDC_INPUT), "Masked");
        EXPECT_EQ(window.Text(IDC_OUTPUT), "Masked-f");
    });
}

}  // namespace
