// Start-up: the application's identity, the main dialog as it first appears, and the About entry of its
// system menu.
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "app/MainDialog.h"
#include "app/ProgramObjects.h"
#include "tests/app/ProgramUnderTest.h"
#include "res/resource.h"

namespace {

using StartupTest = ProgramTest;

TEST_F(StartupTest, ShowsTheMainDialogInItsStartState)
{
    RunProgram([](MainWindow& window) {
        CWinApp* app = AfxGetApp();
        EXPECT_EQ(app->m_pszAppName, "Reelwright");
        EXPECT_EQ(app->m_pszRegistryKey, "Quorbel Software");
        EXPECT_EQ(app->m_pszProfileName, "Reelwright");
        EXPECT_EQ(AfxGetMainWnd(), &window.Dialog());
        // The desktop matches the window to the installed entry com.quorbel.Reelwright.desktop.
        EXPECT_EQ(QGuiApplication::desktopFileName(), "com.quorbel.Reelwright");

        CWnd& dialog = window.Dialog();
        CString title;
        dialog.GetWindowText(title);
        EXPECT_EQ(title, "Reelwright");
        const HICON icon = app->LoadIcon(IDR_MAINFRAME);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(dialog.GetIcon(TRUE), icon);
        EXPECT_EQ(dialog.GetIcon(FALSE), icon);

        EXPECT_EQ(window.Labels(), std::vector<std::string>(9, ""));
        EXPECT_EQ(window.Text(IDC_INPUT), "");
        EXPECT_EQ(window.Text(IDC_OUTPUT), "");
        EXPECT_FALSE(window.Enabled(IDC_OUTPUT));
        EXPECT_FALSE(window.Enabled(IDC_CONVERT));
        EXPECT_TRUE(window.Enabled(IDC_OPEN));
        EXPECT_EQ(g_envelope, film::FilmEnvelope::Bare);
        // The focus the dialog keeps for when it is active: the first tab stop.
        EXPECT_EQ(UiTest::WidgetOf(window.Handle())->focusWidget(), UiTest::WidgetOf(*dialog.GetDlgItem(IDC_INPUT)));

        CRect frame;
        dialog.GetWindowRect(&frame);
        EXPECT_LE(std::abs(frame.CenterPoint().x - GetSystemMetrics(SM_CXSCREEN) / 2), 1);
        EXPECT_LE(std::abs(frame.CenterPoint().y - GetSystemMetrics(SM_CYSCREEN) / 2), 1);
    });
    // The dialog is gone once the start-up returns; nothing may still point at it.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(StartupTest, SystemMenuEndsWithTheBrowserAndAboutEntries)
{
    RunProgram([](MainWindow& window) {
        CMenu* menu = window.Dialog().GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        const int count = int(menu->GetMenuItemCount());
        ASSERT_GE(count, 3);
        EXPECT_EQ(menu->GetMenuItemID(count - 3), 0u);  // the separator
        EXPECT_EQ(menu->GetMenuItemID(count - 2), UINT(IDM_FILMBROWSER));
        EXPECT_EQ(menu->GetMenuItemID(count - 1), UINT(IDM_ABOUTBOX));
        CString text;
        menu->GetMenuString(IDM_ABOUTBOX, text, MF_BYCOMMAND);
        EXPECT_EQ(text, "&About Reelwright...");
        menu->GetMenuString(IDM_FILMBROWSER, text, MF_BYCOMMAND);
        EXPECT_EQ(text, "&Film Browser...");
        EXPECT_EQ(IDM_FILMBROWSER & 0xF, 0);  // the system keeps the low four bits
    });
}

// Every command id from 0x10 to 0x1F is the About entry: the system keeps the low four bits.
struct AboutCommand {
    const char* name;
    bool fromMenu;
    UINT id;
};

class AboutCommandTest : public ProgramTest, public testing::WithParamInterface<AboutCommand> {};

TEST_P(AboutCommandTest, ShowsTheAboutBoxAndReturnsToTheDialog)
{
    RunProgram([](MainWindow& window) {
        std::string aboutTitle;
        UiTest::AtNextModal([&](HWND about) {
            CString title;
            CWnd::FromHandle(about)->GetWindowText(title);
            aboutTitle = title.str();
            UiTest::PressKeys(about, "Escape");
        });
        if (GetParam().fromMenu)
            EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(window.Handle(), GetParam().id));
        else
            window.Dialog().SendMessage(WM_SYSCOMMAND, GetParam().id, 0);
        EXPECT_EQ(aboutTitle, "About Reelwright");
        EXPECT_TRUE(window.Dialog().IsWindowVisible());
    });
}

INSTANTIATE_TEST_SUITE_P(Commands, AboutCommandTest,
                         testing::Values(AboutCommand{"MenuEntry", true, 0x10}, AboutCommand{"HighestId", false, 0x1F}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
