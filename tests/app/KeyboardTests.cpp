// The dialog from the keyboard: Enter presses Open wherever the caret is, the mnemonics reach Open,
// Convert and Character Warning, and Shift+F10 on a button reaches the About box.
#include <filesystem>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "tests/support/AccessibleView.h"
#include "tests/support/PopupMenus.h"
#include "res/ReelwrightWebAddress.h"
#include "res/resource.h"

namespace {

using KeyboardTest = ProgramTest;

TEST_F(KeyboardTest, EnterInTheOutputBoxRunsOpen)
{
    const auto macBinary = WriteFile("Hill.mac", MacBinaryNetgameFilm().bytes);
    const auto bare = WriteFile("Solo.film", BareSinglePlayerFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(macBinary);
        window.Focus(IDC_OUTPUT);
        UiTest::AnswerNextFileDialog(bare.string());
        window.Keys("Return");
        EXPECT_EQ(window.Text(IDC_INPUT), "Solo");
        EXPECT_EQ(window.Labels(), BareSinglePlayerFilm().labels);
    });
}

TEST_F(KeyboardTest, MnemonicsActOnOpenConvertAndCharacterWarning)
{
    const auto film = WriteFile("Hill.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        // A mnemonic presses its button the way a click would, a moment after the keys.
        UiTest::AnswerNextFileDialog(film.string());
        window.Keys("Alt+O");
        EXPECT_TRUE(UiTest::WaitUntil([&] { return window.Text(IDC_INPUT) == "Hill"; }));

        window.Keys("Alt+C");
        EXPECT_TRUE(UiTest::WaitUntil([&] { return std::filesystem::exists(Scratch() / "Hill-f"); }));
        EXPECT_TRUE(UiTest::WaitUntil([&] { return !window.Enabled(IDC_CONVERT); }));

        ASSERT_EQ(window.WarningCheck(), BST_CHECKED);
        window.Keys("Alt+H");
        EXPECT_TRUE(UiTest::WaitUntil([&] { return window.WarningCheck() == BST_UNCHECKED; }));
        EXPECT_EQ(window.Dialog().m_bCharWarning, 0);
    });
}

// Where the window manager keeps Alt+Space for itself.
TEST_F(KeyboardTest, ShiftF10OnAButtonOpensTheSystemMenuAndItsAboutEntryTheAboutBox)
{
    RunProgram([&](MainWindow& window) {
        std::string link;
        QAccessible::Role linkRole = QAccessible::NoRole;
        UiTest::AtNextModal([&](HWND about) {
            QAccessibleInterface* item = AccessibleOf(*CWnd::FromHandle(about)->GetDlgItem(IDC_WEB_LINK));
            link = AccessibleName(item);
            linkRole = item->role();
            UiTest::PressKeys(about, "Escape");
        });
        QStringList seen;
        ChooseFromPopup("&About Reelwright...", seen);
        window.Focus(IDC_OPEN);
        window.Keys("Shift+F10");
        EXPECT_TRUE(UiTest::WaitUntil([&] { return !link.empty(); }));
        EXPECT_TRUE(seen.contains("&About Reelwright...")) << seen.join(" | ").toStdString();
        EXPECT_EQ(link, REELWRIGHT_WEB_ADDRESS);
        EXPECT_EQ(linkRole, QAccessible::Link);
    });
}

}  // namespace
