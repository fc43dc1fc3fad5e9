// Driving windows as a user would: real Qt events, actions on the next modal dialog, and the watchdog
// that ends modal loops a test leaves running.
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWindow>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "framework/include/CDialog.h"
#include "framework/qt/dialogs/DialogWindow.h"
#include "framework/qt/dialogs/ModalLoops.h"
#include "framework/qt/dialogs/SystemMenu.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/windows/WindowRecord.h"
#include "framework/testing/UiTestSeams.h"

namespace {

// Together about a second (100 polls of 10 ms) that RunNextModalActions waits for the dialog to
// become active before acting anyway.
constexpr int kActivationPolls = 100;
constexpr int kActivationPollMs = 10;

// Filled by AtNextModal; the next modal dialog takes the whole queue, so every action queued
// before it was shown runs on that one dialog.
std::vector<std::function<void(HWND)>> g_nextModalActions;

QWidget* ControlWidget(HWND dialog, int id)
{
    const HWND__* window = Windows::Find(dialog);
    if (!window)
        return nullptr;
    // Only direct children are searched and the first with the id wins; nullptr when the dialog is
    // unknown or no child has the id, and ClickControl then does nothing.
    for (HWND child : window->children) {
        if (Windows::Find(child)->id == id)
            return Windows::WidgetOf(child);
    }
    return nullptr;
}

// Shortcuts and mnemonics act only in the active window.
void Activate(QWidget* widget)
{
    QWidget* window = widget->window();
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    // Waits up to a second and ignores the outcome, so keys are still sent when the window never
    // becomes active.
    static_cast<void>(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 1000));
}

// Ends every modal loop still running: ours through EndDialog, Qt's boxes by rejecting them.
void EndModalLoops()
{
    const auto running = RunningDialogs();
    // Walks RunningDialogs backwards, so the last dialog started is ended first.
    for (auto dialog = running.rbegin(); dialog != running.rend(); ++dialog)
        (*dialog)->EndDialog(IDCANCEL);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QDialog*>(widget);
        // Qt's modal or not: a box over a window that owns another goes without Qt's modality.
        if (box && box->isVisible() && !dynamic_cast<DialogWindow*>(box))
            box->reject();
    }
}

// Runs the actions queued by AtNextModal for a dialog just shown.
void RunNextModalActions(HWND dialog)
{
    // Takes the queue and leaves it empty, so actions queued while these run wait for the
    // following modal.
    auto actions = std::exchange(g_nextModalActions, {});
    if (actions.empty())
        return;
    // The window system activates a window a little after it is shown; act once it has.
    auto waited = std::make_shared<int>(0);
    // The function holds itself through a shared pointer so each timer shot can schedule the same
    // function again; waited counts polls across those shots.
    auto run = std::make_shared<std::function<void()>>();
    *run = [actions = std::move(actions), dialog, waited, run]() mutable {
        QWidget* widget = Windows::WidgetOf(dialog);
        // Reschedules every 10 ms while the widget exists and is not active, at most
        // kActivationPolls times; after that, or once the widget is gone, the actions run.
        if (widget && !widget->isActiveWindow() && (*waited)++ < kActivationPolls) {
            QTimer::singleShot(kActivationPollMs, *run);
            return;
        }
        for (auto& action : actions) {
            // Checked before each action, since an earlier one may have closed the dialog; each
            // runs through RunGuarded.
            if (Windows::Find(dialog))
                RunGuarded([&] { action(dialog); });
        }
        *run = nullptr;  // breaks the cycle between the function and its copy of itself
    };
    // A zero delay runs the first check once the event loop turns again, not inside the watcher's
    // call.
    QTimer::singleShot(0, *run);
}

}  // namespace

