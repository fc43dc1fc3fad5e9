// Files dropped on a window that accepts them: which drags it takes and how the source is told, and what
// WM_DROPFILES hands over through DragQueryFileA.
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/include/Framework.h"
#include "res/resource.h"
#include "tests/support/NamedCase.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"

namespace {

// The main dialog's template, accepting files; each drop's paths as DragQueryFileA gives them.
class DropDialog : public CDialog {
public:
    DropDialog() : CDialog(IDD_MAIN) {}
    // One entry per WM_DROPFILES, each holding that drop's paths in index order.
    std::vector<std::vector<std::string>> drops;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Called after the base OnInitDialog, once the window exists. The test further down shows
        // that without acceptance, drops are refused.
        DragAcceptFiles(TRUE);
        return TRUE;
    }

    afx_msg void OnDropFiles(HDROP hDropInfo)
    {
        std::vector<std::string> files;
        // The index 0xFFFFFFFF asks for the number of files, not for a path.
        const UINT count = DragQueryFileA(hDropInfo, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            // With no buffer the query returns the path's length without its zero. Passing size +
            // 1 lets the copy write that zero into the slot std::string keeps after its last
            // character.
            std::string path(DragQueryFileA(hDropInfo, i, nullptr, 0), '\0');
            // The return is the number of characters copied, so a whole copy must equal the length
            // asked for first.
            EXPECT_EQ(DragQueryFileA(hDropInfo, i, path.data(), UINT(path.size() + 1)), path.size());
            files.push_back(path);
        }
        EXPECT_EQ(DragQueryFileA(hDropInfo, count, nullptr, 0), 0u) << "a file past the last";
        drops.push_back(files);
        // Called after all queries, since it releases the handle they read.
        DragFinish(hDropInfo);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DropDialog, CDialog)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

POINT CentreOf(HWND dialog, int id)
{
    CRect rect;
    CWnd* control = CWnd::FromHandle(dialog)->GetDlgItem(id);
    control->GetWindowRect(&rect);
    CWnd::FromHandle(dialog)->ScreenToClient(&rect);
    // Returns the control's centre in dialog client coordinates.
    return {rect.left + rect.Width() / 2, rect.top + rect.Height() / 2};
}

// Each drag gives its URLs, its text and the actions it offers, in that order, as the cases below
// fill them in.
struct DragCase : NamedCase {
    UiTest::Drag drag;
    std::string told;  // what the source hears; "" refused
    std::vector<std::string> dropped;
};

class Drags : public testing::TestWithParam<DragCase> {};

TEST_P(Drags, LocalFilesAreReadNeverMovedAndAnythingElseIsRefused)
{
    DropDialog dialog;
    std::string told;
    RunModal(dialog, [&](HWND hWnd) {
        told = UiTest::DragAndDrop(hWnd, POINT{8, 8}, GetParam().drag);
        End(hWnd, IDOK);
    });
    EXPECT_EQ(told, GetParam().told);
    // A refused drag must cause no WM_DROPFILES at all, so the expectation is an empty outer list,
    // not one holding an empty drop.
    const auto expected = GetParam().dropped.empty() ? std::vector<std::vector<std::string>>{}
                                                     : std::vector<std::vector<std::string>>{GetParam().dropped};
    EXPECT_EQ(dialog.drops, expected);
}

const std::vector<std::string> kFilm{"file:///films/Hill%20Fight.mac"};
const UiTest::Drag kFilmDrag{kFilm, "", {"copy"}};

// Copy is chosen whenever it is offered, even when listed after move; link is chosen when copy is
// absent. Move alone is refused, file URLs arrive as decoded paths (%20 becomes a space), one
// non-file URL refuses the whole drag, and plain text is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, Drags,
    testing::Values(
        DragCase{{"CopyProposed"}, {kFilm, "", {"copy", "move", "link"}}, "copy", {"/films/Hill Fight.mac"}},
        DragCase{{"MoveProposedBecomesCopy"}, {kFilm, "", {"move", "copy", "link"}}, "copy", {"/films/Hill Fight.mac"}},
        DragCase{{"LinkProposed"}, {kFilm, "", {"link", "copy"}}, "link", {"/films/Hill Fight.mac"}},
        DragCase{{"MoveOrLinkBecomesLink"}, {kFilm, "", {"move", "link"}}, "link", {"/films/Hill Fight.mac"}},
        DragCase{{"OnlyMoveIsRefused"}, {kFilm, "", {"move"}}, "", {}},
        DragCase{{"SeveralFilesArriveTogether"},
                 {{"file:///films/a", "file:///films/b"}, "", {"copy"}},
                 "copy",
                 {"/films/a", "/films/b"}},
        DragCase{{"WebAddressIsRefused"}, {{"https://www.quorbel.com/film"}, "", {"copy"}}, "", {}},
        DragCase{{"LocalFileWithAWebAddressIsRefused"},
                 {{"file:///films/a", "https://www.quorbel.com/film"}, "", {"copy"}},
                 "",
                 {}},
        DragCase{{"TextIsRefused"}, {{}, "/films/Hill Fight.mac", {"copy", "move"}}, "", {}}),
    CaseName());

