// The main dialog after opening a film of eight players with a long name, as a screen reader and a
// mouse user meet it: boxes and labels named by their captions, every text whole, and tips for what does
// not fit.
#include <QAccessible>
#include <vector>

#include "app/SummaryLabels.h"
#include "tests/app/ProgramUnderTest.h"
#include "tests/app/TestFilms.h"
#include "tests/support/AccessibleView.h"
#include "tests/support/MacWrappers.h"
#include "res/resource.h"

namespace {

using AccessibilityTest = ProgramTest;

const std::vector<std::string> kCaptions = {"Name",       "MacBinary Name", "Map",      "Netgame Type", "Players",
                                            "Difficulty", "Teams",          "Veterans", "Player Names"};

// The test films put only byte 0 and the name of a MacBinary header, as the dialog's rule reads it.
const std::string NoMacBinaryHeader = "no MacBinary header: the name length (byte 1) is 0, not 1 to 63";

HWND ControlOf(const MainWindow& window, int id)
{
    return *CWnd::FromHandle(window.Handle())->GetDlgItem(id);
}

TEST_F(AccessibilityTest, AfterOpeningAFilmEveryBoxAndLabelIsNamedAndReadWhole)
{
    const TestFile film = MacBinaryEightPlayerFilm();
    const auto path = WriteFile("Northern.mac", film.bytes);
    RunProgram([&](MainWindow& window) {
        window.Open(path);

        QAccessibleInterface* input = AccessibleOf(ControlOf(window, IDC_INPUT));
        EXPECT_EQ(AccessibleName(input), "Input");
        EXPECT_EQ(AccessibleText(input), "Northern");
        EXPECT_EQ(input->text(QAccessible::Description).toStdString(), path.string() + "\n" + NoMacBinaryHeader)
            << "the open file's full path and its wrapper";
        QAccessibleInterface* output = AccessibleOf(ControlOf(window, IDC_OUTPUT));
        EXPECT_EQ(AccessibleName(output), "Output");
        EXPECT_EQ(AccessibleText(output), "Northern-f");

        for (std::size_t i = 0; i < SummaryLabelIds.size(); ++i) {
            const HWND label = ControlOf(window, SummaryLabelIds[i]);
            QAccessibleInterface* item = AccessibleOf(label);
            EXPECT_EQ(item->role(), QAccessible::StaticText) << kCaptions[i];
            EXPECT_EQ(AccessibleName(item), kCaptions[i]);
            EXPECT_EQ(AccessibleText(item), film.labels[i]) << kCaptions[i];
        }
    });
}

// What a screen reader walks through is the template's controls, each with a role and a name: nothing
// the framework keeps in the window for itself (a tooltip's window) shows as an anonymous object.
TEST_F(AccessibilityTest, TheDialogsTreeHoldsTheTemplatesControlsAndNothingAnonymous)
{
    RunProgram([&](MainWindow& window) {
        QAccessibleInterface* root = AccessibleOf(window.Handle());
        ASSERT_NE(root, nullptr);
        std::vector<std::string> anonymous;
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            const bool named = !AccessibleName(child).empty() || AccessibleText(child) != "(no text)";
            if (!named || child->role() == QAccessible::Client)
                anonymous.push_back(child->object() ? child->object()->metaObject()->className() : "?");
        }
        EXPECT_EQ(root->childCount(), 18) << "the main template's controls";
        EXPECT_EQ(anonymous, std::vector<std::string>{});
    });
}

TEST_F(AccessibilityTest, CutLabelsAndTheInputBoxShowTheirWholeTextAsATip)
{
    const TestFile film = MacBinaryEightPlayerFilm();
    const auto path = WriteFile("Northern.mac", film.bytes);
    RunProgram([&](MainWindow& window) {
        UiTest::MovePointerTo(ControlOf(window, IDC_INPUT), {5, 5});
        UiTest::WaitUntil([] { return false; }, 1000);
        EXPECT_EQ(UiTest::ToolTipShown(), "") << "no file, no tip";

        window.Open(path);
        const struct {
            int id;
            std::string tip;
        } tips[] = {
            {IDC_PLAYER_NAMES, film.labels[8]},
            {IDC_NAME, film.labels[0]},
            {IDC_INPUT, path.string() + "\n" + NoMacBinaryHeader},
        };
        for (const auto& tip : tips) {
            UiTest::MovePointerTo(ControlOf(window, tip.id), {4, 3});
            EXPECT_TRUE(UiTest::WaitUntil([&] { return UiTest::ToolTipShown() == tip.tip; })) << UiTest::ToolTipShown();
        }
    });
}

// Under the path, the tip names the wrapper the file arrives in; a bare film has none to name.
TEST_F(AccessibilityTest, TheInputBoxsTipSaysWhatWrapperTheFileArrivesIn)
{
    MacFile film;
    film.dataFork = BareSinglePlayerFilm().bytes;
    const struct {
        const char* name;
        std::string bytes;
        std::string wrapperLine;
    } files[] = {
        {"Solo.film", BareSinglePlayerFilm().bytes, ""},
        {"._Evening", AppleSingleFile(true, 2, {{9, FinderInfo(film)}, {2, "rsrc"}}),
         "\nthe Macintosh information of Evening, not a film"},
        {"Evening.bin", MacBinaryFile(film, 1),
         "\nMacBinary I, data fork " + std::to_string(film.dataFork.size()) + " bytes"},
    };
    for (const auto& file : files) {
        const auto path = WriteFile(file.name, file.bytes);
        RunProgram([&](MainWindow& window) {
            window.Open(path);

            QAccessibleInterface* input = AccessibleOf(ControlOf(window, IDC_INPUT));
            EXPECT_EQ(input->text(QAccessible::Description).toStdString(), path.string() + file.wrapperLine)
                << file.name;
        });
    }
}

}  // namespace
