#pragma once

// Answering a popup menu (a system menu, an edit box's menu) once it shows, as a user would.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// An entry as the menu shows it: its text, and after a tab the key of its shortcut.
inline QString ShownEntry(const QAction& action)
{
    const QKeySequence keys = action.shortcut();
    return keys.isEmpty() ? action.text() : action.text() + '\t' + keys.toString(QKeySequence::NativeText);
}

// Chooses the entry shown with this text from the next popup menu once it shows, or closes the menu when
// it has no such entry; records every entry as shown in seen and, when asked, the names assistive tools
// read in read.
inline void ChooseFromPopup(const QString& entry, QStringList& seen, QStringList* read = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, entry, &seen, read] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        bool found = false;
        if (read) {
            QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; items && i < items->childCount(); ++i)
                *read << items->child(i)->text(QAccessible::Name);
        }
        for (QAction* action : menu->actions()) {
            seen << ShownEntry(*action);
            if (ShownEntry(*action) == entry) {
                menu->setActiveAction(action);
                found = true;
            }
        }
        QTest::keyClick(menu, found ? Qt::Key_Return : Qt::Key_Escape);
    });
    poll->start();
}

// Presses a key in the next popup menu once it shows.
inline void PressInNextPopup(Qt::Key key)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, key] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QTest::keyClick(menu, key);
    });
    poll->start();
}
