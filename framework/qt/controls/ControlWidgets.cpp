/*
 * Builds Qt widgets for the controls of a dialog template and gives them the behaviour their
 * window classes have by themselves. CreateControl picks a kind from the class name and button
 * style, makes the widget, registers it as a window, sizes it from dialog units, sends WM_SETFONT
 * and sets the text, and ApplyStyle then turns the style bits into enabled, visible, focus and
 * frame settings. A static paints by sending itself WM_PAINT, and PaintStatic draws it into a
 * paint device context in the colours the parent gives for WM_CTLCOLORSTATIC. Button clicks, edit
 * changes and static clicks reach the parent as WM_COMMAND through NotifyParent, and new text on a
 * static or group box is reported to the one registered observer.
 */
#include "framework/qt/controls/ControlWidgets.h"

#include <algorithm>

#include <QCheckBox>
#include <QFrame>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include "framework/common/accessibility/CaptionRule.h"
#include "framework/include/CommCtrl.h"
#include "framework/qt/controls/ButtonControls.h"
#include "framework/qt/controls/KeyboardCues.h"
#include "framework/qt/controls/ListViewControl.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/painting/TextContrast.h"
#include "framework/qt/windows/QtText.h"

namespace {

// These masks keep the low style bits that name a static's or a button's type; a type is compared
// as a whole value after masking, never tested as a flag.
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr DWORD BS_TYPEMASK = 0x0F;
constexpr DWORD SS_GRAYFRAME = 0x08;
constexpr DWORD SS_WHITEFRAME = 0x09;

// The single observer of shown text, set by ObserveShownTextChanges and replaced by each later
// call; while it is null, text changes are reported to no one.
ShownTextObserver g_shownTextObserver = nullptr;

// WM_COMMAND's wParam: the control id in the low word and the notification code in the high word,
// each cut to 16 bits.
WPARAM Notification(const HWND__& window, UINT code)
{
    return MAKEWPARAM(WORD(window.id), WORD(code));
}

// A BUTTON whose type is neither group box nor auto check box becomes a push button, and any class
// not named here becomes a static.
WindowKind KindOf(const Resources::ControlTemplate& control)
{
    if (control.className == "EDIT")
        return WindowKind::Edit;
    if (control.className == PROGRESS_CLASSA)
        return WindowKind::Progress;
    if (control.className == WC_LISTVIEWA)
        return WindowKind::ListView;
    if (control.className == "BUTTON") {
        switch (control.style & BS_TYPEMASK) {
        case BS_GROUPBOX: return WindowKind::GroupBox;
        case BS_AUTOCHECKBOX: return WindowKind::CheckBox;
        default: return WindowKind::PushButton;
        }
    }
    return WindowKind::Static;
}

// The new widget is a child of parent, which owns it through Qt's parent ownership; any kind
// without its own case gets a static.
QWidget* MakeWidget(WindowKind kind, QWidget* parent)
{
    switch (kind) {
    case WindowKind::PushButton: return new PushButtonControl(parent);
    case WindowKind::CheckBox: return new CheckBoxControl(parent);
    case WindowKind::GroupBox: return new GroupBoxControl(parent);
    case WindowKind::Edit: {
        // An edit control takes no dragged text: what is dropped on it goes to the window that accepts files.
        auto* edit = new QLineEdit(parent);
        edit->setAcceptDrops(false);
        return edit;
    }
    case WindowKind::Progress: {
        // A Windows progress bar shows no text; its range starts as 0 to 100.
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        bar->setRange(0, 100);
        bar->setValue(0);
        return bar;
    }
    case WindowKind::ListView: return MakeListView(parent);
    default: return new StaticControl(parent);
    }
}

// Each edge drawn shrinks the rectangle for what follows: a client edge takes 2 pixels a side and
// SS_SUNKEN 1 more, so a 100x40 control with both leaves 94x34 for the frame or the fill.
void PaintFrame(QPainter& painter, const HWND__& window)
{
    QRect rect = window.widget->rect();
    const QPalette& palette = window.widget->palette();
    if (window.exStyle & WS_EX_CLIENTEDGE) {
        qDrawShadePanel(&painter, rect, palette, true, 2);
        rect.adjust(2, 2, -2, -2);
    }
    if (window.style & SS_SUNKEN) {
        qDrawShadePanel(&painter, rect, palette, true, 1);
        rect.adjust(1, 1, -1, -1);
    }
    // Light and Mid come from the widget's palette, so these frames follow the style's colours;
    // every other type is drawn in black.
    const DWORD type = window.style & SS_TYPEMASK;
    const QColor colour = type == SS_WHITEFRAME || type == 0x06  ? palette.color(QPalette::Light)
                          : type == SS_GRAYFRAME || type == 0x05 ? palette.color(QPalette::Mid)
                                                                 : QColor(Qt::black);
    // Types from SS_BLACKFRAME up are one-pixel outlines, drawn one pixel short at the right and
    // bottom because a stroked QRect covers its size plus the pen width; the lower types fill the
    // whole area.
    if (type >= SS_BLACKFRAME) {
        painter.setPen(colour);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(rect, colour);
    }
}

}  // namespace

