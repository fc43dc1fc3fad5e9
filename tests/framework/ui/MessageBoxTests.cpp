// Message boxes: what they show (through the seam and for real), and the framework's box for an
// exception that leaves a handler.
#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <stdexcept>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "tests/framework/ui/RealBoxes.h"
#include "tests/framework/ui/TitleBarButtons.h"
#include "res/resource.h"

namespace {

// Before each test, recorded boxes are cleared and boxes are answered without waiting for a user.
// TearDown switches answering off again so later tests, such as RealMessageBox, show real boxes.
class AnsweredBoxes : public ::testing::Test {
protected:
    void SetUp() override
    {
        UiTest::ForgetShownBoxes();
        UiTest::AnswerMessageBoxes(true);
    }
    void TearDown() override { UiTest::AnswerMessageBoxes(false); }
};

TEST_F(AnsweredBoxes, BoxesRecordOwnerTitleTextAndFlags)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        EXPECT_EQ(dialog.MessageBox("Conversion complete.", "Reelwright", MB_OK | MB_ICONEXCLAMATION), IDOK);
        EXPECT_EQ(dialog.MessageBox("No caption"), IDOK);
        EXPECT_EQ(AfxMessageBox("From the framework", MB_OK | MB_ICONSTOP), IDOK);
        // The beep is recorded apart from the boxes, so the three-box count below leaves it out.
        MessageBeep(MB_ICONEXCLAMATION);
        End(hWnd, IDOK);
    });
    const auto& shown = UiTest::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.owner, shown[0].owner) << "each is owned by the dialog";
        EXPECT_EQ(box.title, "Reelwright") << "the application's name when no caption is given";
    }
    // Every owner equals the first one, and the first is not null, so each box has an owner.
    EXPECT_NE(shown[0].owner, nullptr);
    EXPECT_EQ(shown[0].text, "Conversion complete.");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(shown[2].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(UiTest::BeepsSounded(), std::vector<UINT>{MB_ICONEXCLAMATION});
}

class ThrowingDialog : public CDialog {
public:
    ThrowingDialog() : CDialog(IDD_MAIN) {}
    bool reachedTheRest = false;
    int throwWhat = 0;

protected:
    // Throws a CFileException when throwWhat is 0 and a std::runtime_error otherwise; it never
    // returns, so OnOpen never gets to set reachedTheRest.
    void Fail() const
    {
        if (throwWhat == 0)
            throw CFileException(CFileException::fileNotFound, -1, "/films/Game.film");
        throw std::runtime_error("out of luck");
    }
    afx_msg void OnOpen()
    {
        Fail();
        reachedTheRest = true;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingDialog, CDialog)
ON_BN_CLICKED(IDC_OPEN, OnOpen)
END_MESSAGE_MAP()

TEST_F(AnsweredBoxes, FileErrorLeavingAHandlerShowsTheFileErrorBoxAndTheDialogStays)
{
    ThrowingDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        // The exception leaves OnOpen, and the framework shows the file error box while the dialog
        // keeps running.
        UiTest::ClickControl(hWnd, IDC_OPEN);
        EXPECT_TRUE(IsWindow(hWnd) && dialog.IsWindowVisible()) << "the dialog stays";
        dialog.throwWhat = 1;
        // The second click throws std::runtime_error, which gives a box containing its message.
        UiTest::ClickControl(hWnd, IDC_OPEN);
        End(hWnd, IDOK);
    });
    EXPECT_FALSE(dialog.reachedTheRest);
    const auto& shown = UiTest::MessageBoxesShown();
    ASSERT_EQ(shown.size(), 2u);
    const CFileException expected(CFileException::fileNotFound, -1, "/films/Game.film");
    // The text must equal what FileErrorMessage builds for an equal exception.
    EXPECT_EQ(shown[0].text, FileErrorMessage(expected).str());
    EXPECT_EQ(shown[0].title, "Reelwright");
    EXPECT_EQ(shown[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_NE(shown[1].text.find("out of luck"), std::string::npos);
    EXPECT_EQ(shown[1].type, MB_OK | MB_ICONSTOP);
}

struct RealBoxCase {
    UINT type;
    QMessageBox::Icon icon;
};

TEST(RealMessageBox, ShowsTitleTextIconAndOneOkButtonAndOnlyTheCloseButtonInItsTitleBar)
{
    // Each icon flag and the Qt icon the real box is expected to show.
    const RealBoxCase cases[] = {
        {MB_OK | MB_ICONSTOP, QMessageBox::Critical},
        {MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Information},
    };
    for (const RealBoxCase& c : cases) {
        UiTest::ModalWatchdog watchdog(10000);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        std::string titleBar;
        // Reads the box's state while it is open, then clicks Ok, which ends MessageBoxA with
        // IDOK.
        WhenBoxShown<QMessageBox>([&](QMessageBox* box) {
            titleBar = TitleBarButtons(*box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->buttons().size();
            box->button(QMessageBox::Ok)->click();
        });
        // The text has markup and a Windows-1252 byte; the box shows it converted to UTF-8 with
        // the tags as plain characters.
        EXPECT_EQ(MessageBoxA(nullptr, "<b>Game\xE9</b> was not found.", "Reelwright", c.type), IDOK);
        // Fired() is checked once the box has closed and must be false.
        EXPECT_FALSE(watchdog.Fired());
        EXPECT_EQ(title, "Reelwright");
        EXPECT_EQ(text, QString::fromUtf8("<b>Game\xC3\xA9</b> was not found.")) << "plain text through the text rule";
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(titleBar, "close") << "as a message box's on Windows";
    }
}

}  // namespace
