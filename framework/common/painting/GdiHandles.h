#pragma once

// What the wrappers of device contexts and GDI objects (CDC.h, CGdiObject.h) ask of the implementation
// behind the handles, and what it tells them.
#include <optional>

#include "framework/include/WinGdi.h"

enum class GdiKind { Font, Brush, Bitmap, Palette };

namespace Gdi {

// Answered by the implementation of the drawing services.
bool IsDeviceContext(HDC hDC);
std::optional<GdiKind> KindOf(HGDIOBJ object);  // nothing for no live object

// A window's painting begins (CPaintDC): the implementation may scale what the program draws to the
// window's display.
void BeginWindowPainting(HWND hWnd, HDC hDC);

// Temporary wrappers handed out by FromHandle go with their object, or all at once when the
// implementation cannot tell when an object goes.
void ForgetTemporaryObject(HGDIOBJ object);
void ForgetTemporaryDC(HDC hDC);
void ForgetTemporaryObjects();
void ForgetTemporaryDCs();

}  // namespace Gdi