// Does nothing for an unknown handle or a window without a parent; the message is sent, so the
// parent's handler has run when this returns.
void NotifyParent(HWND hWnd, UINT code)
{
    HWND__* window = Windows::Find(hWnd);
    if (window && window->parent)
        SendMessageA(window->parent, WM_COMMAND, Notification(*window, code), reinterpret_cast<LPARAM>(hWnd));
}

// Frame statics are the types from 0x04 through SS_WHITEFRAME; every type below or above that
// range paints as text.
bool IsFrameStatic(const HWND__& window)
{
    const DWORD type = window.style & SS_TYPEMASK;
    return type >= 0x04 && type <= SS_WHITEFRAME;
}

// Horizontal alignment comes from the type, and WS_EX_RIGHT moves only a left-aligned static to
// the right; only types up to SS_RIGHT wrap. For example, SS_CENTER with SS_CENTERIMAGE gives
// AlignHCenter, TextWordWrap, AlignVCenter, TextShowMnemonic and TextExpandTabs.
int StaticTextFlags(const HWND__& window)
{
    const DWORD type = window.style & SS_TYPEMASK;
    int flags = 0;
    if (type == SS_CENTER)
        flags |= Qt::AlignHCenter;
    else if (type == SS_RIGHT || (type == SS_LEFT && (window.exStyle & WS_EX_RIGHT)))
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (type <= SS_RIGHT)
        flags |= Qt::TextWordWrap;
    flags |= (window.style & SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= (window.style & SS_NOPREFIX) ? 0 : Qt::TextShowMnemonic;
    return flags | Qt::TextExpandTabs;
}

StaticControl::StaticControl(QWidget* parent) : QWidget(parent)
{
    // Mouse tracking delivers move events even when no button is down.
    setMouseTracking(true);
}

// A label's mnemonic moves the focus to the next control that Tab reaches, as the system's dialog manager
// does.
bool StaticControl::event(QEvent* event)
{
    // Only the mnemonic shortcut grabbed in CreateControl is handled here, and it is consumed even
    // when no control qualifies for the focus.
    if (event->type() != QEvent::Shortcut)
        return QWidget::event(event);
    // Walks the focus chain once around, stopping on coming back to this widget, and takes the
    // first widget of the same top-level window that is visible, enabled and accepts Tab focus.
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (next->window() == window() && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ShortcutFocusReason);
            break;
        }
    }
    return true;
}

// The painting flag is raised only for the synchronous WM_PAINT; the window is looked up again
// afterwards rather than through the old pointer, since it may be gone by then, and the flag is
// cleared only on a window that still exists.
void StaticControl::paintEvent(QPaintEvent*)
{
    HWND hWnd = Windows::FromWidget(this);
    HWND__* window = Windows::Find(hWnd);
    if (!window)
        return;
    window->painting = true;
    SendMessageA(hWnd, WM_PAINT, 0, 0);
    if (HWND__* still = Windows::Find(hWnd))
        still->painting = false;
}

void StaticControl::mousePressEvent(QMouseEvent* event)
{
    HWND hWnd = Windows::FromWidget(this);
    const HWND__* window = Windows::Find(hWnd);
    // Only a left press on an SS_NOTIFY static reports STN_CLICKED, and it reports on the press,
    // not on the release.
    if (window && (window->style & SS_NOTIFY) && event->button() == Qt::LeftButton)
        NotifyParent(hWnd, STN_CLICKED);
}

