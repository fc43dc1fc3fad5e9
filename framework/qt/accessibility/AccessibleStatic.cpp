/*
 * Implements the accessible interface of a static control, looking up the widget's window record
 * on each call so that the role, name and text follow the record as it changes. A frame static
 * reports as a graphic without a text interface. A text static offers its whole shown text through
 * a read-only text interface with no selection, cursor or character geometry. An enabled static
 * with SS_NOTIFY offers a press action that queues STN_CLICKED to its parent.
 */
#include "framework/qt/accessibility/AccessibleStatic.h"

#include <QMetaObject>

#include "framework/qt/accessibility/CaptionNames.h"
#include "framework/qt/controls/ControlWidgets.h"
#include "framework/qt/windows/WindowRecord.h"

AccessibleStatic::AccessibleStatic(StaticControl* control) : QAccessibleWidget(control, QAccessible::StaticText) {}

const HWND__* AccessibleStatic::Record() const
{
    return Windows::Find(Windows::FromWidget(widget()));
}

bool AccessibleStatic::ShowsText() const
{
    const HWND__* window = Record();
    return window && !IsFrameStatic(*window);
}

bool AccessibleStatic::ReportsClicks() const
{
    const HWND__* window = Record();
    // The press action exists only while the style asks for notifications and the widget is
    // enabled, so a disabled link offers no action.
    return window && (window->style & SS_NOTIFY) && widget()->isEnabled();
}

QString AccessibleStatic::Shown() const
{
    const HWND__* window = Record();
    return window && ShowsText() ? ShownText(*window) : QString();
}

QAccessible::Role AccessibleStatic::role() const
{
    const HWND__* window = Record();
    // A role set through SetAccessibleRole wins; 0 means none was set.
    if (window && window->accessibleRole)
        return QAccessible::Role(window->accessibleRole);  // Qt's roles carry the same numbers
    return ShowsText() ? QAccessible::StaticText : QAccessible::Graphic;
}

QString AccessibleStatic::text(QAccessible::Text which) const
{
    const HWND__* window = Record();
    if (which != QAccessible::Name || !window)
        return QAccessibleWidget::text(which);
    // The name is chosen in this order: an explicit accessible name, then the static's own text
    // when NamedByItsText holds, then the caption to its left. For example, a label with "Map:" at
    // its left is named "Map", not by its own text.
    if (!widget()->accessibleName().isEmpty())
        return widget()->accessibleName();
    return NamedByItsText(*window) ? Shown() : CaptionBeside(*window);
}

QAccessible::State AccessibleStatic::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Only statics given the Link role report themselves as linked.
    state.linked = role() == QAccessible::Link;
    return state;
}

void* AccessibleStatic::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return ShowsText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QStringList AccessibleStatic::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (ReportsClicks())
        names.prepend(pressAction());
    return names;
}

void AccessibleStatic::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !ReportsClicks()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // Later, as a click arrives: what it starts may run a modal loop (a message box), which must not
    // hold up the assistive tool's call.
    const HWND hWnd = Windows::FromWidget(widget());
    QMetaObject::invokeMethod(
        widget(), [hWnd] { NotifyParent(hWnd, STN_CLICKED); }, Qt::QueuedConnection);
}

void AccessibleStatic::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleStatic::selectionCount() const
{
    return 0;
}

void AccessibleStatic::addSelection(int, int) {}

void AccessibleStatic::removeSelection(int) {}

void AccessibleStatic::setSelection(int, int, int) {}

int AccessibleStatic::cursorPosition() const
{
    return 0;
}

void AccessibleStatic::setCursorPosition(int) {}

QString AccessibleStatic::text(int startOffset, int endOffset) const
{
    // Offsets index the whole shown text, not only the part that fits on screen. For "Hello",
    // offsets 1 to 4 give "ell".
    return Shown().mid(startOffset, endOffset - startOffset);
}

int AccessibleStatic::characterCount() const
{
    return int(Shown().size());
}

QRect AccessibleStatic::characterRect(int) const
{
    return {};
}

int AccessibleStatic::offsetAtPoint(const QPoint&) const
{
    // -1 means no character lies at any point, since no per-character geometry is kept.
    return -1;
}

void AccessibleStatic::scrollToSubstring(int, int) {}

QString AccessibleStatic::attributes(int, int* startOffset, int* endOffset) const
{
    // One run of plain text, without attributes.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

bool NamedByItsText(const HWND__& window)
{
    // A static with an explicit role, or with no caption to its left, is named by its own text.
    return window.accessibleRole || CaptionBeside(window).isEmpty();
}
