// Help: F1 hands the user guide installed with the program to the desktop's opener, and says so in a box
// when that fails.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/about/StandInPrograms.h"
#include "tests/app/ProgramUnderTest.h"

namespace {

class HelpTest : public ProgramTest {
protected:
    // The guide where an installed program running from Scratch()/bin has it.
    std::filesystem::path Guide() { return WriteFile("share/reelwright/guide/index.html", "<html></html>"); }

    StandInPrograms m_programs;
};

TEST_F(HelpTest, F1OpensTheInstalledGuide)
{
    const std::filesystem::path guide = Guide();
    m_programs.Add("xdg-open");
    RunProgram([&](MainWindow& window) {
        window.Keys("F1");
        EXPECT_EQ(m_programs.StartsAfterWaitingFor("xdg-open", 1),
                  (std::vector<std::vector<std::string>>{{guide.string()}}));
        EXPECT_TRUE(Boxes().empty());
    });
}

TEST_F(HelpTest, GuideThatCannotBeOpenedIsReported)
{
    const std::filesystem::path guide = Guide();
    m_programs.Add("xdg-open", "exit 3");  // no program to open it with
    RunProgram([&](MainWindow& window) {
        window.Keys("F1");
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, "Reelwright");
        EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
        EXPECT_NE(Boxes()[0].text.find(guide.string()), std::string::npos) << Boxes()[0].text;
    });
}

}  // namespace
