// The dialog manager's keys, the close box, the system menu (also from Shift+F10 and the Menu key) and
// where the focus starts.
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "tests/support/PopupMenus.h"
#include "res/resource.h"

namespace {

constexpr UINT kAboutCommand = 0x10;

class KeysDialog : public CDialog {
public:
    KeysDialog() : CDialog(IDD_MAIN) {}
    std::vector<std::string> events;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CMenu* menu = GetSystemMenu(FALSE);
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, kAboutCommand, "&About...");
        return TRUE;
    }
    void OnCancel() override
    {
        events.push_back("cancel");
        CDialog::OnCancel();
    }
    afx_msg void OnOpen() { events.push_back("open"); }
    afx_msg void OnConvert() { events.push_back("convert"); }
    afx_msg void OnWarning() { events.push_back("warning"); }
    afx_msg void OnHelp() { events.push_back("help"); }
    afx_msg void OnClose()
    {
        events.push_back("close");
        CDialog::OnClose();
    }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam)
    {
        events.push_back("command " + std::to_string(nID));
        CDialog::OnSysCommand(nID, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeysDialog, CDialog)
ON_WM_SYSCOMMAND()
ON_BN_CLICKED(IDC_OPEN, OnOpen)
ON_WM_CLOSE()
ON_BN_CLICKED(IDC_CONVERT, OnConvert)
ON_BN_CLICKED(IDC_CHAR_WARNING, OnWarning)
ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

struct UserAction {
    const char* name;
    std::function<void(KeysDialog&, HWND)> act;
    std::vector<std::string> events;
    INT_PTR result;  // IDOK: the dialog was still running and the test ended it
};

TEST(DialogManager, KeysCloseBoxAndSystemMenuReachTheirHandlers)
{
    const auto keys = [](const char* sequence) {
        return [sequence](KeysDialog&, HWND hWnd) { UiTest::PressKeys(hWnd, sequence); };
    };
    const UserAction actions[] = {
        {"Enter in the Output box presses the default button",
         [](KeysDialog& dialog, HWND hWnd) {
             dialog.GetDlgItem(IDC_OUTPUT)->SetFocus();
             UiTest::PressKeys(hWnd, "Return");
         },
         {"open"},
         IDOK},
        {"Alt+O", keys("Alt+O"), {"open"}, IDOK},
        {"Alt+C", keys("Alt+C"), {"convert"}, IDOK},
        {"Alt+H", keys("Alt+H"), {"warning"}, IDOK},
        {"Escape is Cancel without WM_CLOSE", keys("Escape"), {"cancel"}, IDCANCEL},
        {"Alt+F4", keys("Alt+F4"), {"close", "cancel"}, IDCANCEL},
        {"close box", [](KeysDialog&, HWND hWnd) { UiTest::PressCloseBox(hWnd); }, {"close", "cancel"}, IDCANCEL},
        {"Close in the system menu",
         [](KeysDialog&, HWND hWnd) { EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(hWnd, SC_CLOSE)); },
         {"command 61536", "close", "cancel"},
         IDCANCEL},
        {"an appended system menu entry",
         [](KeysDialog&, HWND hWnd) { EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(hWnd, kAboutCommand)); },
         {"command 16"},
         IDOK},
    };
    for (const UserAction& action : actions) {
        KeysDialog dialog;
        const INT_PTR result = RunModal(dialog, [&](HWND hWnd) {
            action.act(dialog, hWnd);
            // A mnemonic presses its button for a moment before the click counts.
            UiTest::WaitUntil([&] { return !dialog.events.empty(); }, 1000);
            if (IsWindow(hWnd) && dialog.IsWindowVisible())
                End(hWnd, IDOK);
        });
        EXPECT_EQ(dialog.events, action.events) << action.name;
        EXPECT_EQ(result, action.result) << action.name;
    }
}

