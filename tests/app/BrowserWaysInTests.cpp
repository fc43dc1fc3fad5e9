// The ways into the film browser: the main dialog's system menu, the command line (a folder, several
// files, --browse), a drop of a folder or several files, and the folder the browser showed last, kept in
// the settings store. One film given or dropped still opens in the main dialog (GivenFilmTests).
#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GivenPaths.h"
#include "app/MainDialog.h"
#include "app/ProgramCommandLine.h"
#include "app/ProgramObjects.h"
#include "app/browser/BrowserFolderSetting.h"
#include "app/browser/FilmBrowserDialog.h"
#include "res/resource.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "tests/support/PopupMenus.h"

namespace {

// The browser's caption, or "" while none is open.
std::string BrowserCaptionOf(const MainWindow& window)
{
    // Each check falls back to "": no browser object yet, a browser whose window was never
    // created, and one that is hidden all count as no browser open.
    const auto& browser = window.Dialog().m_browser;
    if (!browser || !browser->m_hWnd || !browser->IsWindowVisible())
        return "";
    CString caption;
    browser->GetWindowText(caption);
    return caption.str();
}

// The main dialog as the browser must leave it: nothing opened, nothing said.
void ExpectMainDialogUntouched(const MainWindow& window)
{
    // Nine labels, all empty, no input file held open, and no message box or beep: the browser's
    // way in may not touch the main dialog at all.
    EXPECT_EQ(window.Text(IDC_INPUT), "");
    EXPECT_EQ(window.Labels(), std::vector<std::string>(9, ""));
    EXPECT_FALSE(g_inputFile.IsOpen());
    EXPECT_TRUE(UiTest::MessageBoxesShown().empty());
    EXPECT_TRUE(UiTest::BeepsSounded().empty());
}

// Points HOME into the scratch folder, so "the home folder" is Scratch()/home and its name is the
// "home" the captions show; the settings store is read back from the scratch config folder.
class BrowserWaysInTest : public ProgramTest {
protected:
    std::string StoreText() const { return ReadFile(Scratch() / "config/reelwright/user.reg"); }

    // Being a member, it sets HOME before each test body runs and holds it for the fixture's whole
    // life.
    ScopedEnvironment m_home{"HOME", (Scratch() / "home").string()};
};

// Chosen from the menu (and any id the system may send with its low bits set), the entry opens the browser
// on the home folder the first time, and on the folder it showed last afterwards.
TEST_F(BrowserWaysInTest, SystemMenuEntryOpensTheBrowserOnTheFolderItShowedLast)
{
    // The home folder has to exist: with nothing remembered, the browser opens there.
    std::filesystem::create_directories(Scratch() / "home");
    std::filesystem::create_directories(Scratch() / "films");
    RunProgram([&](MainWindow& window) {
        EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(window.Handle(), IDM_FILMBROWSER));
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - home");
        ExpectMainDialogUntouched(window);
    });
    // A second run of the program, so the folder comes from the store and not from the first run's
    // open browser.
    RunProgram([&](MainWindow& window) {
        RememberBrowserFolder((Scratch() / "films").string());
        // Sent directly with all four low bits set, so the browser opens only if the dialog
        // matches the command with those bits ignored.
        window.Dialog().SendMessage(WM_SYSCOMMAND, IDM_FILMBROWSER | 0xF, 0);
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - films");
    });
}

TEST_F(BrowserWaysInTest, ShiftF10ReachesTheEntryAsItReachesAbout)
{
    std::filesystem::create_directories(Scratch() / "home");
    RunProgram([](MainWindow& window) {
        QStringList seen;
        // Armed before the keys: it records every entry of the popup that Shift+F10 brings up in
        // seen, then chooses the browser entry.
        ChooseFromPopup("&Film Browser...", seen);
        window.Focus(IDC_OPEN);
        window.Keys("Shift+F10");
        EXPECT_TRUE(UiTest::WaitUntil([&] { return !BrowserCaptionOf(window).empty(); }));
        // The browser entry must sit right before About: its index plus one equals About's index.
        EXPECT_EQ(seen.indexOf("&Film Browser...") + 1, seen.indexOf("&About Reelwright..."))
            << seen.join(" | ").toStdString();
    });
}

TEST_F(BrowserWaysInTest, TheBrowserFolderIsKeptBesideCharacterWarningAndHomeWhenGone)
{
    std::filesystem::create_directories(Scratch() / "home");
    std::filesystem::create_directories(Scratch() / "films");
    // The warning setting is written first, so the browser folder has to land under the same key,
    // after it.
    StoreWarning(0);
    RunProgram([&](MainWindow&) {
        // Nothing remembered yet, so the home folder is returned.
        EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "home").string());
        RememberBrowserFolder((Scratch() / "films").string());
        EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "films").string());
    });
    const std::string store = StoreText();
    // The exact store text: the settings key, the warning as a dword, then the folder as a string
    // value, in that order and with nothing between them.
    EXPECT_NE(store.find("[HKEY_CURRENT_USER\\Software\\Quorbel Software\\Reelwright\\Settings]\n"
                         "\"Extended Character Warning\"=dword:00000000\n"
                         "\"Browser Folder\"=\"" +
                         (Scratch() / "films").string() + "\"\n"),
              std::string::npos)
        << store;

    // With the remembered folder gone, the next run falls back to home.
    std::filesystem::remove(Scratch() / "films");
    RunProgram([&](MainWindow&) { EXPECT_EQ(RememberedBrowserFolder(), (Scratch() / "home").string()); });
}

