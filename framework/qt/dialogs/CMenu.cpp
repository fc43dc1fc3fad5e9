/*
 * Wraps a menu handle whose items are a plain vector of flags, id and text. FromHandle returns the
 * wrapper kept inside the handle's own record, so no separate object is created.
 */
#include "framework/include/CMenu.h"

#include "framework/qt/windows/WindowRecord.h"

CMenu::CMenu() = default;

// The only menus are system menus, which their windows own.
CMenu::~CMenu() = default;

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return hMenu ? &hMenu->wrapper : nullptr;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    if (!m_hMenu)
        return FALSE;
    if (nFlags & MF_SEPARATOR) {
        // Separators keep id 0 and no text; a search by command skips them.
        m_hMenu->items.push_back({nFlags, 0, {}});
        return TRUE;
    }
    if (!lpszNewItem)
        return FALSE;
    m_hMenu->items.push_back({nFlags, UINT(nIDNewItem), lpszNewItem});
    return TRUE;
}

UINT CMenu::GetMenuItemCount() const
{
    // UINT(-1) marks a missing handle.
    return m_hMenu ? UINT(m_hMenu->items.size()) : UINT(-1);
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (!m_hMenu || nPos < 0 || std::size_t(nPos) >= m_hMenu->items.size())
        return UINT(-1);
    return m_hMenu->items[std::size_t(nPos)].id;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    rString.Empty();
    if (!m_hMenu)
        return 0;
    const auto& items = m_hMenu->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // By position, i is compared with nIDItem directly, so position 2 matches the third item
        // even if it is a separator; by command, the first non-separator with that id wins.
        const bool match =
            (nFlags & MF_BYPOSITION) ? i == nIDItem : (!(items[i].flags & MF_SEPARATOR) && items[i].id == nIDItem);
        if (match) {
            rString = CString(items[i].text);
            return rString.GetLength();
        }
    }
    return 0;
}
