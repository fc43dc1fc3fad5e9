/*
 * Each method converts the program's text with WideFromProgramText, fills a zeroed list-view
 * structure that points into that local wide string, and sends the matching -W message;
 * GetItemText converts back through ListItemText. InsertRow combines the item message and
 * SetItemText to fill a whole row in one call.
 */
#include "framework/include/CListCtrl.h"

#include <string>
#include <vector>

#include "framework/common/controls/ListItemText.h"
#include "framework/win32/text/WideText.h"

// On Windows the texts cross to the system's list view in UTF-16 (the -W messages), by the text rule.

int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth)
{
    std::wstring heading = WideFromProgramText(lpszColumnHeading ? lpszColumnHeading : "");
    LVCOLUMNW column{};
    // A negative width leaves LVCF_WIDTH out, so cx is not read and the control keeps its own
    // width.
    column.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0);
    column.fmt = nFormat;
    column.cx = nWidth;
    column.pszText = heading.data();
    return int(SendMessage(LVM_INSERTCOLUMNW, WPARAM(nCol), reinterpret_cast<LPARAM>(&column)));
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem)
{
    std::wstring text = WideFromProgramText(lpszItem ? lpszItem : "");
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = text.data();
    return int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

int CListCtrl::InsertRow(int nItem, const std::vector<std::string>& texts, DWORD_PTR dwData)
{
    std::wstring first = WideFromProgramText(texts.empty() ? "" : texts.front().c_str());
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = nItem;
    item.pszText = first.data();
    item.lParam = LPARAM(dwData);
    // The message returns the new row's index, or -1 when insertion fails, in which case the loop
    // below sets nothing.
    const int row = int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // Column 0 came in with the item, so sub-items start at 1: for texts {"a","b","c"}, columns 1
    // and 2 get "b" and "c".
    for (std::size_t column = 1; row >= 0 && column < texts.size(); ++column)
        SetItemText(row, int(column), texts[column].c_str());
    return row;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText)
{
    std::wstring text = WideFromProgramText(lpszText ? lpszText : "");
    LVITEMW item{};
    item.iSubItem = nSubItem;
    item.pszText = text.data();
    return BOOL(SendMessage(LVM_SETITEMTEXTW, WPARAM(nItem), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem)
{
    return CString(ProgramTextFromWide(ListItemText<LVITEMW, wchar_t>(*this, LVM_GETITEMTEXTW, nItem, nSubItem)));
}
