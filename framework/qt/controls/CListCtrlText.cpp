/*
 * Implements the text methods of CListCtrl by packing 8-bit text into LVCOLUMNA or LVITEMA
 * structures and sending the matching -A list view message to the control's window. InsertRow and
 * GetItemText pass the work to shared helpers.
 */
#include "framework/include/CListCtrl.h"

#include <vector>

#include "framework/common/controls/ListItemText.h"
#include "framework/qt/controls/ListViewControl.h"

// On Linux the list view takes the program's 8-bit text itself (the -A messages) and shows it by the text rule.

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth)
{
    LVCOLUMNA column{};
    // The width flag is set only for widths of 0 or more, so a negative width leaves the column's
    // width to the list view.
    column.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0);
    column.fmt = nFormat;
    column.cx = nWidth;
    // pszText is a non-const pointer in the structure, hence the const_cast on the caller's
    // heading.
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    return int(SendMessage(LVM_INSERTCOLUMNA, WPARAM(nCol), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem)
{
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return int(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::InsertRow(int nItem, const std::vector<std::string>& texts, DWORD_PTR dwData)
{
    return InsertListViewRow(m_hWnd, nItem, texts, LPARAM(dwData));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText)
{
    LVITEMA item{};
    // No mask is set: the row goes in wParam, and only the sub-item and the text are filled in.
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return BOOL(SendMessage(LVM_SETITEMTEXTA, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem)
{
    // The shared helper reads the text with LVM_GETITEMTEXTA into a buffer of char.
    return CString(ListItemText<LVITEMA, char>(*this, LVM_GETITEMTEXTA, nItem, nSubItem));
}
