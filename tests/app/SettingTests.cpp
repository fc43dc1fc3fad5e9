// The Character Warning setting: read when the dialog opens, written only when it is closed through its
// close command.
#include <functional>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "film/FilmSummary.h"
#include "res/resource.h"

namespace {

// Counts only message boxes whose text equals film::ExtendedCharacterWarning among all boxes the
// run has shown, so other boxes do not disturb the count.
int WarningsShown()
{
    int count = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& box : UiTest::MessageBoxesShown())
        count += box.text == film::ExtendedCharacterWarning;
    return count;
}

using SettingTest = ProgramTest;

// Starts with no stored key: the box starts checked, reading creates the key but stores no value,
// and only the close box writes the 1.
TEST_F(SettingTest, FirstStartChecksTheBoxAndWritesTheValueOnlyAtClose)
{
    ASSERT_FALSE(SettingsKeyExists());
    RunProgram([](MainWindow& window) {
        EXPECT_EQ(window.WarningCheck(), BST_CHECKED);
        EXPECT_TRUE(SettingsKeyExists()) << "reading the setting creates its keys";
        // nullopt here means the key exists but holds no value yet.
        EXPECT_EQ(StoredWarning(), std::nullopt);
        window.PressCloseBox();
    });
    EXPECT_EQ(StoredWarning(), 1u);
}

// One stored value: what the check box then holds, whether opening the masked-names film shows the
// warning, and what closing writes back.
struct StoredSetting {
    const char* name;
    DWORD stored;
    int check;  // as the check box holds it
    bool warns;
    DWORD writtenBack;
};

class StoredSettingTest : public ProgramTest, public testing::WithParamInterface<StoredSetting> {};

TEST_P(StoredSettingTest, SetsTheBoxAndTheWarningAndIsWrittenBackAtClose)
{
    const StoredSetting& setting = GetParam();
    // Stored before RunProgram, because the dialog reads the setting when it opens.
    StoreWarning(setting.stored);
    // This film's player names hold bytes the dialog masks, so opening it shows the warning
    // exactly when the option is on.
    const auto film = WriteFile("Masked.mac", MacBinaryFilmWithMaskedNames().bytes);
    RunProgram([&](MainWindow& window) {
        EXPECT_EQ(window.WarningCheck(), setting.check);
        window.Open(film);
        EXPECT_EQ(WarningsShown(), setting.warns ? 1 : 0);
        window.PressCloseBox();
    });
    EXPECT_EQ(StoredWarning(), setting.writtenBack);
}

// BST_INDETERMINATE is 2, so "Two" reaches the box unchanged. "Seven" becomes unchecked, and the
// close stores 0 in place of 7.
INSTANTIATE_TEST_SUITE_P(Values, StoredSettingTest,
                         testing::Values(StoredSetting{"Zero", 0, BST_UNCHECKED, false, 0},
                                         StoredSetting{"One", 1, BST_CHECKED, true, 1},
                                         // 2 is handed to the box unchanged and counts as on.
                                         StoredSetting{"Two", 2, BST_INDETERMINATE, true, 2},
                                         // Beyond 2 the box takes it as 0, and 0 is what is kept.
                                         StoredSetting{"Seven", 7, BST_UNCHECKED, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One way to leave the dialog, and whether it goes through the close command.
struct LeavingWay {
    const char* name;
    std::function<void(MainWindow&)> leave;
    bool throughClose;  // the close command: the setting is written and the film closed
};

class LeavingTest : public ProgramTest, public testing::WithParamInterface<LeavingWay> {};

// The option is switched off before leaving. The stored 1 becomes 0 only through the close
// command, and only that path closes the open film.
TEST_P(LeavingTest, OnlyTheCloseCommandStoresTheOptionAndClosesTheFilm)
{
    StoreWarning(1);
    const auto film = WriteFile("Hill.mac", MacBinaryNetgameFilm().bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(film);
        // The stored 1 checks the box, so this click unchecks it.
        window.Click(IDC_CHAR_WARNING);
        EXPECT_EQ(window.Dialog().m_bCharWarning, 0) << "the option follows the box";
        GetParam().leave(window);
    });
    EXPECT_EQ(StoredWarning(), GetParam().throughClose ? 0u : 1u);
    EXPECT_EQ(g_inputFile.IsOpen(), !GetParam().throughClose);
}

// Alt+F4 and Close in the system menu count as the close command, like the close box. Escape does
// not, so 1 stays stored and the film stays open.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         testing::Values(LeavingWay{"CloseBox", [](MainWindow& w) { w.PressCloseBox(); }, true},
                                         LeavingWay{"AltF4", [](MainWindow& w) { w.LeaveWithKeys("Alt+F4"); }, true},
                                         LeavingWay{"SystemMenuClose",
                                                    [](MainWindow& w) { w.ChooseCloseInSystemMenu(); }, true},
                                         LeavingWay{"Escape", [](MainWindow& w) { w.LeaveWithKeys("Escape"); }, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
