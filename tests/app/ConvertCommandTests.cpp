// The Convert command: a film written beside its input without the envelope, the two refusals, and file
// errors that leave everything as it was.
#include <functional>
#include <set>

#include "framework/include/FileErrorMessage.h"
#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "tests/support/posix/FileSizeLimit.h"
#include "res/resource.h"

namespace {

// Recursive and by relative path, so comparing two sets catches any file created or removed
// anywhere below, temporary files included.
std::set<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

// Exactly one box; the ASSERT leaves only this helper when the count differs, and the test goes
// on.
void ExpectOneBox(const std::string& text, UINT icon)
{
    const auto& boxes = UiTest::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Reelwright");
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].type, MB_OK | icon);
}

using ConvertCommandTest = ProgramTest;

TEST_F(ConvertCommandTest, WritesTheFilmWithoutItsEnvelopeBesideTheInput)
{
    const TestFile film = MacBinaryNetgameFilm();
    const auto input = WriteFile("films/Hill.mac", film.bytes);
    const auto elsewhere = Scratch() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    // The current directory is moved elsewhere: an output written relative to it would land there,
    // and is_empty below would fail.
    std::filesystem::current_path(elsewhere);
    RunProgram([&](MainWindow& window) {
        window.Open(input);
        window.Click(IDC_CONVERT);

        // The message names the output by its file name alone.
        ExpectOneBox("Conversion complete.\n\nFile written to Hill-f.", MB_ICONEXCLAMATION);
        // The output is the input without its first 128 bytes, the size of a MacBinary header.
        EXPECT_EQ(ReadFile(Scratch() / "films/Hill-f"), film.bytes.substr(128));
        EXPECT_TRUE(std::filesystem::is_empty(elsewhere));

        // After success Convert and Output are disabled and Output emptied, while the input name
        // and labels stay, both files are closed, and the envelope read at Open is kept.
        EXPECT_FALSE(window.Enabled(IDC_CONVERT));
        EXPECT_FALSE(window.Enabled(IDC_OUTPUT));
        EXPECT_EQ(window.Text(IDC_OUTPUT), "");
        EXPECT_EQ(window.Text(IDC_INPUT), "Hill");
        EXPECT_EQ(window.Labels(), film.labels);
        EXPECT_FALSE(g_inputFile.IsOpen());
        EXPECT_FALSE(g_outputFile.IsOpen());
        EXPECT_EQ(g_envelope, film::FilmEnvelope::MacBinary);
    });
}

// An earlier output of the same name is replaced, but only by a complete one: a conversion that fails
// part-way (here on a disk that fills up) leaves it as it was, and no temporary file beside it.
TEST_F(ConvertCommandTest, ReplacesAnEarlierOutputOnlyWithACompleteOne)
{
    const TestFile film = MacBinaryNetgameFilm();
    const auto input = WriteFile("Hill.mac", film.bytes);
    const std::string earlier = "an earlier output of the same name, " + std::string(5000, 'e');
    WriteFile("Hill-f", earlier);
    RunProgram([&](MainWindow& window) {
        window.Open(input);
        // Taken with Hill-f and Hill.mac already present, so an equal set afterwards means no
        // temporary file was left behind.
        const auto filesBefore = FilesIn(Scratch());
        {
            // The limit holds only inside this block; the retry below writes with no limit.
            FileSizeLimit diskFull(1000);
            window.Click(IDC_CONVERT);
        }
        // The expected text comes from the same FileErrorMessage, from a disk-full exception
        // naming the final output path, not a temporary one.
        const CString full =
            FileErrorMessage(CFileException(CFileException::diskFull, -1, (Scratch() / "Hill-f").c_str()));
        ExpectOneBox(full.str(), MB_ICONSTOP);
        EXPECT_EQ(ReadFile(Scratch() / "Hill-f"), earlier);
        EXPECT_EQ(FilesIn(Scratch()), filesBefore);
        // Convert stays enabled after the failure, so the same conversion can be retried.
        EXPECT_TRUE(window.Enabled(IDC_CONVERT));

        // Forgets the first box, so the next ExpectOneBox counts only the retry's.
        UiTest::ForgetShownBoxes();
        window.Click(IDC_CONVERT);
        ExpectOneBox("Conversion complete.\n\nFile written to Hill-f.", MB_ICONEXCLAMATION);
        EXPECT_EQ(ReadFile(Scratch() / "Hill-f"), film.bytes.substr(128));
        // Hill-f existed before, so a successful replace also leaves the set as it was.
        EXPECT_EQ(FilesIn(Scratch()), filesBefore);
    });
}

// What the user does after opening the film, up to the command that is refused or fails.
using Action = std::function<void(MainWindow&)>;

void TypeAndConvert(MainWindow& window, const std::string& output)
{
    window.ReplaceOutput(output);
    window.Click(IDC_CONVERT);
}