// A drop on the Input box goes to the dialog, and the box takes no text from it.
TEST(FileDrops, OnAnEditControlReachTheWindowAndLeaveTheText)
{
    DropDialog dialog;
    std::string told;
    QString text;
    RunModal(dialog, [&](HWND hWnd) {
        // Move is offered first here, yet the answer is still copy.
        told = UiTest::DragAndDrop(hWnd, CentreOf(hWnd, IDC_INPUT), {kFilm, "", {"move", "copy"}});
        text = qobject_cast<QLineEdit*>(UiTest::WidgetOf(dialog.GetDlgItem(IDC_INPUT)->m_hWnd))->text();
        End(hWnd, IDOK);
    });
    EXPECT_EQ(told, "copy");
    EXPECT_EQ(dialog.drops, (std::vector<std::vector<std::string>>{{"/films/Hill Fight.mac"}}));
    EXPECT_EQ(text, "");
}

TEST(FileDrops, RefusedWhileTheWindowIsDisabledOrNoLongerAccepting)
{
    DropDialog dialog;
    std::vector<std::string> told;
    RunModal(dialog, [&](HWND hWnd) {
        // First drop: refused while the window is disabled.
        dialog.EnableWindow(FALSE);
        told.push_back(UiTest::DragAndDrop(hWnd, POINT{8, 8}, kFilmDrag));
        dialog.EnableWindow(TRUE);
        // Second drop: refused after acceptance is withdrawn, which also clears WS_EX_ACCEPTFILES.
        // Accepting again sets the bit back, and only the third drop gets through.
        dialog.DragAcceptFiles(FALSE);
        told.push_back(UiTest::DragAndDrop(hWnd, POINT{8, 8}, kFilmDrag));
        EXPECT_EQ(dialog.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
        dialog.DragAcceptFiles(TRUE);
        EXPECT_NE(dialog.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
        told.push_back(UiTest::DragAndDrop(hWnd, POINT{8, 8}, kFilmDrag));
        End(hWnd, IDOK);
    });
    EXPECT_EQ(told, (std::vector<std::string>{"", "", "copy"}));
    EXPECT_EQ(dialog.drops.size(), 1u);
}

// A handler with small buffers: the path cut to fit, always ended by a zero.
class CuttingDialog : public DropDialog {
public:
    std::vector<std::string> cut;
    std::vector<UINT> copied;

protected:
    // This class has its own message map, so WM_DROPFILES reaches this handler rather than
    // DropDialog's; OnInitDialog is inherited, so files are still accepted.
    afx_msg void OnDropFiles(HDROP hDropInfo)
    {
        for (const UINT size : {0u, 1u, 4u, 100u}) {
            // The buffer holds at least one character, so data() is usable even when the size
            // passed is 0.
            std::string buffer(std::max(size, 1u), 'x');
            copied.push_back(DragQueryFileA(hDropInfo, 0, buffer.data(), size));
            // With size 0 no zero is promised, so a placeholder is stored instead of the buffer.
            // Otherwise c_str is read as a C string and stops at the zero the query wrote.
            cut.push_back(size ? buffer.c_str() : "(untouched)");
        }
        DragFinish(hDropInfo);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CuttingDialog, DropDialog)
ON_WM_DROPFILES()
END_MESSAGE_MAP()

TEST(FileDrops, QueryCutsThePathToTheBuffer)
{
    CuttingDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        UiTest::DragAndDrop(hWnd, POINT{8, 8}, {{"file:///films/a"}, "", {"copy"}});
        End(hWnd, IDOK);
    });
    // For "/films/a": size 0 copies nothing, size 1 fits only the zero, size 4 fits "/fi" plus the
    // zero, and size 100 fits all 8 characters.
    EXPECT_EQ(dialog.copied, (std::vector<UINT>{0, 0, 3, 8}));
    EXPECT_EQ(dialog.cut, (std::vector<std::string>{"(untouched)", "", "/fi", "/films/a"}));
}

}  // namespace
