#pragma once

// Answering a popup menu (a system menu, an edit box's menu) once it shows, as a user would.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Chooses the entry with this text from the next popup menu once it shows, or closes the menu when it
// has no such entry; records every entry's text in seen.
inline void ChooseFromPopup(const QString& entry, QStringList& seen)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, entry, &seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        bool found = false;
        for (QAction* action : menu->actions()) {
            seen << action->text();
            if (action->text() == entry) {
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
