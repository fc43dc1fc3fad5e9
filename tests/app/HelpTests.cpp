// Help: F1 hands the user guide installed with the program to the desktop's opener, and says so in a box
// when that fails.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/about/StandInPrograms.h"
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

// With no browser the guide is there but nothing shows it: the box says so, where the guide is, and that
// the manual page gives the same help.
TEST_F(HelpTest, GuideWithNoBrowserToShowItIsReportedWithItsPathAndTheManualPage)
{
    const std::filesystem::path guide = Guide();
    m_programs.Add("xdg-open", "exit 3");  // no program to open it with
    RunProgram([&](MainWindow& window) {
        window.Keys("F1");
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].title, "Reelwright");
        EXPECT_EQ(Boxes()[0].type, MB_OK | MB_ICONEXCLAMATION);
        const std::string& text = Boxes()[0].text;
        EXPECT_EQ(text.rfind("Help cannot be shown: no program to show web pages was found.\n\nThe user guide is\n" +
                                 guide.string() + "\n\nAt a terminal, man ",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find(" gives the same help."), std::string::npos) << text;
    });
}

TEST_F(HelpTest, GuideThatIsMissingIsReportedAsNotOpened)
{
    m_programs.Add("xdg-open", "exit 2");  // the file is not there
    RunProgram([&](MainWindow& window) {
        window.Keys("F1");
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].text.find("could not be opened."), std::string::npos) << Boxes()[0].text;
    });
}

}  // namespace
