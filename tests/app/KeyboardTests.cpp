// The dialog from the keyboard: Enter presses Open wherever the caret is, and the mnemonics reach Open,
// Convert and Character Warning.
#include <filesystem>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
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

}  // namespace
