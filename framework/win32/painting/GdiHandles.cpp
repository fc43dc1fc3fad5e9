// The drawing services are the system's own; it says what a handle is.
#include "framework/common/painting/GdiHandles.h"

#include "framework/win32/painting/DisplayScale.h"

// Memory and metafile contexts count too. Any other handle, or one GetObjectType does not
// recognise (0), gives false.
bool Gdi::IsDeviceContext(HDC hDC)
{
    switch (GetObjectType(hDC)) {
    case OBJ_DC:
    case OBJ_MEMDC:
    case OBJ_METADC:
    case OBJ_ENHMETADC: return true;
    default: return false;
    }
}

std::optional<GdiKind> Gdi::KindOf(HGDIOBJ object)
{
    switch (GetObjectType(object)) {
    case OBJ_FONT: return GdiKind::Font;
    case OBJ_BRUSH: return GdiKind::Brush;
    case OBJ_BITMAP: return GdiKind::Bitmap;
    case OBJ_PAL: return GdiKind::Palette;
    default: return std::nullopt;
    }
}

// Only the 96-dpi-to-window scaling is applied here; CWnd::GetDC gives its contexts the system
// font instead.
void Gdi::BeginWindowPainting(HWND hWnd, HDC hDC)
{
    ScaleWindowPainting(hWnd, hDC);
}