namespace UiTest {

void ClickControl(HWND dialog, int id)
{
    // Clicks at the centre of the control's own rectangle, in the control's coordinates.
    if (QWidget* control = ControlWidget(dialog, id))
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void PressKeys(HWND window, const std::string& keys)
{
    QWidget* widget = Windows::WidgetOf(window);
    if (!widget)
        return;
    Activate(widget);
    // QKeySequence parses text such as "Alt+O" into key combinations, clicked one after another.
    const QKeySequence sequence(QString::fromStdString(keys));
    for (int i = 0; i < sequence.count(); ++i) {
        // The focus widget is read again for each key, since an earlier key may move focus; the
        // window's widget is used when nothing has focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
        QTest::keyClick(target, sequence[i].key(), sequence[i].keyboardModifiers());
    }
}

std::string DragAndDrop(HWND window, POINT client, const Drag& drag)
{
    QWidget* widget = Windows::WidgetOf(window);
    if (!widget)
        return "";
    QWidget* topLevel = widget->window();
    // Events go to the top-level's native QWindow, not the widget, so Qt routes them to the widget
    // under the point as it does for a real drag.
    QWindow* nativeWindow = topLevel->windowHandle();
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& url : drag.urls)
        urls << QUrl(QString::fromStdString(url));
    // Only formats the Drag actually gives are set: URLs when any, text when not empty.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!drag.text.empty())
        data.setText(QString::fromStdString(drag.text));
    // An unknown name maps to IgnoreAction and adds nothing to the offered set.
    const auto action = [](const std::string& name) {
        return name == "copy"   ? Qt::CopyAction
               : name == "move" ? Qt::MoveAction
               : name == "link" ? Qt::LinkAction
                                : Qt::IgnoreAction;
    };
    Qt::DropActions offered;
    for (const std::string& name : drag.offered)
        offered |= action(name);
    // The windowing system proposes the action from the keys held: Shift a move, Ctrl+Shift a link.
    const Qt::DropAction proposed = drag.offered.empty() ? Qt::IgnoreAction : action(drag.offered.front());
    // E.g. offered {"move", "copy"} proposes a move, so Shift is held; the default list proposes
    // copy, so Ctrl is held.
    const Qt::KeyboardModifiers keys = proposed == Qt::MoveAction   ? Qt::ShiftModifier
                                       : proposed == Qt::LinkAction ? Qt::ControlModifier | Qt::ShiftModifier
                                                                    : Qt::ControlModifier;
    // The client point is mapped into the top-level's coordinates, since the events are sent to
    // the top-level window.
    const QPoint at = widget->mapTo(topLevel, QPoint(client.x, client.y));

    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(nativeWindow, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(nativeWindow, &move);
    // Both enter and move must be accepted; otherwise a leave closes the drag and the refusal
    // reads as "".
    if (!enter.isAccepted() || !move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(nativeWindow, &leave);
        return "";
    }
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(nativeWindow, &drop);
    // Handles events the drop handler posted before the result is read.
    QCoreApplication::processEvents();
    if (!drop.isAccepted())
        return "";
    // The action the target chose; anything other than copy, move or link reads as "".
    switch (drop.dropAction()) {
    case Qt::CopyAction: return "copy";
    case Qt::MoveAction: return "move";
    case Qt::LinkAction: return "link";
    default: return "";
    }
}

void TypeText(HWND control, const std::string& utf8)
{
    if (QWidget* widget = Windows::WidgetOf(control))
        QTest::keyClicks(widget, QString::fromStdString(utf8));
}

void PressCloseBox(HWND window)
{
    if (QWidget* widget = Windows::WidgetOf(window))
        widget->close();
}

void MovePointerTo(HWND window, POINT client)
{
    if (QWidget* widget = Windows::WidgetOf(window))
        QTest::mouseMove(widget, QPoint(client.x, client.y));
}

bool ChooseSystemMenuEntry(HWND hWnd, UINT id)
{
    HWND__* window = Windows::Find(hWnd);
    // false without a widget or without WS_SYSMENU, as for a window with no system menu.
    if (!window || !window->widget || !(window->style & WS_SYSMENU))
        return false;
    for (const HMENU__::Item& item : SystemMenuOf(*window, FALSE)->items) {
        // Separators, grayed and disabled entries cannot be chosen; the first enabled entry with
        // the id is taken.
        if (!(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) && item.id == id) {
            // The window's top-left corner in global coordinates goes with the command as its
            // point.
            SendSystemCommand(hWnd, id, window->widget->mapToGlobal(QPoint(0, 0)));
            return true;
        }
    }
    return false;
}

void AtNextModal(std::function<void(HWND dialog)> action)
{
    // The static's initialiser installs the watcher once, on the first call; the comma expression
    // only gives it a value.
    static const bool watching = (WatchModalDialogs(RunNextModalActions), true);
    static_cast<void>(watching);
    g_nextModalActions.push_back(std::move(action));
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}

struct ModalWatchdog::State {
    QTimer timer;
    bool fired = false;
};

// The QTimer repeats, first firing after timeoutMs and then until the watchdog is destroyed.
ModalWatchdog::ModalWatchdog(int timeoutMs) : m_state(new State)
{
    m_state->timer.setInterval(timeoutMs);
    // Captures the State pointer rather than the watchdog; the timer lives inside State, so
    // deleting State stops it and drops the connection.
    QObject::connect(&m_state->timer, &QTimer::timeout, [state = m_state] {
        state->fired = true;
        state->timer.setInterval(50);  // keep ending boxes that a forced end brings up
        EndModalLoops();
    });
    m_state->timer.start();
}

// Deleting State destroys the timer with it, so no later timeout can reach freed state.
ModalWatchdog::~ModalWatchdog()
{
    delete m_state;
}

bool ModalWatchdog::Fired() const
{
    return m_state->fired;
}

QWidget* WidgetOf(HWND window)
{
    return Windows::WidgetOf(window);
}

}  // namespace UiTest
