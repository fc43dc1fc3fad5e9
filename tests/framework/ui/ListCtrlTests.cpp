// The list view of a dialog template in report view: columns, rows and their item data through CListCtrl,
// selection, sorting by the program's comparison, and what the user does told to the parent as WM_NOTIFY.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <QColor>
#include <QTableView>
#include <gtest/gtest.h>

#include <vector>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"
#include "tests/support/ModalRun.h"

namespace {

// Dialog on the IDD_BROWSER template. m_list is bound to IDC_FILM_LIST, and each notification
// handler appends to a public vector in the order it arrives, so tests can compare the whole
// sequence.
class ListDialog : public CDialog {
public:
    ListDialog() : CDialog(IDD_BROWSER) {}
    CListCtrl m_list;
    std::vector<int> columnsClicked;
    std::vector<int> rowsDoubleClicked;
    std::vector<std::pair<int, bool>> selectionChanges;  // row, now selected
    // -1 means no row is dimmed; Fill's item data is 100 to 102, so it never matches.
    LPARAM greyData = -1;                                // the item data of a row drawn grey, as the program dims rows

protected:
    // At prepaint, per-item notifications are asked for only while a row is to be dimmed. At item
    // prepaint, the row's item data is compared with greyData, and a match gets grey text with
    // CDRF_NEWFONT so the changed colour is used. Every other stage answers the default.
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
        *pResult = CDRF_DODEFAULT;
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT && greyData >= 0)
            *pResult = CDRF_NOTIFYITEMDRAW;
        else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw->nmcd.lItemlParam == greyData) {
            draw->clrText = RGB(128, 128, 128);
            *pResult = CDRF_NEWFONT;
        }
    }

protected:
    // DDX_Control attaches the template's list to m_list during dialog start-up, before the
    // RunModal callback uses it.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FILM_LIST, m_list); }
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT*)
    {
        // For a header click, iSubItem holds the clicked column's index.
        columnsClicked.push_back(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    }
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT*)
    {
        rowsDoubleClicked.push_back(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem);
    }
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT*)
    {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
        // Only state changes are recorded; the LVIS_SELECTED bit of the new state gives true or
        // false.
        if (change->uChanged & LVIF_STATE)
            selectionChanges.emplace_back(change->iItem, (change->uNewState & LVIS_SELECTED) != 0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListDialog, CDialog)
ON_NOTIFY(NM_CUSTOMDRAW, IDC_FILM_LIST, OnCustomDraw)
ON_NOTIFY(LVN_COLUMNCLICK, IDC_FILM_LIST, OnColumnClick)
ON_NOTIFY(NM_DBLCLK, IDC_FILM_LIST, OnDoubleClick)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_FILM_LIST, OnItemChanged)
END_MESSAGE_MAP()

QTableView* ViewOf(CWnd& list)
{
    // qobject_cast gives null when the control's widget is not a QTableView, which tests assert
    // against.
    return qobject_cast<QTableView*>(UiTest::WidgetOf(list.m_hWnd));
}

// Three rows: File, Players (right-aligned) and their item data.
void Fill(CListCtrl& list)
{
    list.InsertColumn(0, "File");
    // A right-aligned column 60 pixels wide, as the first test reads back from the header.
    list.InsertColumn(1, "Players", LVCFMT_RIGHT, 60);
    const char* files[] = {"b.mac", "Caf\xE9.mac", "a.mac"};  // Windows-1252 é
    const char* players[] = {"10", "2", "4"};
    // Each row goes in at index i, which equals the current count, so rows are appended. Item data
    // 100 + i is what ByPlayers indexes by.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.InsertItem(i, files[i]), i);
        list.SetItemText(i, 1, players[i]);
        list.SetItemData(i, DWORD_PTR(100 + i));
    }
}

// Subtracts 100 from each row's item data to index the player counts Fill gave, and returns a
// negative result when a has fewer players. For example, a = 101 (2) and b = 102 (4) gives -2, so
// row 101 sorts first. It only works with item data 100 to 102.
int ByPlayers(LPARAM a, LPARAM b, LPARAM)
{
    const int players[] = {10, 2, 4};
    return players[a - 100] - players[b - 100];
}

}  // namespace

