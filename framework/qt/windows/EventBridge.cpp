/*
 * One shared event filter, installed on each widget by BridgeEvents, turns Qt mouse and key events
 * of registered widgets into MSG structures and offers them to PreTranslateWalk. A true result
 * from the walk consumes the Qt event. Before a mouse message is offered, WM_SETCURSOR is sent to
 * the window under the pointer, and presses and keys are reported to NoteInput with a flag saying
 * whether the keyboard was used. GetKeyState answers from Qt's modifier state for Ctrl, Shift and
 * Alt only.
 */
#include "framework/qt/windows/EventBridge.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "framework/qt/controls/KeyboardCues.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/windows/VirtualKeys.h"
#include "framework/qt/resources/IconRecords.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

constexpr WPARAM MK_LBUTTON = 0x01;
constexpr WPARAM MK_RBUTTON = 0x02;
constexpr WPARAM MK_MBUTTON = 0x10;

UINT MouseMessage(const QMouseEvent& event)
{
    const bool press = event.type() == QEvent::MouseButtonPress;
    const bool twice = event.type() == QEvent::MouseButtonDblClick;
    switch (event.button()) {
    case Qt::LeftButton: return twice ? WM_LBUTTONDBLCLK : press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    // Only the left button has a double-click message, so a right or middle double-click arrives
    // as another button-down.
    case Qt::RightButton: return press || twice ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton: return press || twice ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    // Any other button, such as a side button, is reported as WM_MOUSEMOVE.
    default: return WM_MOUSEMOVE;
    }
}

WPARAM ButtonsHeld(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? MK_LBUTTON : 0) | (buttons & Qt::RightButton ? MK_RBUTTON : 0) |
           (buttons & Qt::MiddleButton ? MK_MBUTTON : 0);
}

MSG MakeMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, QPoint screen)
{
    // The time is milliseconds since the epoch truncated to a DWORD, and pt is the screen
    // position.
    return MSG{hWnd, message, wParam, lParam, DWORD(QDateTime::currentMSecsSinceEpoch()), {screen.x(), screen.y()}};
}

class Bridge : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        HWND hWnd = Windows::FromWidget(watched);
        // Objects that are not registered windows pass through untouched.
        if (!hWnd)
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            // A child under the pointer had the event first; this is Qt passing it on.
            if (static_cast<QWidget*>(watched)->childAt(mouse.position().toPoint()))
                return false;
            // Only single presses are noted as mouse input; double clicks and releases are not.
            if (event->type() == QEvent::MouseButtonPress)
                NoteInput(static_cast<QWidget*>(watched), false);
            const UINT message = event->type() == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessage(mouse);
            SetCursorWindow(hWnd);
            // The low word carries HTCLIENT and the high word the mouse message about to be
            // offered.
            SendMessageA(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(WORD(HTCLIENT), WORD(message)));
            const QPoint at = mouse.position().toPoint();
            // Client coordinates are packed as WORDs, so a negative position wraps: x = -1 becomes
            // 0xFFFF.
            MSG msg = MakeMessage(hWnd, message, ButtonsHeld(mouse.buttons()), MAKELPARAM(WORD(at.x()), WORD(at.y())),
                                  mouse.globalPosition().toPoint());
            // Returning true stops Qt from delivering the event to the widget.
            return PreTranslateWalk(msg);
        }
        case QEvent::ShortcutOverride:  // a shortcut's key (Alt+Space) reaches no key handler
            NoteInput(static_cast<QWidget*>(watched), true);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (watched != QApplication::focusWidget())
                return false;  // the focus widget had it first
            NoteInput(static_cast<QWidget*>(watched), true);
            // Holding Alt turns the message into WM_SYSKEYDOWN or WM_SYSKEYUP.
            const bool alt = key.modifiers() & Qt::AltModifier;
            const UINT message =
                event->type() == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
            // The repeat count is always 1, and a key with no virtual-key code arrives with wParam
            // 0.
            MSG msg = MakeMessage(hWnd, message, VirtualKey(key.key()), 1, QCursor::pos());
            return PreTranslateWalk(msg);
        }
        default: return false;
        }
    }
};

}  // namespace

void BridgeEvents(QWidget* widget)
{
    // A single filter object serves every widget and lives until the program exits.
    static Bridge bridge;
    // Mouse tracking makes moves arrive with no button held. Without it, WM_MOUSEMOVE and
    // WM_SETCURSOR would come only while dragging.
    widget->setMouseTracking(true);
    widget->installEventFilter(&bridge);
}

SHORT GetKeyState(int nVirtKey)
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    const bool down = (nVirtKey == VK_CONTROL && (held & Qt::ControlModifier)) ||
                      (nVirtKey == VK_SHIFT && (held & Qt::ShiftModifier)) ||
                      (nVirtKey == VK_MENU && (held & Qt::AltModifier));
    // Only the high "down" bit is ever set, so the toggle state is never reported and any other
    // key reads as up.
    return down ? SHORT(0x8000) : SHORT(0);
}
