/*
 * Implements the CWnd wrapper on top of the window registry. Each HWND leads, through
 * Windows::Find, to an HWND__ record that holds the QWidget and the Win32 state. An object becomes
 * the window's permanent object through Attach, while FromHandle makes a temporary object on
 * demand and stores it in the record. Style, text and icon calls go through GetWindowLongA,
 * SetWindowLongA or SendMessageA, so an attached message map or DefaultWindowProc sees them.
 * Geometry, visibility and focus calls act on the widget directly, and most methods give a zero
 * result once the handle is no longer registered.
 */
#include "framework/include/CWnd.h"
#include "framework/include/CListCtrl.h"
#include "framework/include/CProgressCtrl.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "framework/include/CButton.h"
#include "framework/include/CDC.h"
#include "framework/include/CEdit.h"
#include "framework/include/CStatic.h"
#include "framework/include/CWinApp.h"
#include "framework/qt/controls/ControlWidgets.h"
#include "framework/include/CGdiObject.h"
#include "framework/qt/windows/Dispatch.h"
#include "framework/qt/dialogs/SystemMenu.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

// Gives the screen position of the widget's top-left client corner. For a null widget it gives
// (0,0), so ScreenToClient then leaves the rectangle unchanged.
QPoint ClientOrigin(const QWidget* widget)
{
    return widget ? widget->mapToGlobal(QPoint(0, 0)) : QPoint();
}

// A control's temporary object is of its own wrapper class, so that the usual cast of GetDlgItem's
// result to CButton*, CEdit*, CStatic*, CProgressCtrl* or CListCtrl* is sound.
std::unique_ptr<CWnd> TemporaryFor(WindowKind kind)
{
    // Dialog, ToolTip and any other kind get a plain CWnd.
    switch (kind) {
    case WindowKind::PushButton:
    case WindowKind::CheckBox:
    case WindowKind::GroupBox: return std::make_unique<CButton>();
    case WindowKind::Edit: return std::make_unique<CEdit>();
    case WindowKind::Static: return std::make_unique<CStatic>();
    case WindowKind::Progress: return std::make_unique<CProgressCtrl>();
    case WindowKind::ListView: return std::make_unique<CListCtrl>();
    default: return std::make_unique<CWnd>();
    }
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Destroying the object deletes the widget of a window still attached to it. Call Detach first
    // to keep the window after the object is gone.
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window)
        return nullptr;
    // An attached object always wins. Otherwise one temporary is made per window and kept in the
    // record, so repeated calls return the same pointer until the widget is destroyed and the
    // registry frees the record along with it.
    if (window->permanent)
        return window->permanent;
    if (!window->temporary) {
        window->temporary = TemporaryFor(window->kind);
        window->temporary->m_hWnd = hWnd;
    }
    return window->temporary.get();
}

// Unlike FromHandle this never creates a temporary, so it returns nullptr unless an object is
// attached.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    return window ? window->permanent : nullptr;
}

BOOL CWnd::Attach(HWND hWnd)
{
    HWND__* window = Windows::Find(hWnd);
    // Fails when this object already has a window, the handle is unknown, or another object is
    // attached, which keeps one permanent object per window.
    if (m_hWnd || !window || window->permanent)
        return FALSE;
    window->permanent = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = std::exchange(m_hWnd, nullptr);
    // The record's link is cleared only when it points at this object, so detaching cannot unlink
    // another object. An unregistered handle is still returned.
    if (HWND__* window = Windows::Find(hWnd); window && window->permanent == this)
        window->permanent = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // PreSubclassWindow runs only after a successful attach, so m_hWnd is already set inside it.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    HWND__* window = Windows::Find(m_hWnd);
    if (!window)
        return FALSE;
    // The widget pointer is read before Detach. Deleting the widget then makes the registry forget
    // the record, and because the object is already detached that cleanup finds no permanent
    // object to reset; a widget already gone leaves a null pointer, which delete accepts.
    QWidget* widget = window->widget;
    Detach();
    delete widget;
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    return window ? window->id : 0;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    const HWND__* window = Windows::Find(m_hWnd);
    if (!window)
        return nullptr;
    for (HWND child : window->children) {
        // Searches direct children only, in their registration order, so with a duplicate id the
        // earlier control is returned.
        if (Windows::Find(child)->id == nID)
            return FromHandle(child);
    }
    return nullptr;
}