TEST(ListCtrl, HoldsColumnsRowsAndItemDataAndShowsThemAsATable)
{
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        QTableView* view = ViewOf(dialog.m_list);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(dialog.m_list.GetItemCount(), 3);
        // The stored Windows-1252 byte is read back converted to UTF-8.
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 0), "Caf\xC3\xA9.mac") << "read back as UTF-8";
        EXPECT_STREQ(dialog.m_list.GetItemText(0, 1), "10");
        EXPECT_EQ(dialog.m_list.GetItemData(2), DWORD_PTR(102));
        EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(), "Players");
        EXPECT_EQ(view->model()->index(1, 0).data().toString(), QString::fromUtf8("Café.mac"));
        // Only the right-alignment bit is tested, since other alignment bits may be set as well.
        EXPECT_EQ(view->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
        EXPECT_EQ(view->horizontalHeader()->sectionSize(1), 60);

        EXPECT_TRUE(dialog.m_list.DeleteItem(0));
        EXPECT_EQ(dialog.m_list.GetItemCount(), 2);
        EXPECT_TRUE(dialog.m_list.DeleteAllItems());
        EXPECT_EQ(dialog.m_list.GetItemCount(), 0);
        End(hWnd, IDOK);
    });
}

TEST(ListCtrl, TakesAWholeRowInOneStepAndKeepsEachTextInItsColumn)
{
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        const QAbstractItemModel& model = *ViewOf(dialog.m_list)->model();
        // The spies count the model's signals from here on, so the rows Fill made are not counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        // Between the first and second rows; a text for a column the list does not have is dropped.
        EXPECT_EQ(dialog.m_list.InsertRow(1, {"d.mac", "", "extra"}, 7), 1);
        EXPECT_EQ(inserted.count(), 1);
        EXPECT_EQ(changed.count(), 0) << "the view is told of the row, not of each text";
        EXPECT_EQ(dialog.m_list.GetItemCount(), 4);
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 0), "d.mac");
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 1), "");
        EXPECT_EQ(dialog.m_list.GetItemData(1), DWORD_PTR(7));
        EXPECT_STREQ(dialog.m_list.GetItemText(2, 0), "Caf\xC3\xA9.mac") << "the row it went before moved down";

        // Texts set one at a time, a column inserted between others and a text set past the row's last one.
        EXPECT_EQ(dialog.m_list.InsertRow(4, {"\xE9t\xE9.mac", "8"}, 8), 4);
        // Inserting a column at 1 moves every row's later cells one column right, so the player
        // counts are now in column 2.
        dialog.m_list.InsertColumn(1, "Map", LVCFMT_LEFT, 50);
        EXPECT_STREQ(dialog.m_list.GetItemText(4, 0), "\xC3\xA9t\xC3\xA9.mac");
        EXPECT_STREQ(dialog.m_list.GetItemText(4, 1), "") << "the new column is empty";
        EXPECT_STREQ(dialog.m_list.GetItemText(4, 2), "8") << "the players moved one column right";
        EXPECT_STREQ(dialog.m_list.GetItemText(0, 2), "10");
        EXPECT_TRUE(dialog.m_list.SetItemText(4, 1, "Hill"));
        // Row 1 got an empty second text from InsertRow. Setting column 2 here fills the player
        // column that moved right.
        EXPECT_TRUE(dialog.m_list.SetItemText(1, 2, "3"));
        EXPECT_STREQ(dialog.m_list.GetItemText(4, 1), "Hill");
        EXPECT_STREQ(dialog.m_list.GetItemText(4, 2), "8");
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 2), "3");
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 3), "") << "no fourth column: the dropped text stays dropped";
        EXPECT_EQ(model.index(4, 0).data().toString(), QString::fromUtf8("été.mac"));
        EXPECT_EQ(model.index(4, 1).data().toString(), "Hill");
        End(hWnd, IDOK);
    });
}

TEST(ListCtrl, SortsByTheProgramsComparisonAndTheSelectionStaysWithItsRows)
{
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        // The mask and state are both LVIS_SELECTED, which sets only the selected bit.
        dialog.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);  // "b.mac", 10 players
        dialog.m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // "a.mac", 4 players
        EXPECT_EQ(dialog.m_list.GetSelectedCount(), 2u);
        // Each selection gives one LVN_ITEMCHANGED with the row's index before sorting.
        EXPECT_EQ(dialog.selectionChanges, (std::vector<std::pair<int, bool>>{{0, true}, {2, true}}));

        // By players the order becomes 2 (Café.mac), 4 (a.mac), 10 (b.mac). The selected a.mac and
        // b.mac therefore move to rows 1 and 2.
        dialog.m_list.SortItems(ByPlayers, 0);

        EXPECT_STREQ(dialog.m_list.GetItemText(0, 1), "2");
        EXPECT_STREQ(dialog.m_list.GetItemText(1, 1), "4");
        EXPECT_STREQ(dialog.m_list.GetItemText(2, 1), "10");
        // Searching from -1 starts at the first row; it gives 1, then 2, then -1 when no selected
        // row follows.
        EXPECT_EQ(dialog.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
        EXPECT_EQ(dialog.m_list.GetNextItem(1, LVNI_SELECTED), 2);
        EXPECT_EQ(dialog.m_list.GetNextItem(2, LVNI_SELECTED), -1);
        EXPECT_EQ(dialog.m_list.GetItemState(0, LVIS_SELECTED), 0u);

        // Item -1 applies the change to every row, and a state of 0 under the LVIS_SELECTED mask
        // clears each selection.
        dialog.m_list.SetItemState(-1, 0, LVIS_SELECTED);
        EXPECT_EQ(dialog.m_list.GetSelectedCount(), 0u);
        End(hWnd, IDOK);
    });
}

