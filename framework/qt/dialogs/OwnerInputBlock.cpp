/*
 * Keeps one owner window from user input through an application-wide event filter that is
 * installed for the object's lifetime. Only events aimed at the owner's native window, or at
 * widgets whose top-level window is the owner, are looked at. A spontaneous close is refused,
 * shortcuts are swallowed, clicks and activation bring the modal window forward, and the listed
 * input types are dropped. The modal window is set later by SetModalWindow, and it is held weakly,
 * as the owner is.
 */
#include "framework/qt/dialogs/OwnerInputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
    case QEvent::ToolTip:
    case QEvent::WhatsThis: return true;
    default: return false;
    }
}

}  // namespace

OwnerInputBlock::OwnerInputBlock(QWidget& owner) : m_owner(&owner)
{
    qApp->installEventFilter(this);
}

OwnerInputBlock::~OwnerInputBlock()
{
    qApp->removeEventFilter(this);
}

bool OwnerInputBlock::WithinOwner(QObject* object) const
{
    // A QWindow counts only when it is the owner's own native window; other objects count through
    // their top-level widget, so the owner's child controls are covered too.
    if (object->isWindowType())
        return object == m_owner->windowHandle();
    return object->isWidgetType() && static_cast<QWidget*>(object)->window() == m_owner;
}

void OwnerInputBlock::BringUpModalWindow()
{
    if (m_modalWindow && m_modalWindow->isVisible()) {
        m_modalWindow->raise();
        m_modalWindow->activateWindow();
    }
}

bool OwnerInputBlock::eventFilter(QObject* watched, QEvent* event)
{
    // A destroyed owner leaves the QPointer null, and then nothing is filtered.
    if (!m_owner || !WithinOwner(watched))
        return false;
    switch (event->type()) {
    case QEvent::Close:
        // The window manager's close box or Alt+F4; the program may still close the window itself.
        if (!event->spontaneous())
            return false;
        event->ignore();
        return true;
    case QEvent::WindowActivate:
        // After the activation at hand is done, so that the modal window's is the last.
        if (watched == m_owner)
            QTimer::singleShot(0, this, &OwnerInputBlock::BringUpModalWindow);
        return false;
    case QEvent::ShortcutOverride:
        event->accept();  // taken by the window: no shortcut runs for the key
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: BringUpModalWindow(); return true;
    default: return IsUserInput(event->type());
    }
}
