// The list view of a dialog template on the system's own control: texts across the system boundary by the
// text rule, item data, selection and sorting through CListCtrl, and the keyboard's changes of the
// selection told to the parent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/include/Framework.h"
#include "res/resource.h"
#include "tests/framework/ui/win32/SteppedDialog.h"

namespace {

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

int ByData(LPARAM a, LPARAM b, LPARAM)
{
    return int(a - b);
}

}  // namespace

TEST(Win32ListCtrl, HoldsTextsAndItemDataAndSortsWithTheSelection)
{
    ListDialog dialog;
    dialog.m_case = [](ListDialog& d) {
        CListCtrl& list = d.m_list;
        EXPECT_EQ(list.InsertColumn(0, "File"), 0);
        EXPECT_EQ(list.InsertColumn(1, "Players", LVCFMT_RIGHT, 60), 1);
        const char* files[] = {"b.mac", "Caf\xE9.mac", "a.mac"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list.InsertItem(i, files[i]), i);
            list.SetItemText(i, 1, std::to_string(3 - i).c_str());
            list.SetItemData(i, DWORD_PTR(3 - i));
        }
        EXPECT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.GetItemText(1, 0).str(), "Caf\xC3\xA9.mac");
        EXPECT_EQ(list.GetItemData(0), DWORD_PTR(3));

        list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        list.SortItems(ByData, 0);
        EXPECT_EQ(list.GetItemText(0, 0).str(), "a.mac");
        EXPECT_EQ(list.GetSelectedCount(), 1u);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "the selection moved with its row";
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(Win32ListCtrl, TakesAWholeRowWithItsTextsAndItemData)
{
    ListDialog dialog;
    dialog.m_case = [](ListDialog& d) {
        CListCtrl& list = d.m_list;
        list.InsertColumn(0, "File");
        list.InsertColumn(1, "Map");
        list.InsertColumn(2, "Players", LVCFMT_RIGHT, 60);
        EXPECT_EQ(list.InsertRow(0, {"a.mac", "Hill", "4"}, 40), 0);
        EXPECT_EQ(list.InsertRow(0, {"Caf\xE9.mac", "", "2"}, 20), 0);
        EXPECT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 0).str(), "Caf\xC3\xA9.mac");
        EXPECT_EQ(list.GetItemText(0, 1).str(), "");
        EXPECT_EQ(list.GetItemText(0, 2).str(), "2");
        EXPECT_EQ(list.GetItemText(1, 1).str(), "Hill");
        EXPECT_EQ(list.GetItemData(0), DWORD_PTR(20));
        EXPECT_EQ(list.GetItemData(1), DWORD_PTR(40));
        d.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

namespace {

// Answers a row's tip in the program's 8-bit text, as the browser does.
class TipDialog : public CDialog {
public:
    TipDialog() : CDialog(IDD_BROWSER) {}
    std::vector<int> asked;

protected:
    afx_msg void OnGetInfoTip(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* request = reinterpret_cast<NMLVGETINFOTIP*>(pNMHDR);
        asked.push_back(request->iItem);
        lstrcpynA(request->pszText, "Caf\xE9 tip", request->cchTextMax);  // Windows-1252 é
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TipDialog, CDialog)
ON_NOTIFY(LVN_GETINFOTIP, IDC_FILM_LIST, OnGetInfoTip)
END_MESSAGE_MAP()

}  // namespace

TEST(Win32ListCtrl, ARowsTipAnsweredInProgramTextReachesTheSystemsListInUtf16)
{
    TipDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_BROWSER));
    EXPECT_FALSE(dialog.IsWindowVisible()) << "a modeless dialog waits to be shown";
    const HWND list = ::GetDlgItem(dialog.m_hWnd, IDC_FILM_LIST);
    wchar_t text[64] = L"unchanged";
    NMLVGETINFOTIPW request{};
    request.hdr = {list, UINT_PTR(IDC_FILM_LIST), LVN_GETINFOTIPW};
    request.pszText = text;
    request.cchTextMax = 64;
    request.iItem = 3;
    SendMessageW(dialog.m_hWnd, WM_NOTIFY, IDC_FILM_LIST, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(dialog.asked, std::vector<int>{3});
    EXPECT_EQ(std::wstring(text), L"Caf\u00E9 tip");
    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

namespace {

// The browser's list as its status line follows it: at each change of a row's state the parent is told
// and counts the selected rows.
class KeyedListDialog : public SteppedDialog {
public:
    KeyedListDialog() : SteppedDialog(IDD_BROWSER) {}
    CListCtrl m_list;
    std::vector<UINT> m_selectedAtStateChanges;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_FILM_LIST, m_list); }
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
    {
        if (reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->uChanged & LVIF_STATE)
            m_selectedAtStateChanges.push_back(m_list.GetSelectedCount());
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyedListDialog, SteppedDialog)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_FILM_LIST, OnItemChanged)
END_MESSAGE_MAP()

struct DrawingCase {
    const char* name;
    bool heldWhileAdding;     // WM_SETREDRAW FALSE while the rows go in, as the browser adds them
    bool releasedBeforeKeys;  // and TRUE again before the keys come
};

}  // namespace

// Down, then Shift+Down, from the first row: each change of the selection reaches the parent as a change of
// state with the new count, whether the list drew its rows as they came, had its drawing held off meanwhile,
// or has it held off still.
TEST(Win32ListCtrl, TheKeyboardsSelectionIsToldToTheParentAlsoWhenTheDrawingWasHeldOff)
{
    const DrawingCase cases[] = {
        {"drawn as the rows came", false, false},
        {"drawing held off while they came", true, true},
        {"drawing still held off", true, false},
    };
    for (const DrawingCase& c : cases) {
        KeyedListDialog dialog;
        std::vector<UINT> afterDown;
        std::vector<UINT> afterShiftDown;
        std::vector<int> selected;
        CListCtrl& list = dialog.m_list;
        dialog.m_steps = {
            [&] {
                list.InsertColumn(0, "File");
                if (c.heldWhileAdding)
                    list.SendMessage(WM_SETREDRAW, FALSE);
                for (int row = 0; row < 4; ++row)
                    list.InsertRow(row, {"Film " + std::to_string(row)}, DWORD_PTR(row));
                if (c.releasedBeforeKeys)
                    list.SendMessage(WM_SETREDRAW, TRUE);
                list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
                list.SetFocus();
                dialog.m_selectedAtStateChanges.clear();
                PressKey(VK_DOWN);
            },
            [&] {
                afterDown = std::exchange(dialog.m_selectedAtStateChanges, {});
                PressKey(VK_DOWN, {VK_SHIFT});
            },
            [&] {
                afterShiftDown = dialog.m_selectedAtStateChanges;
                for (int row = list.GetNextItem(-1, LVNI_SELECTED); row != -1;
                     row = list.GetNextItem(row, LVNI_SELECTED))
                    selected.push_back(row);
            },
        };
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.name;
        ASSERT_FALSE(afterDown.empty()) << c.name << ": Down told nothing";
        EXPECT_EQ(afterDown.back(), 1u) << c.name;
        ASSERT_FALSE(afterShiftDown.empty()) << c.name << ": Shift+Down told nothing";
        EXPECT_EQ(afterShiftDown.back(), 2u) << c.name;
        EXPECT_EQ(selected, (std::vector<int>{1, 2})) << c.name;
    }
}
