/*
 * FromHandle hands out one CMenu per HMENU, created on first request and kept in a static map, so
 * repeated calls for a handle return the same pointer. Item texts cross to and from the system as
 * UTF-16.
 */
#include "framework/include/CMenu.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "framework/win32/text/WideText.h"

namespace {

// The system's menus live as long as their windows; the wrappers handed out for them live as long.
std::map<HMENU, std::unique_ptr<CMenu>>& Wrappers()
{
    static std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
    return wrappers;
}

}  // namespace

CMenu::CMenu() = default;

CMenu::~CMenu() = default;

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    if (!hMenu)
        return nullptr;
    // For a new handle, operator[] inserts an empty slot, which is filled just below.
    std::unique_ptr<CMenu>& wrapper = Wrappers()[hMenu];
    if (!wrapper) {
        wrapper = std::make_unique<CMenu>();
        wrapper->m_hMenu = hMenu;
    }
    return wrapper.get();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    // A separator takes no text, so nothing is converted.
    if (nFlags & MF_SEPARATOR)
        return AppendMenuW(m_hMenu, nFlags, nIDNewItem, nullptr);
    return AppendMenuW(m_hMenu, nFlags, nIDNewItem, WideFromProgramText(lpszNewItem ? lpszNewItem : "").c_str());
}

UINT CMenu::GetMenuItemCount() const
{
    return UINT(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The first call asks only for the length; the buffer is one longer for the zero, and a result
    // of zero or less leaves the text empty.
    const int length = GetMenuStringW(m_hMenu, nIDItem, nullptr, 0, nFlags);
    std::wstring text(std::size_t(std::max(length, 0)) + 1, L'\0');
    text.resize(std::size_t(std::max(GetMenuStringW(m_hMenu, nIDItem, text.data(), int(text.size()), nFlags), 0)));
    rString = ProgramTextFromWide(text);
    return rString.GetLength();
}