// Started as a file manager starts it: a folder, several files (%F), or the desktop's "Browse Films".
TEST_F(BrowserWaysInTest, CommandLineOpensTheBrowserOverTheDialog)
{
    const auto first = WriteFile("films/Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    const auto second = WriteFile("films/Solo.film", BareSinglePlayerFilm().bytes);
    std::filesystem::create_directories(Scratch() / "home");

    // The trailing slash still gives the folder's own name in the caption.
    RunProgramWith({(Scratch() / "films").string() + "/"}, [](MainWindow& window) {
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - films");
        ExpectMainDialogUntouched(window);
    });
    RunProgramWith({first.string(), second.string()}, [](MainWindow& window) {
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - 2 files");
        ExpectMainDialogUntouched(window);
    });
    // --browse opens on "films" because the first run showed that folder, and showing a folder
    // remembers it.
    RunProgramWith({"--browse"}, [](MainWindow& window) {
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - films") << "the folder the browser showed last";
        ExpectMainDialogUntouched(window);
    });
    // A single file opens in the main dialog instead; the input box shows the name without its
    // extension.
    RunProgramWith({first.string()}, [](MainWindow& window) {
        EXPECT_EQ(BrowserCaptionOf(window), "");
        EXPECT_EQ(window.Text(IDC_INPUT), "Hill Fight");
    });
}

TEST_F(BrowserWaysInTest, DropOfAFolderOrSeveralFilesOpensTheBrowser)
{
    const auto first = WriteFile("films/Hill Fight.mac", MacBinaryNetgameFilm().bytes);
    const auto second = WriteFile("films/Solo.film", BareSinglePlayerFilm().bytes);
    RunProgram([&](MainWindow& window) {
        // DropFiles returns the action the drop was accepted with.
        EXPECT_EQ(window.DropFiles({first, second}), "copy");
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - 2 files");
        EXPECT_EQ(window.DropFiles({Scratch() / "films"}), "copy");
        EXPECT_EQ(BrowserCaptionOf(window), "Film Browser - films");
        ExpectMainDialogUntouched(window);
    });
}

// One command line: the arguments as a shell splits them, then the request, paths and browse flag
// the parser must end with.
struct ArgumentsCase {
    const char* what;
    std::vector<std::string> arguments;
    CProgramCommandLine::Request request;
    std::vector<std::string> paths;
    bool browse;
};

class ProgramArguments : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(ProgramArguments, AreReadAsGiven)
{
    CProgramCommandLine line;
    const auto& arguments = GetParam().arguments;
    // Fed as MFC feeds CCommandLineInfo::ParseParam: one leading '-' is stripped and the flag set,
    // so "--browse" arrives as "-browse"; the last argument alone is marked last.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool flag = arguments[i].starts_with('-');
        line.ParseParam(arguments[i].c_str() + (flag ? 1 : 0), flag, i + 1 == arguments.size());
    }
    EXPECT_EQ(line.m_request, GetParam().request) << line.m_strError.str();
    EXPECT_EQ(line.m_paths, GetParam().paths);
    EXPECT_EQ(line.m_bBrowse, GetParam().browse);
}

using Request = CProgramCommandLine::Request;
// Order matters: --browse after a file is refused with the browse flag left unset, a file after
// --browse is refused with both kept, and --help wins over everything while keeping the earlier
// paths.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramArguments,
    testing::Values(ArgumentsCase{"OneFile", {"a.mac"}, Request::Run, {"a.mac"}, false},
                    ArgumentsCase{
                        "SeveralFiles", {"a.mac", "b.mac", "c"}, Request::Run, {"a.mac", "b.mac", "c"}, false},
                    ArgumentsCase{"Browse", {"--browse"}, Request::Run, {}, true},
                    ArgumentsCase{"BrowseAfterAFile", {"a.mac", "--browse"}, Request::UsageError, {"a.mac"}, false},
                    ArgumentsCase{"FileAfterBrowse", {"--browse", "a.mac"}, Request::UsageError, {"a.mac"}, true},
                    ArgumentsCase{"HelpWins", {"a.mac", "b.mac", "--help"}, Request::Help, {"a.mac", "b.mac"}, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(GivenPaths, OneFileIsAFilmAFolderOrSeveralPathsTheBrowserWithFullPaths)
{
    ScratchFolder folder;
    WriteBytes(folder / "a.mac", "x");
    // Relative names are resolved against the current directory, here the scratch folder.
    ScopedCurrentDirectory here(folder.Path());

    EXPECT_EQ(UseOfGivenPaths({"a.mac"}).film, "a.mac");
    EXPECT_FALSE(UseOfGivenPaths({"a.mac"}).browser);
    // A single missing file is still treated as the film, left as given.
    EXPECT_EQ(UseOfGivenPaths({"gone.mac"}).film, "gone.mac");  // Open reports it, as before

    // Two or more paths, even a missing one, go to the browser as full paths, with no folder.
    const GivenPaths several = UseOfGivenPaths({"a.mac", "gone.mac"});
    EXPECT_FALSE(several.film);
    ASSERT_TRUE(several.browser);
    EXPECT_EQ(several.browser->folder, "");
    EXPECT_EQ(several.browser->files,
              (std::vector<std::string>{(folder / "a.mac").string(), (folder / "gone.mac").string()}));

    // "." becomes the folder's full path, with no file list.
    const GivenPaths here_ = UseOfGivenPaths({"."});
    ASSERT_TRUE(here_.browser);
    EXPECT_EQ(here_.browser->folder, folder.Path().string());
    EXPECT_TRUE(here_.browser->files.empty());
    // No paths at all ask for neither the film nor the browser.
    EXPECT_FALSE(UseOfGivenPaths({}).film || UseOfGivenPaths({}).browser);
}

}  // namespace
