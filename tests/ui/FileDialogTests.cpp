// The Open dialog: its answer, the file title, the current directory it leaves, and the real QFileDialog.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/framework/include/Framework.h"
#include "app/framework/testing/UiTestSeams.h"
#include "tests/support/Scratch.h"
#include "tests/ui/RealBoxes.h"

namespace fs = std::filesystem;

namespace {

// A description and its pattern in bar-separated form, ended by a double bar; the real dialog
// shows it as "Myth Files (*)".
constexpr const char* kFilter = "Myth Files|*.*||";
constexpr DWORD kOpenFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

// Each test gets a scratch folder holding a films subfolder and an empty record of shown boxes;
// the starting current directory is kept so tests can compare against it and TearDown restores it,
// since an accepted dialog moves it.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::create_directories(m_folder / "films");
        UiTest::ForgetShownBoxes();
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
    }
    fs::path Make(const std::string& name)
    {
        const fs::path path = m_folder / "films" / name;
        // Writes a few bytes so the file really exists on disk.
        std::ofstream(path) << "film";
        return path;
    }
    fs::path m_previous;
    ScratchFolder m_folder;
};

struct NameCase {
    const char* name;
    const char* title;
};

TEST_F(FileDialogTest, ChosenFileGivesItsPartsAndItsFolderBecomesCurrent)
{
    // The title is the name without its last extension: Game.film.mac gives Game.film, a name with
    // no dot stays whole, and .film, being all extension, gives an empty title; the last name
    // holds multi-byte UTF-8 characters.
    const NameCase cases[] = {
        {"Game.film.mac", "Game.film"},
        {"Game", "Game"},
        {".film", ""},
        {"Caf\xC3\xA9 r\xC3\xA9play.film", "Caf\xC3\xA9 r\xC3\xA9play"},
    };
    for (const NameCase& c : cases) {
        // Reset before each case, so the check at the end shows that this dialog moved the current
        // directory.
        fs::current_path(m_previous);
        const fs::path file = Make(c.name);
        UiTest::AnswerNextFileDialog(file.string());
        CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        EXPECT_EQ(dialog.GetPathName().str(), file.string());
        EXPECT_STREQ(dialog.GetFileTitle(), c.title) << c.name;
        EXPECT_EQ(fs::current_path(), m_folder / "films") << c.name;
    }
}

TEST_F(FileDialogTest, CancelAndNoChangeDirLeaveTheCurrentDirectory)
{
    UiTest::CancelNextFileDialog();
    CFileDialog cancelled(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(fs::current_path(), m_previous);

    UiTest::AnswerNextFileDialog(Make("Game").string());
    CFileDialog kept(TRUE, nullptr, nullptr, kOpenFlags | OFN_NOCHANGEDIR, kFilter);
    EXPECT_EQ(kept.DoModal(), IDOK);
    EXPECT_EQ(fs::current_path(), m_previous);

    // Both dialogs were recorded, and the first one kept the filter, flags and open mode passed to
    // its constructor.
    ASSERT_EQ(UiTest::FileDialogsShown().size(), 2u);
    EXPECT_EQ(UiTest::FileDialogsShown()[0].filter, kFilter);
    EXPECT_EQ(UiTest::FileDialogsShown()[0].flags, kOpenFlags);
    EXPECT_TRUE(UiTest::FileDialogsShown()[0].open);
}

TEST_F(FileDialogTest, RealDialogOffersMythFilesAndItsChoiceCounts)
{
    const fs::path file = Make("Replay");  // no extension: "*.*" must still match it
    // Ends the modal loop after 10 seconds, so a dialog the callback fails to close fails the test
    // instead of hanging it.
    UiTest::ModalWatchdog watchdog(10000);
    QStringList filters;
    bool qtWidgets = false;
    // Runs once the real QFileDialog shows; it records the filters and widget mode, then answers
    // as a user would.
    WhenBoxShown<QFileDialog>([&](QFileDialog* box) {
        filters = box->nameFilters();
        qtWidgets = box->testOption(QFileDialog::DontUseNativeDialog);
        // As a user does: the name typed in, then Open.
        box->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(watchdog.Fired());
    // The bar filter comes across in Qt's form, with *.* turned into *.
    EXPECT_EQ(filters, QStringList{"Myth Files (*)"});
    // DontUseNativeDialog is set, which is why fileNameEdit and the button box can be found above.
    EXPECT_TRUE(qtWidgets);
    EXPECT_STREQ(dialog.GetFileTitle(), "Replay");
    EXPECT_EQ(fs::current_path(), m_folder / "films");
}

TEST_F(FileDialogTest, RealDialogCancelled)
{
    UiTest::ModalWatchdog watchdog(10000);
    // reject() is the Cancel answer, so DoModal gives IDCANCEL and the current directory must stay
    // as SetUp found it.
    WhenBoxShown<QFileDialog>([](QFileDialog* box) { box->reject(); });
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(fs::current_path(), m_previous);
}

}  // namespace
