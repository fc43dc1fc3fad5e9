#include "framework/qt/dialogs/SystemMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "framework/include/CWinApp.h"
#include "framework/qt/windows/QtText.h"

namespace {

std::vector<HMENU__::Item> StandardEntries(const HWND__& window)
{
    std::vector<HMENU__::Item> items;
    if (window.style & WS_MINIMIZEBOX)
        items.push_back({MF_STRING, SC_MINIMIZE, "Mi&nimize"});
    items.push_back({MF_STRING, SC_CLOSE, "&Close\tAlt+F4"});
    return items;
}

// An entry's text is its name, then after a tab the key that does the same ("&Close\tAlt+F4"). The key
// becomes the action's shortcut, shown in the same column, so that assistive tools read the name alone and
// the key as the entry's shortcut. A shortcut that works only while the menu has the focus, as there.
void SetEntryText(QAction& action, const QString& text)
{
    const qsizetype tab = text.indexOf('\t');
    const QKeySequence keys = tab < 0 ? QKeySequence() : QKeySequence(text.mid(tab + 1), QKeySequence::PortableText);
    if (keys.isEmpty() || keys.toString(QKeySequence::NativeText) != text.mid(tab + 1)) {
        action.setText(text);  // no tab, or after it nothing Qt would show the same
        return;
    }
    action.setText(text.left(tab));
    action.setShortcut(keys);
    action.setShortcutContext(Qt::WidgetShortcut);
    action.setShortcutVisibleInContextMenu(true);
}

// Fills a popup with the menu's entries; each action's data is its command id.
void Fill(QMenu& popup, const HMENU__& menu)
{
    for (const HMENU__::Item& item : menu.items) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(QString());
        SetEntryText(*action, ToQt(item.text));
        action->setData(item.id);
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
    }
}

// F1 in the open menu asks for help, as on Windows: the menu closes, and the Help command comes once its
// loop has ended, so the answer never opens under a menu that still holds the keyboard.
class HelpKey : public QObject {
public:
    bool asked = false;

protected:
    bool eventFilter(QObject* menu, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        asked = true;
        static_cast<QMenu*>(menu)->close();
        return true;
    }
};

}  // namespace

HMENU SystemMenuOf(HWND__& window, BOOL revert)
{
    if (!window.systemMenu || revert) {
        window.systemMenu = std::make_unique<HMENU__>();
        window.systemMenu->items = StandardEntries(window);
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
    HelpKey help;
    popup.installEventFilter(&help);
    const QAction* chosen = popup.exec(screenPosition);
    if (!Windows::Find(hWnd))
        return;
    if (chosen)
        SendSystemCommand(hWnd, chosen->data().toUInt(), screenPosition);
    else if (help.asked)
        SendMessageA(hWnd, WM_COMMAND, ID_HELP, 0);
}

void SendSystemCommand(HWND hWnd, UINT id, QPoint screenPosition)
{
    SendMessageA(hWnd, WM_SYSCOMMAND, id, MAKELPARAM(WORD(screenPosition.x()), WORD(screenPosition.y())));
}