TEST(ListCtrl, TellsTheParentOfHeaderClicksDoubleClicksAndSelectsAllWithCtrlA)
{
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        QTableView* view = ViewOf(dialog.m_list);
        QHeaderView* header = view->horizontalHeader();
        // Clicks can only be aimed once the header has been laid out, so WaitUntil waits for it;
        // on failure, the streamed values show the header's state.
        ASSERT_TRUE(UiTest::WaitUntil([&] { return header->isVisible() && header->height() > 0; }))
            << header->isVisible() << " " << header->height();
        // The x centre of column 1 in the header viewport's coordinates.
        const int middleOfPlayers = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(middleOfPlayers, header->height() / 2));
        EXPECT_EQ(dialog.columnsClicked, std::vector<int>{1});

        const QRect second = view->visualRect(view->model()->index(1, 0));
        // As the windowing system delivers a double-click: a click, then the second press as a double-click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second.center());
        // The pair must produce one NM_DBLCLK for row 1, not two.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second.center());
        EXPECT_EQ(dialog.rowsDoubleClicked, std::vector<int>{1});

        // The list is given focus so that Ctrl+A reaches it; it selects all 3 rows.
        view->setFocus();
        UiTest::PressKeys(hWnd, "Ctrl+A");
        EXPECT_EQ(dialog.m_list.GetSelectedCount(), 3u);
        End(hWnd, IDOK);
    });
}

struct MoveCase {
    const char* keys;
    int row;  // the focused row after the keys, from the second row
};

// Keys move through rows as in the system's list: Home and End to the first and last row, Left and Right
// scroll without leaving the row, typing finds a row by its first column, and Tab leaves the list.
TEST(ListCtrl, KeysMoveThroughRowsAsInTheSystemsList)
{
    // From row 1: Down gives 2, Up gives 0, End gives the last row 2, Home gives 0, Right and Left
    // stay on 1, "A" finds a.mac in row 2, and Shift+End gives 2.
    const MoveCase moves[] = {
        {"Down", 2}, {"Up", 0}, {"End", 2}, {"Home", 0}, {"Right", 1}, {"Left", 1}, {"A", 2}, {"Shift+End", 2},
    };
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        QTableView* view = ViewOf(dialog.m_list);
        for (const MoveCase& move : moves) {
            view->setFocus();
            // The second row's Players cell, as a click on it leaves it.
            view->setCurrentIndex(view->model()->index(1, 1));
            UiTest::PressKeys(hWnd, move.keys);
            // LVNI_FOCUSED gives the focused row's index.
            EXPECT_EQ(dialog.m_list.GetNextItem(-1, LVNI_FOCUSED), move.row) << move.keys;
        }
        view->setFocus();
        UiTest::PressKeys(hWnd, "Tab");
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_NE(CWnd::GetFocus()->GetDlgCtrlID(), IDC_FILM_LIST) << "Tab stays in the list";
        End(hWnd, IDOK);
    });
}

TEST(ListCtrl, RowsTakeTheTextColourTheParentAnswersToCustomDrawing)
{
    ListDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        Fill(dialog.m_list);
        const QAbstractItemModel& model = *ViewOf(dialog.m_list)->model();
        // greyData is still -1, so prepaint asks for no item notifications and rows have no
        // foreground colour.
        EXPECT_FALSE(model.index(1, 0).data(Qt::ForegroundRole).isValid()) << "not asked for rows: the default";
        // 101 is row 1's item data (Café.mac).
        dialog.greyData = 101;
        // Column 1 is grey too, because the colour the parent answers applies to the whole row.
        EXPECT_EQ(model.index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
        EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid());
        EXPECT_FALSE(model.index(2, 0).data(Qt::ForegroundRole).isValid());
        End(hWnd, IDOK);
    });
}