TEST(DialogManager, SystemMenuHoldsMinimizeAndCloseThenWhatTheProgramAppends)
{
    KeysDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        CMenu* menu = dialog.GetSystemMenu(FALSE);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->GetMenuItemCount(), 4u);
        EXPECT_EQ(menu->GetMenuItemID(0), SC_MINIMIZE);
        EXPECT_EQ(menu->GetMenuItemID(1), SC_CLOSE);
        EXPECT_EQ(menu->GetMenuItemID(2), 0u);  // the separator
        CString text;
        menu->GetMenuString(kAboutCommand, text, MF_BYCOMMAND);
        EXPECT_STREQ(text, "&About...");

        EXPECT_TRUE(UiTest::ChooseSystemMenuEntry(hWnd, SC_MINIMIZE));
        EXPECT_TRUE(dialog.IsIconic());
        End(hWnd, IDOK);
    });
}

// How the platform reports the Menu key: a keyboard context-menu request to the window, which Qt hands to
// the focused control.
void PressMenuKey(HWND hWnd)
{
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(UiTest::WidgetOf(hWnd)->windowHandle(), &request);
}

struct MenuWay {
    const char* name;
    int focus;  // the control with the focus
    std::function<void(HWND)> open;
};

// What opening a menu one way showed (choosing "&About..." where it is offered), and the commands the
// dialog then got.
struct MenuSeen {
    QStringList entries;
    QStringList read;  // the entries' names as assistive tools read them
    std::vector<std::string> events;
};

MenuSeen OpenMenu(const MenuWay& way, const std::function<bool(const MenuSeen&)>& done)
{
    KeysDialog dialog;
    MenuSeen seen;
    RunModal(dialog, [&](HWND hWnd) {
        dialog.GetDlgItem(way.focus)->SetFocus();
        ChooseFromPopup("&About...", seen.entries, &seen.read);
        way.open(hWnd);
        UiTest::WaitUntil(
            [&] {
                seen.events = dialog.events;
                return done(seen);
            },
            3000);
        End(hWnd, IDOK);
    });
    seen.events = dialog.events;
    return seen;
}

TEST(DialogManager, SystemMenuOpensOnAltSpaceARightClickOnTheBackgroundAndTheMenuKeysOnAButton)
{
    const QStringList entries = {"Mi&nimize", "&Close\tAlt+F4", "", "&About..."};
    const auto keys = [](const char* sequence) { return [sequence](HWND hWnd) { UiTest::PressKeys(hWnd, sequence); }; };
    const MenuWay ways[] = {
        {"Alt+Space", IDC_INPUT, keys("Alt+Space")},
        {"right click on the background", IDC_INPUT,
         [](HWND hWnd) {
             // What Qt makes of a right-click on the dialog's background.
             QWidget* background = UiTest::WidgetOf(hWnd);
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3), background->mapToGlobal(QPoint(3, 3)));
             QApplication::sendEvent(background, &click);
         }},
        {"Shift+F10 on Open", IDC_OPEN, keys("Shift+F10")},
        {"Menu key on Open", IDC_OPEN, PressMenuKey},
        {"Shift+F10 on Character Warning", IDC_CHAR_WARNING, keys("Shift+F10")},
        {"Menu key on Character Warning", IDC_CHAR_WARNING, PressMenuKey},
    };
    // The key after the tab is shown, but is no part of the name a screen reader reads.
    const QStringList read = {"Minimize", "Close", "", "About..."};
    for (const MenuWay& way : ways) {
        const MenuSeen seen = OpenMenu(way, [](const MenuSeen& now) { return !now.events.empty(); });
        EXPECT_EQ(seen.entries, entries) << way.name;
        EXPECT_EQ(seen.read, read) << way.name;
        EXPECT_EQ(seen.events, std::vector<std::string>{"command 16"}) << way.name;
    }
}

// As on Windows: F1 in the open window menu closes it and asks for help once, after the menu has gone.
TEST(DialogManager, F1InTheWindowMenuClosesItAndAsksForHelpOnce)
{
    KeysDialog dialog;
    bool menuGone = false;
    RunModal(dialog, [&](HWND hWnd) {
        dialog.GetDlgItem(IDC_OPEN)->SetFocus();
        PressInNextPopup(Qt::Key_F1);
        // A menu that F1 left open would hold its own loop inside the key press below: Escape ends it.
        QTimer::singleShot(2000, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
        });
        UiTest::PressKeys(hWnd, "Shift+F10");
        menuGone = QApplication::activePopupWidget() == nullptr;
        UiTest::WaitUntil([&] { return !dialog.events.empty(); }, 1000);
        QTest::qWait(200);  // time for a second answer, if there were one
        End(hWnd, IDOK);
    });
    EXPECT_EQ(dialog.events, std::vector<std::string>{"help"});
    EXPECT_TRUE(menuGone);
}