GroupBoxControl::GroupBoxControl(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the dialog, as on Windows
}

// The title starts one average character width from the left and is widened by 2 pixels a side.
// The frame starts half a text height down, so the top edge runs through the title's middle, and
// the title's rectangle is clipped out before the frame is drawn. With no title the clipped
// rectangle has zero width, so the frame is unbroken.
void GroupBoxControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int indent = metrics.averageCharWidth();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QRect title =
        text.isEmpty() ? QRect(indent, 0, 0, metrics.height())
                       : metrics.boundingRect(QRect(indent, 0, width(), height()), flags, text).adjusted(-2, 0, 2, 0);
    const QRect frame = rect().adjusted(0, metrics.height() / 2, 0, 0);
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(title)));
    qDrawShadeRect(&painter, frame, palette(), true, 1);
    painter.restore();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The text goes back into the unwidened rectangle, in the disabled colour group while the box
    // is disabled.
    painter.drawText(title.adjusted(2, 0, -2, 0), flags, text);
}

void PaintStatic(HWND hWnd, HDC hDC)
{
    HWND__* window = Windows::Find(hWnd);
    HDC__* dc = Gdi::FindDC(hDC);
    // Nothing is drawn unless both the window and the device context are known and the context has
    // a painter.
    if (!window || !dc || !dc->painter || !window->widget)
        return;
    QPainter& painter = *dc->painter;
    if (IsFrameStatic(*window)) {
        PaintFrame(painter, *window);
        return;
    }
    // The window's font is selected before WM_CTLCOLORSTATIC so the parent may change it; the font
    // actually used is read back from the context afterwards.
    SelectObject(hDC, window->font);
    const LPARAM control = reinterpret_cast<LPARAM>(hWnd);
    // A static without a parent asks the default window procedure instead.
    const LRESULT answer = window->parent ? SendMessageA(window->parent, WM_CTLCOLORSTATIC, WPARAM(hDC), control)
                                          : DefaultWindowProc(hWnd, WM_CTLCOLORSTATIC, WPARAM(hDC), control);
    const QRect rect = window->widget->rect();
    // The answer is taken as a brush handle: it fills the control only if it names a known brush
    // that is not hollow, and otherwise the background is left as it is.
    const GdiObjectRecord* brush = Gdi::Find(reinterpret_cast<HGDIOBJ>(answer));
    const bool filled = brush && brush->kind == GdiKind::Brush && !brush->hollow;
    if (filled)
        painter.fillRect(rect, brush->color);

    const auto* label = static_cast<StaticControl*>(window->widget.data());
    const GdiObjectRecord* font = Gdi::Find(dc->font);
    painter.setFont(font ? font->font : window->widget->font());
    const int flags = StaticTextFlags(*window);
    // In OPAQUE mode only the text's bounding box gets the context's background colour, not the
    // whole control.
    if (dc->bkMode == OPAQUE)
        painter.fillRect(painter.boundingRect(rect, flags, label->text), Gdi::ToQColor(dc->bkColor));
    const bool enabled = window->widget->isEnabled();
    // Colours chosen for a light dialog (a link's blue) are lifted where the background is dark.
    const QColor background = dc->bkMode == OPAQUE ? Gdi::ToQColor(dc->bkColor)
                              : filled             ? brush->color
                                                   : window->widget->palette().color(QPalette::Window);
    painter.setPen(enabled ? ReadableTextColour(Gdi::ToQColor(dc->textColor), background)
                           : window->widget->palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect, flags, label->text);
    // A static that takes the focus shows it around its text, as the system's link control does.
    if (ShowsFocusCue(*window->widget)) {
        // The cue surrounds the text's bounding box grown by one pixel on each side and kept
        // within the control.
        const QRect text = painter.boundingRect(rect, flags, label->text).adjusted(-1, -1, 1, 1).intersected(rect);
        DrawFocusRectangle(painter, text, window->widget->palette().color(QPalette::WindowText));
    }
}

