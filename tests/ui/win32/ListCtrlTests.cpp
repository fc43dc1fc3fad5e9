// The list view of a dialog template on the system's own control: texts across the system boundary by the
// text rule, item data, selection and sorting through CListCtrl.
#include <gtest/gtest.h>

#include <functional>

#include "app/framework/include/Framework.h"
#include "res/resource.h"

namespace {

// Runs the browser template with its film list bound to m_list by DDX_Control; the test's case
// runs from OnInitDialog after binding, and the case must end the dialog itself.
class ListDialog : public CDialog {
public:
    ListDialog() : CDialog(IDD_BROWSER) {}
    CListCtrl m_list;
    std::function<void(ListDialog&)> m_case;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FILM_LIST, m_list); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_case(*this);
        return TRUE;
    }
};

// Sorts rows by item data in ascending order; a negative result puts a before b.
int ByData(LPARAM a, LPARAM b, LPARAM) { return int(a - b); }

}  // namespace

TEST(Win32ListCtrl, HoldsTextsAndItemDataAndSortsWithTheSelection)
{
    ListDialog dialog;
    dialog.m_case = [](ListDialog& d) {
        CListCtrl& list = d.m_list;
        EXPECT_EQ(list.InsertColumn(0, "File"), 0);
        EXPECT_EQ(list.InsertColumn(1, "Players", LVCFMT_RIGHT, 60), 1);
        // The middle name is in Windows-1252 bytes and is expected back as UTF-8 below.
        const char* files[] = {"b.mac", "Caf\xE9.mac", "a.mac"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list.InsertItem(i, files[i]), i);
            list.SetItemText(i, 1, std::to_string(3 - i).c_str());
            // Row i gets data 3 - i: b.mac gets 3, the middle row 2, a.mac 1. Sorting by data
            // therefore reverses the rows.
            list.SetItemData(i, DWORD_PTR(3 - i));
        }
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(1, 0).str(), "Caf\xC3\xA9.mac");
        EXPECT_EQ(list.GetItemData(0), DWORD_PTR(3));

        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SortItems(ByData, 0);
        EXPECT_EQ(list.GetItemText(0, 0).str(), "a.mac");
        EXPECT_EQ(list.GetSelectedCount(), 1u);
        // Row 0, b.mac with data 3, was the one selected; after sorting it is last, at index 2.
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "the selection moved with its row";
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
