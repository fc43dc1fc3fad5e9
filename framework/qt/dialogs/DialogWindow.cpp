/*
 * Builds the Qt window behind a dialog template and relays its Qt events as window messages.
 * CreateDialogWindow makes a DialogWindow, registers it as an HWND, gives it the template's font,
 * caption and size in dialog units, then creates each control and bridges its events; PlaceDialog
 * positions it and FocusFirstTabStop picks the first focus. DialogWindow turns painting, resizing,
 * closing, Escape and its shortcuts into WM_PAINT, WM_SIZE, WM_CLOSE and WM_COMMAND sent to its
 * own handle, looked up in the window registry each time.
 */
#include "framework/qt/dialogs/DialogWindow.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "framework/include/CWinApp.h"
#include "framework/qt/accessibility/AccessibleControls.h"
#include "framework/qt/controls/ControlWidgets.h"
#include "framework/qt/controls/CutTextTips.h"
#include "framework/qt/controls/KeyboardCues.h"
#include "framework/qt/resources/DialogUnits.h"
#include "framework/qt/windows/EventBridge.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/dialogs/SystemMenu.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

Qt::WindowFlags FlagsFor(const Resources::DialogTemplate& dialog, bool owned)
{
    // Owned dialogs use Qt::Dialog and unowned ones a top-level Qt::Window; CustomizeWindowHint
    // drops the default buttons so only those the template's styles ask for appear.
    Qt::WindowFlags flags = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (dialog.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (dialog.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (dialog.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

LOGFONTA DialogFont(const Resources::DialogTemplate& dialog)
{
    LOGFONTA font{};
    // Without DS_SETFONT the stock GUI font is used as is.
    if (!(dialog.style & DS_SETFONT)) {
        GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
        return font;
    }
    font.lfHeight = -ScaleRounded(dialog.fontPointSize, Gdi::LogicalDpiY(), 72);
    font.lfWeight = dialog.fontWeight;
    font.lfItalic = dialog.fontItalic ? 1 : 0;
    font.lfCharSet = BYTE(dialog.fontCharset);
    // The copy leaves room for the terminator, which the zeroed struct already holds; longer names
    // are cut.
    dialog.fontName.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

void AddShortcut(QWidget* dialog, const char* keys, std::function<void()> action)
{
    // The shortcut is parented to the dialog, so Qt deletes it with the dialog.
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), dialog);
    QObject::connect(shortcut, &QShortcut::activated, dialog, std::move(action));
}

// Base units come from the window's current font, falling back to a default QFont when the window
// or its font record is missing.
DialogBaseUnits UnitsOf(HWND hWnd)
{
    const HWND__* window = Windows::Find(hWnd);
    const GdiObjectRecord* font = window ? Gdi::Find(window->font) : nullptr;
    return BaseUnitsOf(font ? font->font : QFont());
}

}  // namespace

DialogWindow::DialogWindow(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    // Each action looks the handle up when it fires, because the widget is registered only after
    // it is constructed.
    AddShortcut(this, "Alt+F4", [this] { SendMessageA(Handle(), WM_CLOSE, 0, 0); });
    AddShortcut(this, "Alt+Space", [this] { OpenSystemMenu(Handle(), mapToGlobal(QPoint(0, 0))); });
    AddShortcut(this, "F1", [this] { SendMessageA(Handle(), WM_COMMAND, ID_HELP, 0); });
}

HWND DialogWindow::Handle() const
{
    return Windows::FromWidget(this);
}

void DialogWindow::reject()
{
    // Escape: the Cancel command, not WM_CLOSE.
    SendMessageA(Handle(), WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), WORD(BN_CLICKED)), 0);
}

void DialogWindow::paintEvent(QPaintEvent*)
{
    HWND hWnd = Handle();
    if (HWND__* window = Windows::Find(hWnd))
        window->painting = true;
    SendMessageA(hWnd, WM_PAINT, 0, 0);
    // The window is looked up again after the message because the handler may have destroyed it.
    if (HWND__* window = Windows::Find(hWnd))
        window->painting = false;
}

void DialogWindow::closeEvent(QCloseEvent* event)
{
    // The window closes only when the program ends the dialog.
    event->ignore();
    SendMessageA(Handle(), WM_CLOSE, 0, 0);
}

void DialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Maximised is checked before minimised; the WORD casts put the width in the low half and the
    // height in the high half of lParam, cutting values past 65535.
    const WPARAM kind = isMaximized() ? SIZE_MAXIMIZED : isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
    SendMessageA(Handle(), WM_SIZE, kind, MAKELPARAM(WORD(width()), WORD(height())));
}