// The dialog's handle must already be registered, since its record is used without a check.
// WM_SETFONT goes before the text, and the style is applied last, once the new window's record
// exists.
HWND CreateControl(const Resources::ControlTemplate& control, HWND dialog, const DialogBaseUnits& units)
{
    HWND__* dialogWindow = Windows::Find(dialog);
    const WindowKind kind = KindOf(control);
    QWidget* widget = MakeWidget(kind, dialogWindow->widget);
    HWND hWnd = Windows::Register(widget, kind, dialog, control.id, control.style, control.exStyle);
    HWND__& window = *Windows::Find(hWnd);
    widget->setGeometry(DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy));
    widget->setMouseTracking(true);
    SendMessageA(hWnd, WM_SETFONT, WPARAM(dialogWindow->font), FALSE);
    SetWindowTextOf(window, control.text);

    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A click clears checkedAsTwo before the parent hears BN_CLICKED, so a box given
        // BST_INDETERMINATE reads plain checked from then on. The lambda holds the handle and
        // looks the record up at each click.
        QObject::connect(button, &QAbstractButton::clicked, [hWnd] {
            if (HWND__* clicked = Windows::Find(hWnd))
                clicked->checkedAsTwo = false;
            NotifyParent(hWnd, BN_CLICKED);
        });
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        QObject::connect(edit, &QLineEdit::textChanged, [hWnd] { NotifyParent(hWnd, EN_CHANGE); });
    if (kind == WindowKind::ListView)
        ConnectListViewNotifications(hWnd);
    // The key is the template's: a text the program shows in a static later is data, not a key.
    if (kind == WindowKind::Static && !(control.style & SS_NOPREFIX) && !IsFrameStatic(window))
        widget->grabShortcut(QKeySequence::mnemonic(ToQt(control.text)));
    Windows::ApplyStyle(hWnd);
    return hWnd;
}

// The style bits are read afresh on each call, so this can run again after they change. A dialog
// gets only its enabled state; its visibility and focus are left alone.
void Windows::ApplyStyle(HWND hWnd)
{
    HWND__* window = Find(hWnd);
    if (!window || !window->widget)
        return;
    QWidget* widget = window->widget;
    widget->setEnabled(!(window->style & WS_DISABLED));
    if (window->kind == WindowKind::Dialog)
        return;
    widget->setVisible(window->style & WS_VISIBLE);
    const bool tabStop = window->style & WS_TABSTOP;
    switch (window->kind) {
    case WindowKind::Static:
        // Without SS_NOTIFY, mouse events pass through to the dialog beneath, so such a static
        // never receives a press.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, !(window->style & SS_NOTIFY));
        // A static that reports clicks and is a tab stop is reached by Tab, as the system's link control
        // is; a click leaves the focus where it was.
        widget->setFocusPolicy(tabStop && (window->style & SS_NOTIFY) ? Qt::TabFocus : Qt::NoFocus);
        break;
    case WindowKind::GroupBox:
    case WindowKind::Progress: widget->setFocusPolicy(Qt::NoFocus); break;
    case WindowKind::PushButton:
        static_cast<QPushButton*>(widget)->setDefault((window->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        // A button that is not a tab stop still takes the focus when it is clicked.
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    case WindowKind::CheckBox: widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); break;
    case WindowKind::ListView:
        static_cast<QFrame*>(widget)->setFrameShape((window->style & WS_BORDER) ? QFrame::StyledPanel
                                                                                : QFrame::NoFrame);
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    case WindowKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(widget);
        edit->setReadOnly(window->style & ES_READONLY);
        edit->setFrame(window->style & WS_BORDER);
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    }
    default: break;
    }
    // Repaints so that style changes that alter painting but no widget property, such as a
    // static's frame type, show.
    widget->update();
}

// Only statics and group boxes give text; every other kind gives an empty string. A group box
// always loses its mnemonic ampersands, since only a static's SS_NOPREFIX keeps them.
QString ShownText(const HWND__& window)
{
    QString text;
    if (window.kind == WindowKind::Static)
        text = static_cast<const StaticControl*>(window.widget.data())->text;
    else if (window.kind == WindowKind::GroupBox)
        text = static_cast<const GroupBoxControl*>(window.widget.data())->text;
    const bool noPrefix = window.kind == WindowKind::Static && (window.style & SS_NOPREFIX);
    return noPrefix ? text : QString::fromStdU16String(WithoutMnemonics(text.toStdU16String()));
}

void ObserveShownTextChanges(ShownTextObserver observer)
{
    g_shownTextObserver = observer;
}