CWnd* CWnd::GetParent() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    // A control reports its dialog, and a dialog, having no parent, reports its owner. With
    // neither, FromHandle(nullptr) yields nullptr.
    return window ? FromHandle(window->parent ? window->parent : window->owner) : nullptr;
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    // Sent as a message so an attached object's WM_SETTEXT handler runs before DefaultWindowProc
    // stores the text.
    SendMessageA(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

void CWnd::GetWindowText(CString& rString) const
{
    const HWND__* window = Windows::Find(m_hWnd);
    rString = window ? CString(WindowTextOf(*window)) : CString();
}

DWORD CWnd::GetStyle() const
{
    return DWORD(GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return DWORD(GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    const DWORD style = GetStyle();
    // Returns the previous disabled state: enabling a disabled window returns TRUE. SetWindowLongA
    // re-applies the style, so the widget follows.
    const BOOL wasDisabled = (style & WS_DISABLED) ? TRUE : FALSE;
    SetWindowLongA(m_hWnd, GWL_STYLE, LONG(bEnable ? style & ~DWORD(WS_DISABLED) : style | WS_DISABLED));
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    // Any nonzero modalDisabled count makes the window report disabled, even when WS_DISABLED is
    // clear.
    return window && !(window->style & WS_DISABLED) && window->modalDisabled == 0;
}

BOOL CWnd::IsWindowVisible() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    return window && window->widget && window->widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    const HWND__* window = Windows::Find(m_hWnd);
    return window && window->widget && window->widget->isMinimized();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = Windows::WidgetOf(m_hWnd);
    if (!widget)
        return FALSE;
    // Returns whether the widget was visible before the call, not whether the command changed
    // anything.
    const BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    switch (nCmdShow) {
    case SW_HIDE: widget->hide(); break;
    case SW_SHOWMINIMIZED: widget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: widget->showMaximized(); break;
    // SW_SHOWNORMAL and SW_RESTORE both bring the widget back from minimized or maximized. Any
    // other command, such as SW_SHOW, only shows it.
    case SW_SHOWNORMAL:
    case SW_RESTORE: widget->showNormal(); break;
    default: widget->show(); break;
    }
    return wasVisible;
}

BOOL CWnd::SetForegroundWindow()
{
    QWidget* widget = Windows::WidgetOf(m_hWnd);
    if (!widget)
        return FALSE;
    widget->raise();
    widget->activateWindow();
    return TRUE;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    const HWND__* window = Windows::Find(m_hWnd);
    // The client rectangle always starts at (0,0) and is empty for an unknown handle or missing
    // widget.
    const QSize size = window && window->widget ? window->widget->size() : QSize();
    *lpRect = RECT{0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    const HWND__* window = Windows::Find(m_hWnd);
    const QWidget* widget = window ? window->widget.data() : nullptr;
    if (!widget) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    // A top-level window's frame geometry, already in screen coordinates, includes its
    // decorations. A control's rectangle is its client area mapped to the screen, and right equals
    // left plus width, so left 10 and width 100 give right 110.
    const QRect rect = widget->isWindow() ? widget->frameGeometry() : QRect(ClientOrigin(widget), widget->size());
    *lpRect = RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    const QPoint origin = ClientOrigin(Windows::WidgetOf(m_hWnd));
    lpRect->left -= origin.x();
    lpRect->right -= origin.x();
    lpRect->top -= origin.y();
    lpRect->bottom -= origin.y();
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT nFlags)
{
    HWND__* window = Windows::Find(m_hWnd);
    QWidget* widget = window ? window->widget.data() : nullptr;
    if (!widget)
        return FALSE;
    if (!(nFlags & SWP_NOMOVE)) {
        widget->move(x, y);
        window->movedByProgram = true;
    }
    if (!(nFlags & SWP_NOSIZE)) {
        // A window's size counts its frame; a control has none.
        const QSize frame = widget->isWindow() ? widget->frameGeometry().size() - widget->size() : QSize(0, 0);
        // The frame is the outer size minus the client size. With a frame of 16x39, cx=400 and
        // cy=300 give a 384x261 client area, and negative results clamp to 0; a top-level window
        // is fixed at that size, while a control is only resized.
        const QSize client(std::max(0, cx - frame.width()), std::max(0, cy - frame.height()));
        if (widget->isWindow())
            widget->setFixedSize(client);
        else
            widget->resize(client);
    }
    return TRUE;
}

CDC* CWnd::GetDC()
{
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    // A null pDC is not released and returns 0.
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // WM_SETICON returns the icon of the same size that was replaced.
    return reinterpret_cast<HICON>(
        SendMessageA(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(SendMessageA(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    HWND__* window = Windows::Find(m_hWnd);
    // A window without WS_SYSMENU has no system menu.
    if (!window || !(window->style & WS_SYSMENU))
        return nullptr;
    HMENU menu = SystemMenuOf(*window, bRevert);
    // With bRevert set, nullptr is returned whatever SystemMenuOf gives back.
    return bRevert ? nullptr : CMenu::FromHandle(menu);
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is read before focus moves, so it can be returned.
    CWnd* previous = GetFocus();
    if (QWidget* widget = Windows::WidgetOf(m_hWnd))
        widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    // When no widget has focus, or the focus widget is unregistered, the handle is null and the
    // result is nullptr.
    return FromHandle(Windows::FromWidget(QApplication::focusWidget()));
}

BOOL IsWindow(HWND hWnd)
{
    return Windows::Find(hWnd) ? TRUE : FALSE;
}

LONG GetWindowLongA(HWND hWnd, int index)
{
    const HWND__* window = Windows::Find(hWnd);
    if (!window)
        return 0;
    // Only style, extended style and id are stored, and every other index reads 0.
    switch (index) {
    case GWL_STYLE: return LONG(window->style);
    case GWL_EXSTYLE: return LONG(window->exStyle);
    case GWL_ID: return window->id;
    default: return 0;
    }
}

LONG SetWindowLongA(HWND hWnd, int index, LONG newLong)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window)
        return 0;
    LONG previous = 0;
    switch (index) {
    case GWL_STYLE: previous = LONG(std::exchange(window->style, DWORD(newLong))); break;
    case GWL_EXSTYLE: previous = LONG(std::exchange(window->exStyle, DWORD(newLong))); break;
    case GWL_ID: previous = std::exchange(window->id, int(newLong)); break;
    // An unknown index returns 0 and skips ApplyStyle.
    default: return 0;
    }
    // Each recognised change is pushed to the widget at once, so later reads of the widget agree
    // with the stored bits.
    Windows::ApplyStyle(hWnd);
    return previous;
}

BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL)
{
    QWidget* widget = Windows::WidgetOf(hWnd);
    if (!widget)
        return FALSE;
    if (rect)
        widget->update(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    else
        widget->update();
    return TRUE;
}
