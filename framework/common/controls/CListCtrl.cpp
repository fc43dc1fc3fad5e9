/*
 * Wraps list messages that carry no text: each method fills an LVITEMA or packs its arguments into
 * WPARAM and LPARAM, then returns the control's answer cast to its own type.
 */
#include "framework/include/CListCtrl.h"

// What carries no text is the same message on every system; the texts cross in each implementation's
// CListCtrlText.cpp, by the text rule.

CListCtrl::CListCtrl() = default;

CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    // Only LVIF_PARAM is set, so only the item's data value changes and its text and state are
    // left alone.
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = LPARAM(dwData);
    return BOOL(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem)
{
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    // The answer to LVM_GETITEMA is not checked; lParam starts at 0 in the value-initialised item.
    SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return DWORD_PTR(item.lParam);
}

int CListCtrl::GetItemCount()
{
    return int(SendMessage(LVM_GETITEMCOUNT));
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    return BOOL(SendMessage(LVM_DELETEITEM, WPARAM(nItem)));
}

BOOL CListCtrl::DeleteAllItems()
{
    return BOOL(SendMessage(LVM_DELETEALLITEMS));
}

UINT CListCtrl::GetSelectedCount()
{
    return UINT(SendMessage(LVM_GETSELECTEDCOUNT));
}

int CListCtrl::GetNextItem(int nItem, int nFlags)
{
    // Only the low 16 bits of nFlags are sent, in the low word of LPARAM.
    return int(SendMessage(LVM_GETNEXTITEM, WPARAM(nItem), MAKELPARAM(WORD(nFlags), 0)));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMA item{};
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(SendMessage(LVM_SETITEMSTATE, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask)
{
    return UINT(SendMessage(LVM_GETITEMSTATE, WPARAM(nItem), LPARAM(nMask)));
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    // The comparison function goes in LPARAM and dwData in WPARAM, and dwData is handed back to
    // each comparison.
    return BOOL(SendMessage(LVM_SORTITEMS, WPARAM(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return BOOL(SendMessage(LVM_ENSUREVISIBLE, WPARAM(nItem), LPARAM(bPartialOK)));
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    // With WPARAM 0 as the mask, every style bit is set from dwNewStyle; the previous style is
    // returned.
    return DWORD(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LPARAM(dwNewStyle)));
}