void DialogWindow::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 asks for a context menu as the Menu key does, which Qt leaves to the platform.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QWidget* focus = focusWidget() ? focusWidget() : this;
        const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The menu is anchored at the caret's centre when the control reports one, as an edit box
        // does, else at the control's centre.
        const QPoint at = caret.isValid() ? caret.center() : focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), event->modifiers());
        QCoreApplication::sendEvent(focus, &request);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard: the focused control has no menu of its own (a button, the check box).
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // Keyboard requests that reach the dialog open its system menu at the window's top-left
        // corner.
        OpenSystemMenu(Handle(), mapToGlobal(QPoint(0, 0)));
        return;
    }
    if (childAt(event->pos()))
        return;  // a control's own
    OpenSystemMenu(Handle(), event->globalPos());
}

HWND CreateDialogWindow(const Resources::DialogTemplate& dialog, HWND owner)
{
    InstallAccessibleControls();
    auto* widget = new DialogWindow(Windows::WidgetOf(owner), FlagsFor(dialog, owner != nullptr));
    HWND hWnd = Windows::Register(widget, WindowKind::Dialog, nullptr, 0, dialog.style, dialog.exStyle);
    HWND__& window = *Windows::Find(hWnd);
    window.owner = owner;
    const LOGFONTA logFont = DialogFont(dialog);
    // The font is created before the size is worked out because UnitsOf reads it from the window
    // record; ownsFont marks it as the window's own.
    window.font = CreateFontIndirectA(&logFont);
    window.ownsFont = true;
    widget->setFont(Gdi::Find(window.font)->font);
    SetWindowTextOf(window, dialog.caption);
    const DialogBaseUnits units = UnitsOf(hWnd);
    // A sizing border lets the user make the dialog larger, never smaller than its template.
    const QSize size = DialogUnitsToPixels(units, 0, 0, dialog.cx, dialog.cy).size();
    if (dialog.style & WS_THICKFRAME) {
        widget->setMinimumSize(size);
        widget->resize(size);
    } else {
        widget->setFixedSize(size);
    }
    BridgeEvents(widget);
    for (const Resources::ControlTemplate& control : dialog.controls)
        BridgeEvents(Windows::WidgetOf(CreateControl(control, hWnd, units)));
    DescribeDialogControls(window);
    ShowCutTextInTips(widget);
    ShowCuesIfOpenedFromKeyboard(widget);
    Windows::ApplyStyle(hWnd);
    return hWnd;
}

void PlaceDialog(HWND hWnd, const Resources::DialogTemplate& dialog)
{
    const HWND__* window = Windows::Find(hWnd);
    if (!window || !window->widget || window->movedByProgram)
        return;
    QWidget* widget = window->widget;
    const QWidget* owner = Windows::WidgetOf(window->owner);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // With no screen, an 800 by 600 area at the origin is assumed.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // Before the window is shown its frame is not known yet: take the owner's, as Qt's own dialogs do.
    const QSize frame = widget->isVisible() || !owner ? widget->frameGeometry().size() - widget->size()
                                                      : owner->frameGeometry().size() - owner->size();
    // The size includes the frame, so centring and clamping work on the whole window.
    const QSize size = widget->size() + frame;
    QPoint topLeft;
    if ((dialog.x == 0 && dialog.y == 0) || (dialog.style & DS_CENTER)) {
        const bool overOwner = owner && owner->isVisible() && !owner->isMinimized();
        const QRect over = overOwner ? owner->frameGeometry() : area;
        // For example a 300 by 200 window over an owner frame centred at (640,400) gets its
        // top-left at (490,300).
        topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2);
    } else {
        const QPoint origin = owner ? owner->mapToGlobal(QPoint(0, 0)) : area.topLeft();
        // Template x and y are dialog units from the owner's client origin, converted with the
        // dialog's own font.
        topLeft = origin + DialogUnitsToPixels(UnitsOf(hWnd), dialog.x, dialog.y, 0, 0).topLeft();
    }
    // Clamps the frame into the work area, the left and top bound winning when the window is
    // larger than the area; for an area 1920 wide, width 400 and x 1700, x becomes 1920 - 400 =
    // 1520.
    topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width())));
    topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height())));
    widget->move(topLeft);
}

void FocusFirstTabStop(HWND hWnd)
{
    const HWND__* window = Windows::Find(hWnd);
    if (!window)
        return;
    // Children are tried in their stored order; statics and group boxes never take focus even with
    // WS_TABSTOP, and if none qualifies the focus is left as it was.
    for (HWND child : window->children) {
        const HWND__* control = Windows::Find(child);
        const bool focusable = control->kind != WindowKind::Static && control->kind != WindowKind::GroupBox;
        if (focusable && (control->style & WS_TABSTOP) && (control->style & WS_VISIBLE) &&
            !(control->style & WS_DISABLED)) {
            control->widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
