#include "framework/win32/controls/FocusableStatics.h"

#include <cwchar>
#include <string>

#include "framework/win32/windows/WindowObjects.h"

namespace {

bool IsFocusableStatic(HWND hWnd)
{
    wchar_t className[16] = {};
    const LONG style = GetWindowLongW(hWnd, GWL_STYLE);
    return GetClassNameW(hWnd, className, 16) && _wcsicmp(className, L"Static") == 0 && (style & SS_NOTIFY) &&
           (style & WS_TABSTOP);
}

bool ShowsFocusCue(HWND hWnd)
{
    return GetFocus() == hWnd && !(SendMessageW(hWnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
}

// Where the static's text stands in its client area, as the static lays it out, one pixel wider all round.
RECT TextArea(HWND hWnd, HDC dc)
{
    RECT client;
    GetClientRect(hWnd, &client);
    std::wstring text(std::size_t(GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(hWnd, text.data(), int(text.size()))));
    const LONG style = GetWindowLongW(hWnd, GWL_STYLE);
    const HGDIOBJ kept = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hWnd, WM_GETFONT, 0, 0)));
    RECT measured = client;
    DrawTextW(dc, text.c_str(), int(text.size()), &measured,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | (style & SS_NOPREFIX ? DT_NOPREFIX : 0));
    SelectObject(dc, kept);
    const LONG width = measured.right - measured.left, height = measured.bottom - measured.top;
    const LONG type = style & SS_TYPEMASK;
    const LONG left = type == SS_CENTER ? (client.right - width) / 2 : type == SS_RIGHT ? client.right - width : 0;
    const LONG top = style & SS_CENTERIMAGE ? (client.bottom - height) / 2 : 0;
    RECT area{left - 1, top - 1, left + width + 1, top + height + 1};
    IntersectRect(&area, &area, &client);
    return area;
}

// A static drawn on its parent's background does not clear what it drew before: the parent paints the
// rectangle's place again, and the static over it. Only that place, so that nothing else the parent draws
// there (a picture stretched to its frame) is drawn again in part.
void RepaintFocusArea(HWND hWnd)
{
    const HDC dc = GetDC(hWnd);
    RECT area = TextArea(hWnd, dc);
    ReleaseDC(hWnd, dc);
    const HWND parent = GetParent(hWnd);
    MapWindowPoints(hWnd, parent, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

}  // namespace

bool ShowFocusOfStatic(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const bool watched =
        message == WM_PAINT || message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_UPDATEUISTATE;
    if (!watched || !IsFocusableStatic(hWnd))
        return false;
    if (message != WM_PAINT) {
        *result = SystemWindowProc(hWnd, message, wParam, lParam);
        RepaintFocusArea(hWnd);
        return true;
    }
    if (!ShowsFocusCue(hWnd))
        return false;
    *result = SystemWindowProc(hWnd, message, wParam, lParam);
    const HDC dc = GetDC(hWnd);
    const RECT area = TextArea(hWnd, dc);
    DrawFocusRect(dc, &area);
    ReleaseDC(hWnd, dc);
    return true;
}
