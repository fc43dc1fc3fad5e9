/*
 * Keeps each window's system menu, built on first use from the window's style. OpenSystemMenu
 * shows the menu as a popup and sends the chosen entry as WM_SYSCOMMAND, with the screen point
 * packed into lParam. UiTest::ChooseSystemMenuEntry sends an entry's command without showing the
 * popup, but only if that entry is present and enabled.
 */
#include "app/framework/qt/dialogs/SystemMenu.h"

#include <QAction>
#include <QMenu>

#include "app/framework/qt/windows/QtText.h"
#include "app/framework/testing/UiTestSeams.h"

namespace {

std::vector<HMENU__::Item> StandardEntries(const HWND__& window)
{
    std::vector<HMENU__::Item> items;
    // Minimize appears only with WS_MINIMIZEBOX; Close is always listed, with its shortcut after
    // the tab.
    if (window.style & WS_MINIMIZEBOX)
        items.push_back({MF_STRING, SC_MINIMIZE, "Mi&nimize"});
    items.push_back({MF_STRING, SC_CLOSE, "&Close\tAlt+F4"});
    return items;
}

// Fills a popup with the menu's entries; each action's data is its command id.
void Fill(QMenu& popup, const HMENU__& menu)
{
    for (const HMENU__::Item& item : menu.items) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(ToQt(item.text));
        action->setData(item.id);
        // Either MF_GRAYED or MF_DISABLED leaves the action disabled.
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    }
}

void SendCommand(HWND hWnd, UINT id, QPoint screenPosition)
{
    // Each coordinate is cut to 16 bits, with x in the low word and y in the high word.
    SendMessageA(hWnd, WM_SYSCOMMAND, id, MAKELPARAM(WORD(screenPosition.x()), WORD(screenPosition.y())));
}

}  // namespace

HMENU SystemMenuOf(HWND__& window, BOOL revert)
{
    // With revert set, any existing menu is replaced by the standard entries, and added items are
    // discarded.
    if (!window.systemMenu || revert) {
        window.systemMenu = std::make_unique<HMENU__>();
        window.systemMenu->items = StandardEntries(window);
        // The menu's wrapper is pointed back at the menu it belongs to.
        window.systemMenu->wrapper.m_hMenu = window.systemMenu.get();
    }
    return window.systemMenu.get();
}

void OpenSystemMenu(HWND hWnd, QPoint screenPosition)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window || !(window->style & WS_SYSMENU))
        return;
    QMenu popup(window->widget);
    Fill(popup, *SystemMenuOf(*window, FALSE));
    const QAction* chosen = popup.exec(screenPosition);
    // The popup runs its own event loop, so the window is looked up again in case it was destroyed
    // before a choice returned.
    if (chosen && Windows::Find(hWnd))
        SendCommand(hWnd, chosen->data().toUInt(), screenPosition);
}

bool UiTest::ChooseSystemMenuEntry(HWND hWnd, UINT id)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window || !window->widget || !(window->style & WS_SYSMENU))
        return false;
    QMenu popup(window->widget);
    Fill(popup, *SystemMenuOf(*window, FALSE));
    for (QAction* action : popup.actions()) {
        if (!action->isSeparator() && action->isEnabled() && action->data().toUInt() == id) {
            // The point sent is the widget's top-left corner in screen coordinates.
            SendCommand(hWnd, id, window->widget->mapToGlobal(QPoint(0, 0)));
            return true;
        }
    }
    return false;
}
