/*
 * Finds the window record, hands progress-bar messages from WM_USER up and list-view messages from
 * LVM_FIRST up to their control code, and answers a fixed set of other messages from record fields
 * and the widget; anything else returns 0. The font and icons are stored in the record before they
 * are pushed to the widget, so WM_GETFONT and WM_GETICON answer even when there is no widget.
 */
#include <QWidget>

#include "framework/include/CommCtrl.h"
#include "framework/qt/controls/ControlWidgets.h"
#include "framework/qt/controls/ListViewControl.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/resources/IconRecords.h"

namespace {

LRESULT SetCursorByClass(HWND__& window, HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    // The parent may decide first; otherwise the window's class cursor.
    if (window.parent && SendMessageA(window.parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // wParam names the window under the pointer, so a parent asked on a child's behalf does not
    // replace the child's cursor. An edit gets the I-beam and every other kind gets the arrow.
    if (reinterpret_cast<HWND>(wParam) == hWnd)
        ShowCursorOn(window, window.kind == WindowKind::Edit ? IBeamCursor() : LoadCursorA(nullptr, IDC_ARROW));
    return FALSE;
}

void ApplyIcons(HWND__& window)
{
    if (window.widget)
        window.widget->setWindowIcon(CombinedIcon(window.icons[ICON_SMALL], window.icons[ICON_BIG]));
}

}  // namespace

LRESULT DefaultWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window)
        return 0;
    // The kind-specific ranges come before the common switch, so those messages never reach it.
    if (window->kind == WindowKind::Progress && message >= WM_USER)
        return ProgressBarMessage(*window, message, wParam, lParam);
    if (window->kind == WindowKind::ListView && message >= LVM_FIRST)
        return ListViewMessage(*window, message, wParam, lParam);
    switch (message) {
    // A null text pointer is stored as an empty string.
    case WM_SETTEXT: SetWindowTextOf(*window, lParam ? reinterpret_cast<LPCSTR>(lParam) : ""); return TRUE;
    case WM_SETFONT: {
        // The handle is stored even when Gdi::Find does not know it, so WM_GETFONT still returns
        // it while the widget keeps its old font.
        window->font = reinterpret_cast<HFONT>(wParam);
        const GdiObjectRecord* font = Gdi::Find(window->font);
        if (font && window->widget)
            window->widget->setFont(font->font);
        return 0;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(window->font);
    case WM_SETICON: {
        // Any wParam other than ICON_BIG selects the small slot.
        const int which = wParam == ICON_BIG ? 1 : 0;
        HICON previous = std::exchange(window->icons[which], reinterpret_cast<HICON>(lParam));
        ApplyIcons(*window);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_GETICON: return reinterpret_cast<LRESULT>(window->icons[wParam == ICON_BIG ? 1 : 0]);
    case BM_GETCHECK: return CheckStateOf(*window);
    case BM_SETCHECK: SetCheckStateOf(*window, int(wParam)); return 0;
    case WM_SYSCOMMAND:
        // The low four bits are masked off, so values that differ only there select the same
        // command.
        switch (UINT(wParam) & 0xFFF0) {
        // Closing goes through WM_CLOSE so an attached object's close handling runs. Commands
        // other than close, minimize and restore are ignored.
        case SC_CLOSE: SendMessageA(hWnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE:
            if (window->widget)
                window->widget->showMinimized();
            break;
        case SC_RESTORE:
            if (window->widget)
                window->widget->showNormal();
            break;
        default: break;
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Only statics draw anything, and EndPaint is called only when BeginPaint returned a DC.
        if (HDC dc = BeginPaint(hWnd, &paint)) {
            if (window->kind == WindowKind::Static)
                PaintStatic(hWnd, dc);
            EndPaint(hWnd, &paint);
        }
        return 0;
    }
    case WM_ICONERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const QSize size = window->widget ? window->widget->size() : QSize();
        const RECT all{0, 0, size.width(), size.height()};
        FillRect(dc, &all, Gdi::FaceBrush());
        return TRUE;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        const QWidget* widget = window->widget;
        const QPalette palette = widget ? widget->palette() : QPalette();
        SetTextColor(dc, Gdi::FromQColor(palette.color(QPalette::WindowText)));
        SetBkColor(dc, Gdi::FromQColor(palette.color(QPalette::Window)));
        // Text and background colours come from the widget's palette, and the face brush is
        // returned to paint the background.
        return reinterpret_cast<LRESULT>(Gdi::FaceBrush());
    }
    case WM_SETCURSOR: return SetCursorByClass(*window, hWnd, wParam, lParam);
    // As in Win32, returning TRUE lets the system choose the initial focus.
    case WM_INITDIALOG: return TRUE;
    default: return 0;
    }
}
