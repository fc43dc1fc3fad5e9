// The Open dialog: its answer, the file title, the current directory it leaves, and the real QFileDialog,
// whose file list shows sizes and dates whole.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/Scratch.h"
#include "tests/framework/ui/RealBoxes.h"
#include "tests/framework/ui/TitleBarButtons.h"

namespace fs = std::filesystem;

namespace {

// One description and pattern pair, ended by an empty pair. The real-dialog test below expects
// "*.*" to be offered as "*".
constexpr const char* kFilter = "Myth Files|*.*||";
constexpr DWORD kOpenFlags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;

class FileDialogTest : public ::testing::Test {
protected:
    // The current directory is saved because an accepted dialog moves it, and TearDown puts it
    // back so later tests do not start in the scratch folder.
    void SetUp() override
    {
        m_previous = fs::current_path();
        fs::create_directories(m_folder / "films");
        // Clearing the record makes FileDialogsShown count only this test's dialogs.
        UiTest::ForgetShownBoxes();
    }
    void TearDown() override { fs::current_path(m_previous); }
    // Each file is created for real because OFN_FILEMUSTEXIST asks that the chosen file exist.
    fs::path Make(const std::string& name)
    {
        const fs::path path = m_folder / "films" / name;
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
    // The title is the name without its last extension. "Game.film.mac" keeps "Game.film", a name
    // with no dot is kept whole, and ".film" leaves an empty title.
    const NameCase cases[] = {
        {"Game.film.mac", "Game.film"},
        {"Game", "Game"},
        {".film", ""},
        {"Caf\xC3\xA9 r\xC3\xA9play.film", "Caf\xC3\xA9 r\xC3\xA9play"},
    };
    for (const NameCase& c : cases) {
        // Reset for each case, since the previous accepted case moved the directory into films.
        // Without it, the check at the end of the loop would pass without the dialog doing
        // anything.
        fs::current_path(m_previous);
        const fs::path file = Make(c.name);
        // The seam answers the next file dialog with this path instead of showing one.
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
    // OFN_NOCHANGEDIR keeps the directory even though the answer is IDOK.
    CFileDialog kept(TRUE, nullptr, nullptr, kOpenFlags | OFN_NOCHANGEDIR, kFilter);
    EXPECT_EQ(kept.DoModal(), IDOK);
    EXPECT_EQ(fs::current_path(), m_previous);

    // Both dialogs are recorded. The first carries the filter and flags exactly as passed, and is
    // marked as an Open dialog because the constructor got TRUE.
    ASSERT_EQ(UiTest::FileDialogsShown().size(), 2u);
    EXPECT_EQ(UiTest::FileDialogsShown()[0].filter, kFilter);
    EXPECT_EQ(UiTest::FileDialogsShown()[0].flags, kOpenFlags);
    EXPECT_TRUE(UiTest::FileDialogsShown()[0].open);
}

TEST_F(FileDialogTest, RealDialogOffersMythFilesAndItsChoiceCounts)
{
    const fs::path file = Make("Replay");  // no extension: "*.*" must still match it
    UiTest::ModalWatchdog watchdog(10000);
    QStringList filters;
    bool qtWidgets = false;
    std::string titleBar;
    // The values are captured inside the callback while the box is showing, because it is gone
    // once DoModal returns.
    WhenBoxShown<QFileDialog>([&](QFileDialog* box) {
        filters = box->nameFilters();
        titleBar = TitleBarButtons(*box);
        // DontUseNativeDialog means the Qt widget dialog is used, and that is what lets findChild
        // reach the name field and the button box.
        qtWidgets = box->testOption(QFileDialog::DontUseNativeDialog);
        // As a user does: the name typed in, then Open.
        box->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(file.string()));
        box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    });
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(filters, QStringList{"Myth Files (*)"});
    EXPECT_TRUE(qtWidgets);
    EXPECT_EQ(titleBar, "close") << "as the Open dialog's on Windows";
    EXPECT_STREQ(dialog.GetFileTitle(), "Replay");
    // Choosing in the real dialog also moves the current directory to the file's folder.
    EXPECT_EQ(fs::current_path(), m_folder / "films");
}

TEST_F(FileDialogTest, RealDialogCancelled)
{
    UiTest::ModalWatchdog watchdog(10000);
    // reject is the dialog's Cancel, so DoModal must answer IDCANCEL and leave the directory
    // alone.
    WhenBoxShown<QFileDialog>([](QFileDialog* box) { box->reject(); });
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_EQ(fs::current_path(), m_previous);
}

TEST_F(FileDialogTest, RealDialogShowsTheSizeAndDateOfItsFilesWhole)
{
    const fs::path film = Make("Hill Fight.mac");
    fs::resize_file(film, 1536 * 1024);    // "1.50 MiB"
    // The dialog opens in the current directory, so its list shows exactly this one file.
    fs::current_path(m_folder / "films");  // where the dialog opens
    UiTest::ModalWatchdog watchdog(10000);
    bool readable = false;
    std::string seen;
    WhenBoxShown<QFileDialog>([&](QFileDialog* box) {
        auto* details = box->findChild<QTreeView*>("treeView");
        ASSERT_NE(details, nullptr);
        QHeaderView* columns = details->header();
        // A column is readable when it is at least as wide as both its widest cell and its header
        // text, and it ends inside the viewport, not cut off past the visible edge.
        const auto fits = [&](int column) {
            // The call goes through the base class, where sizeHintForColumn is public; virtual
            // dispatch still runs the tree view's own version.
            const int contents = static_cast<const QAbstractItemView*>(details)->sizeHintForColumn(column);
            const int needed = std::max(contents, columns->sectionSizeHint(column));
            const int end = columns->sectionViewportPosition(column) + columns->sectionSize(column);
            // The measurements are kept so a failure shows each column's width, need and end.
            seen += " column " + std::to_string(column) + ": " + std::to_string(columns->sectionSize(column)) + " of " +
                    std::to_string(needed) + " wide, ends at " + std::to_string(end) + " of " +
                    std::to_string(details->viewport()->width()) + ";";
            return columns->sectionSize(column) >= needed && end <= details->viewport()->width();
        };
        // Polled for up to 3000 because the file list fills in and its columns resize after the
        // box appears. A single row means the file has been listed.
        readable = UiTest::WaitUntil(
            [&] {
                // Cleared on each try, so the message reports only the last attempt.
                seen.clear();
                const bool listed = details->model()->rowCount(details->rootIndex()) == 1;
                return listed && fits(1) && fits(3);  // Size, Date Modified
            },
            3000);
        // The box is rejected whatever the wait found, so DoModal returns and the result is judged
        // through readable.
        box->reject();
    });
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, kFilter);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(watchdog.Fired());
    EXPECT_TRUE(readable) << seen;
}

}  // namespace