// The bytes are converted with ToQt. For a static or group box the shown text is taken before the
// change, so the observer is given the old text and can read the new one from the window; no other
// kind is reported.
void SetWindowTextOf(HWND__& window, std::string_view bytes)
{
    QWidget* widget = window.widget;
    if (!widget)
        return;
    const QString text = ToQt(bytes);
    switch (window.kind) {
    case WindowKind::Dialog: widget->setWindowTitle(text); break;
    case WindowKind::Static: {
        const QString before = ShownText(window);
        static_cast<StaticControl*>(widget)->text = text;
        widget->update();
        if (g_shownTextObserver)
            g_shownTextObserver(window, before);
        break;
    }
    case WindowKind::PushButton:
    case WindowKind::CheckBox: static_cast<QAbstractButton*>(widget)->setText(text); break;
    case WindowKind::GroupBox: {
        const QString before = ShownText(window);
        static_cast<GroupBoxControl*>(widget)->text = text;
        widget->update();
        if (g_shownTextObserver)
            g_shownTextObserver(window, before);
        break;
    }
    case WindowKind::Edit: static_cast<QLineEdit*>(widget)->setText(text); break;
    // These kinds keep no window text here; setting it does nothing.
    case WindowKind::ToolTip:
    case WindowKind::Progress:
    case WindowKind::ListView: break;
    }
}

// The widget's text converted to UTF-8; a window with no widget, or a kind without text, gives an
// empty string.
std::string WindowTextOf(const HWND__& window)
{
    const QWidget* widget = window.widget;
    if (!widget)
        return {};
    switch (window.kind) {
    case WindowKind::Dialog: return FromQt(widget->windowTitle());
    case WindowKind::Static: return FromQt(static_cast<const StaticControl*>(widget)->text);
    case WindowKind::PushButton:
    case WindowKind::CheckBox: return FromQt(static_cast<const QAbstractButton*>(widget)->text());
    case WindowKind::GroupBox: return FromQt(static_cast<const GroupBoxControl*>(widget)->text);
    case WindowKind::Edit: return FromQt(static_cast<const QLineEdit*>(widget)->text());
    case WindowKind::ToolTip:
    case WindowKind::Progress:
    case WindowKind::ListView: return {};
    }
    return {};
}

int CheckStateOf(const HWND__& window)
{
    // A widget that is not a QCheckBox, or a box that is unchecked, reads BST_UNCHECKED; a checked
    // box reads BST_INDETERMINATE only while checkedAsTwo is set.
    const auto* box = qobject_cast<const QCheckBox*>(window.widget.data());
    if (!box || !box->isChecked())
        return BST_UNCHECKED;
    return window.checkedAsTwo ? BST_INDETERMINATE : BST_CHECKED;
}

void SetCheckStateOf(HWND__& window, int state)
{
    auto* box = qobject_cast<QCheckBox*>(window.widget.data());
    if (!box)
        return;
    // A two-state box handed 2 shows it as checked and gives 2 back until the user clicks it.
    box->setChecked(state != BST_UNCHECKED);
    window.checkedAsTwo = state == BST_INDETERMINATE;
}

LRESULT ProgressBarMessage(HWND__& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Gives 0 for a window that is not a progress bar and for any message not handled here.
    auto* bar = qobject_cast<QProgressBar*>(window.widget.data());
    if (!bar)
        return 0;
    switch (message) {
    case PBM_SETPOS: {
        const int previous = bar->value();
        // Qt leaves the bar as it was for a value outside its range; Windows takes the nearer end.
        bar->setValue(std::clamp(int(wParam), bar->minimum(), std::max(bar->minimum(), bar->maximum())));
        return previous;
    }
    case PBM_GETPOS: return bar->value();
    case PBM_SETRANGE32: {
        // The old range is packed with MAKELONG, minimum in the low word, each end cut to 16 bits.
        const LRESULT previous = MAKELONG(WORD(bar->minimum()), WORD(bar->maximum()));
        bar->setRange(int(wParam), int(lParam));
        return previous;
    }
    case PBM_GETRANGE:
        // The PBRANGE is filled only when lParam is non-null; a non-zero wParam returns the
        // minimum, zero the maximum.
        if (auto* range = reinterpret_cast<PBRANGE*>(lParam))
            *range = {bar->minimum(), bar->maximum()};
        return wParam ? bar->minimum() : bar->maximum();
    default: return 0;
    }
}