// One refused Convert: the film to open, an Output name typed over the proposed one (unless
// nullptr), how the command arrives, and the message it must show.
struct Refusal {
    const char* name;
    TestFile (*film)();
    const char* typedOutput;  // nullptr: the proposed name
    Action convert;
    const char* message;
};

class RefusalTest : public ProgramTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, ShowsItsMessageAndChangesNothing)
{
    const auto input = WriteFile("Game.film", GetParam().film().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(input);
        if (GetParam().typedOutput)
            window.ReplaceOutput(GetParam().typedOutput);
        // State is taken after typing and before the command, and earlier boxes are forgotten, so
        // only the refusal itself is measured.
        const auto filesBefore = FilesIn(Scratch());
        const bool convertEnabled = window.Enabled(IDC_CONVERT);
        const std::string output = window.Text(IDC_OUTPUT);
        UiTest::ForgetShownBoxes();

        GetParam().convert(window);

        ExpectOneBox(GetParam().message, MB_ICONSTOP);
        EXPECT_EQ(FilesIn(Scratch()), filesBefore);
        EXPECT_EQ(window.Enabled(IDC_CONVERT), convertEnabled);
        EXPECT_EQ(window.Text(IDC_OUTPUT), output);
        // Unlike a finished conversion, a refusal keeps the input file open.
        EXPECT_TRUE(g_inputFile.IsOpen());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(Refusal{"NameOf32Bytes", MacBinaryNetgameFilm, "A name of thirty-two characters!",
                            [](MainWindow& w) { w.Click(IDC_CONVERT); },
                            "The Output file name must be 31 characters or less.\n"
                            "Myth will not be able to read the file otherwise."},
                    // Convert is disabled for a bare film; the command can still arrive as a message.
                    Refusal{"BareInput", BareSinglePlayerFilm, nullptr,
                            [](MainWindow& w) {
                                // A WM_COMMAND carrying BN_CLICKED and the button's handle is what
                                // a click would send, so it reaches the handler although the
                                // button is disabled.
                                w.Dialog().SendMessage(
                                    WM_COMMAND, MAKEWPARAM(IDC_CONVERT, BN_CLICKED),
                                    reinterpret_cast<LPARAM>(w.Dialog().GetDlgItem(IDC_CONVERT)->m_hWnd));
                            },
                            "This is not a Macintosh Myth film.\n"
                            "This program requires a film from the Macintosh version of Myth for conversion."}),
    [](const auto& info) { return std::string(info.param.name); });

// One failing Convert: the CFileException cause it must report and the scratch-relative path that
// message must name.
struct FileFailure {
    const char* name;
    Action convert;
    int cause;
    const char* path;  // the file the error names, under the scratch folder
};

class FileFailureTest : public ProgramTest, public testing::WithParamInterface<FileFailure> {};

TEST_P(FileFailureTest, IsReportedAndLeavesFilesAndDialogAsTheyWere)
{
    const std::string bytes = MacBinaryNetgameFilm().bytes;
    const auto input = WriteFile("Game.mac", bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(input);
        const auto filesBefore = FilesIn(Scratch());
        UiTest::ForgetShownBoxes();

        GetParam().convert(window);

        // Built the same way as the disk-full case, so the test follows FileErrorMessage's
        // wording.
        const CString expected =
            FileErrorMessage(CFileException(GetParam().cause, -1, (Scratch() / GetParam().path).c_str()));
        ExpectOneBox(expected.str(), MB_ICONSTOP);
        EXPECT_EQ(FilesIn(Scratch()), filesBefore);
        // The input must stay byte for byte, which matters most when the output name is the
        // input's own.
        EXPECT_EQ(ReadFile(input), bytes);
        EXPECT_TRUE(window.Enabled(IDC_CONVERT));
        EXPECT_EQ(window.Labels(), MacBinaryNetgameFilm().labels);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FileFailureTest,
    testing::Values(FileFailure{"MissingFolder", [](MainWindow& w) { TypeAndConvert(w, "missing/Game-f"); },
                                CFileException::badPath, "missing/Game-f"},
                    // The input is held for exclusive use, so it can never be emptied by its own conversion.
                    FileFailure{"TheInputItself", [](MainWindow& w) { TypeAndConvert(w, "Game.mac"); },
                                CFileException::sharingViolation, "Game.mac"},
                    // Convert stays enabled after a cancelled Open, but the input is closed: nothing is created.
                    FileFailure{"AfterCancelledOpen",
                                [](MainWindow& w) {
                                    // Cancelling Open closes the input but leaves Convert enabled;
                                    // the conversion then fails with invalidFile naming Game.mac
                                    // and creates nothing.
                                    w.CancelOpen();
                                    w.Click(IDC_CONVERT);
                                },
                                CFileException::invalidFile, "Game.mac"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
