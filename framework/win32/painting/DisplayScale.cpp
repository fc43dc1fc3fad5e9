#include "framework/win32/painting/DisplayScale.h"

#include <map>

namespace {

UINT WindowDpi(HWND hWnd)
{
    const UINT dpi = GetDpiForWindow(hWnd);
    return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

}  // namespace

void ScaleWindowPainting(HWND hWnd, HDC hDC)
{
    const UINT dpi = WindowDpi(hWnd);
    if (dpi == USER_DEFAULT_SCREEN_DPI)
        return;
    SetMapMode(hDC, MM_ANISOTROPIC);
    SetWindowExtEx(hDC, USER_DEFAULT_SCREEN_DPI, USER_DEFAULT_SCREEN_DPI, nullptr);
    SetViewportExtEx(hDC, int(dpi), int(dpi), nullptr);
    // A picture copied in is stretched to its new size by averaging, not by repeating pixels.
    SetStretchBltMode(hDC, HALFTONE);
    SetBrushOrgEx(hDC, 0, 0, nullptr);
}

void UseSystemFontOfWindow(HWND hWnd, HDC hDC)
{
    const UINT dpi = WindowDpi(hWnd);
    if (dpi == USER_DEFAULT_SCREEN_DPI)
        return;
    // One font for each resolution met, kept while the program runs.
    static std::map<UINT, HFONT> fonts;
    HFONT& font = fonts[dpi];
    if (!font) {
        LOGFONTW system{};
        if (!GetObjectW(GetStockObject(SYSTEM_FONT), sizeof system, &system))
            return;
        system.lfHeight = MulDiv(system.lfHeight, int(dpi), USER_DEFAULT_SCREEN_DPI);
        system.lfWidth = MulDiv(system.lfWidth, int(dpi), USER_DEFAULT_SCREEN_DPI);
        font = CreateFontIndirectW(&system);
    }
    if (font)
        SelectObject(hDC, font);
}
