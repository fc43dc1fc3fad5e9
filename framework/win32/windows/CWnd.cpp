/*
 * CWnd objects stand for system windows. Most methods pass m_hWnd to the Win32 call of the same
 * name, and text crosses through the wide calls via WideText. WindowObjects keeps the link from
 * handle to object: Attach and SubclassWindow register this object, FromHandle returns the
 * registered object or a temporary one, and Detach removes the registration.
 */
#include "framework/include/CWnd.h"

#include <shellapi.h>
#include <string>

#include "framework/common/painting/GdiHandles.h"
#include "framework/include/CDC.h"
#include "framework/include/CMenu.h"
#include "framework/win32/painting/DisplayScale.h"
#include "framework/win32/text/WideText.h"
#include "framework/win32/windows/WindowObjects.h"

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Only the object still attached to the handle destroys the window; an object whose handle is
    // now attached to another object leaves it alone.
    if (m_hWnd && AttachedObject(m_hWnd) == this)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd* wnd = AttachedObject(hWnd))
        return wnd;
    // The modal loops release temporary objects whenever the queue is empty, so this pointer is
    // not one to keep.
    return TemporaryObject(hWnd);
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    // Unlike FromHandle, this gives null for a handle with no attached object, never a temporary.
    return AttachedObject(hWnd);
}

BOOL CWnd::Attach(HWND hWnd)
{
    // This differs from SubclassWindow only in the false third argument and in not calling
    // PreSubclassWindow.
    return AttachObject(hWnd, this, false);
}

HWND CWnd::Detach()
{
    const HWND hWnd = m_hWnd;
    DetachObject(hWnd);
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!AttachObject(hWnd, this, true))
        return FALSE;
    // Runs only after AttachObject succeeded; on failure FALSE returns without it.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // A CWnd with no window returns FALSE without calling the system.
    if (!m_hWnd)
        return FALSE;
    const HWND hWnd = m_hWnd;
    const BOOL destroyed = ::DestroyWindow(hWnd);
    // A window the framework did not subclass never tells it that it is gone.
    if (AttachedObject(hWnd) == this)
        Detach();
    // Detach above ran whether or not the system destroyed the window.
    return destroyed;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    ::DragAcceptFiles(m_hWnd, bAccept);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    SetWindowTextW(m_hWnd, WideFromProgramText(lpszString ? lpszString : "").c_str());
}

void CWnd::GetWindowText(CString& rString) const
{
    // One extra character makes room for the null that GetWindowTextW writes. The string is then
    // cut to the count it returns, which can be shorter than the length asked for first.
    std::wstring text(std::size_t(GetWindowTextLengthW(m_hWnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(m_hWnd, text.data(), int(text.size()))));
    rString = ProgramTextFromWide(text);
}

DWORD CWnd::GetStyle() const
{
    return DWORD(GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return DWORD(GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // A RECT is two POINTs in a row, so one call maps both corners from screen to client
    // coordinates.
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null pWndInsertAfter passes a null HWND, which is HWND_TOP.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

CDC* CWnd::GetDC()
{
    const HDC hDC = ::GetDC(m_hWnd);
    // A DC from GetDC gets the system font at the window's resolution, not the drawing scale that
    // Gdi::BeginWindowPainting applies.
    if (hDC)
        UseSystemFontOfWindow(m_hWnd, hDC);
    return CDC::FromHandle(hDC);
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    const HDC hDC = pDC->m_hDC;
    // The temporary CDC made for this handle is forgotten before the DC goes back to the system,
    // so no temporary outlives its handle.
    Gdi::ForgetTemporaryDC(hDC);
    return ::ReleaseDC(m_hWnd, hDC);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // WM_SETICON returns the icon that was previously set at that size, or null if there was none.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(SendMessageW(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

CWnd* CWnd::SetFocus()
{
    // ::SetFocus returns the window that had the focus before, so the result is the previous focus
    // window, possibly a temporary object.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}
