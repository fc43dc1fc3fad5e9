#pragma once

// A list view in report view (window class "SysListView32"): rows of texts under column headers, each row
// with a value of the program's own (its item data). The list tells its parent what the user does through
// WM_NOTIFY: LVN_COLUMNCLICK for a click on a header, LVN_ITEMCHANGED when a row's selection changes,
// NM_DBLCLK for a double-click, LVN_KEYDOWN for a key. It sorts only when told, by the program's comparison.
// Texts are the program's 8-bit text, shown by the text rule.
#include <string>
#include <vector>

#include "framework/include/CString.h"
#include "framework/include/CWnd.h"
#include "framework/include/CommCtrl.h"

class CListCtrl : public CWnd {
public:
    CListCtrl();
    ~CListCtrl() override;

    // Returns the new column's index, or -1.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    // Returns the new row's index, or -1.
    int InsertItem(int nItem, LPCSTR lpszItem);
    // A whole row: its texts, one a column from the first, and its item data. Returns the new row's index,
    // or -1. On Qt the list takes it in one step, where InsertItem and a SetItemText a column would tell the
    // view of each text; on Windows it is those calls to the system's list.
    int InsertRow(int nItem, const std::vector<std::string>& texts, DWORD_PTR dwData);
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    CString GetItemText(int nItem, int nSubItem);
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem);
    int GetItemCount();
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    UINT GetSelectedCount();
    // The next row after nItem (-1: from the first) with the LVNI_ flags, or -1.
    int GetNextItem(int nItem, int nFlags);
    // nItem -1 sets the state of every row.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    UINT GetItemState(int nItem, UINT nMask);
    // Orders the rows by pfnCompare(item data, item data, dwData); the selection stays with its rows.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    DWORD SetExtendedStyle(DWORD dwNewStyle);
};
