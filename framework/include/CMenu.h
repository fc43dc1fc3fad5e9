#pragma once

// A menu; the program meets it as a window's system menu (CWnd::GetSystemMenu).
#include "framework/include/CString.h"
#include "framework/include/WinUser.h"

class CMenu {
public:
    CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    virtual ~CMenu();

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU hMenu);

    // MF_STRING with an id and text, or MF_SEPARATOR; MF_GRAYED adds a disabled entry.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    UINT GetMenuItemCount() const;
    // The command id of the entry at nPos; 0 for a separator, (UINT)-1 for no such entry.
    UINT GetMenuItemID(int nPos) const;
    // The entry's text by command (MF_BYCOMMAND) or position (MF_BYPOSITION); its length, 0 if none.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
};