TEST(DialogManager, TheMenuKeysInAnEditBoxOpenItsOwnMenu)
{
    const MenuWay ways[] = {
        {"Shift+F10", IDC_INPUT, [](HWND hWnd) { UiTest::PressKeys(hWnd, "Shift+F10"); }},
        {"Menu key", IDC_INPUT, PressMenuKey},
    };
    for (const MenuWay& way : ways) {
        const MenuSeen seen = OpenMenu(way, [](const MenuSeen& now) { return !now.entries.isEmpty(); });
        EXPECT_EQ(seen.entries.filter("Select All").size(), 1)
            << way.name << ": " << seen.entries.join(" | ").toStdString();
        EXPECT_FALSE(seen.entries.contains("&About...")) << way.name;
        EXPECT_TRUE(seen.events.empty()) << way.name;
    }
}

TEST(DialogManager, FocusStartsOnTheFirstTabStop)
{
    KeysDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_INPUT);
        UiTest::PressKeys(hWnd, "Tab");
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDC_OUTPUT) << "tab order is template order";
        End(hWnd, IDOK);
    });
}

struct MnemonicCase {
    const char* keys;
    int focused;
};

// A label's mnemonic focuses the control after it in the template (a list, an edit box); a mnemonic in a
// text the program shows later is no key.
TEST(DialogManager, ALabelsMnemonicFocusesTheControlAfterIt)
{
    const MnemonicCase cases[] = {
        {"Alt+F", IDC_FILM_LIST},
        {"Alt+I", IDC_FILTER},
        {"Alt+T", IDC_NAME_TEMPLATE},
        {"Alt+Z", IDC_EXPORT_LIST},
    };
    CDialog dialog(IDD_BROWSER);
    RunModal(dialog, [&](HWND hWnd) {
        dialog.GetDlgItem(IDC_OUTPUTS_LABEL)->SetWindowText("&Zones:");
        for (const MnemonicCase& c : cases) {
            dialog.GetDlgItem(IDC_EXPORT_LIST)->SetFocus();
            UiTest::PressKeys(hWnd, c.keys);
            ASSERT_NE(CWnd::GetFocus(), nullptr) << c.keys;
            EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), c.focused) << c.keys;
        }
        End(hWnd, IDOK);
    });
}

}  // namespace

namespace {

// A modeless dialog of a template with a sizing border, noting each WM_SIZE.
class SizingDialog : public CDialog {
public:
    SizingDialog() : CDialog(IDD_BROWSER) {}
    std::vector<std::pair<int, int>> sizes;
    bool initialised = false;

protected:
    BOOL OnInitDialog() override
    {
        initialised = true;
        return CDialog::OnInitDialog();
    }
    afx_msg void OnSize(UINT, int cx, int cy) { sizes.emplace_back(cx, cy); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SizingDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

}  // namespace

TEST(DialogManager, AModelessDialogIsMadeHiddenShownOnAskingAndGrowsWithASizingBorderNeverBelowItsTemplate)
{
    SizingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_BROWSER));
    EXPECT_TRUE(dialog.initialised);
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(dialog.ShowWindow(SW_SHOW));
    EXPECT_TRUE(dialog.IsWindowVisible());

    QWidget* widget = UiTest::WidgetOf(dialog.m_hWnd);
    CRect client;
    dialog.GetClientRect(&client);
    const QSize templateSize(client.Width(), client.Height());
    const auto grown = std::make_pair(templateSize.width() + 100, templateSize.height() + 50);
    widget->resize(templateSize + QSize(100, 50));
    EXPECT_TRUE(UiTest::WaitUntil([&] { return !dialog.sizes.empty() && dialog.sizes.back() == grown; }));
    widget->resize(templateSize - QSize(100, 50));
    UiTest::WaitUntil([&] { return false; }, 50);
    EXPECT_EQ(widget->size(), templateSize);

    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}
