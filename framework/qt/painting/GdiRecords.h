#pragma once

// What stands behind the drawing handles: device contexts over a QPainter or a bitmap's QImage, and the
// GDI objects (fonts, brushes, bitmaps, palettes) they select. Every live one is counted.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "framework/common/painting/GdiHandles.h"
#include "framework/include/WinGdi.h"
#include "framework/include/WinUser.h"

struct GdiObjectRecord {
    GdiKind kind;
    bool stock = false;  // made by the system, never deleted, not counted
    int selections = 0;  // device contexts it is selected into
    LOGFONTA logFont{};
    QFont font;
    bool hollow = false;  // NULL_BRUSH
    QColor color;
    QImage image;
    BITMAPINFOHEADER header{};
    bool dibSection = false;
    std::vector<PALETTEENTRY> entries;
};

struct HDC__ {
    enum class Kind { Paint, Window, Memory } kind;
    HWND window = nullptr;
    std::unique_ptr<QImage> scratch;  // a paint DC outside the widget's paint event draws here
    std::unique_ptr<QPainter> painter;
    bool paletteDevice = false;
    HGDIOBJ font = nullptr;
    HGDIOBJ brush = nullptr;
    HGDIOBJ bitmap = nullptr;
    HGDIOBJ palette = nullptr;
    COLORREF textColor = 0x000000;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int stretchMode = COLORONCOLOR;
};

namespace Gdi {

HGDIOBJ Add(std::unique_ptr<GdiObjectRecord> record);
GdiObjectRecord* Find(HGDIOBJ object);
HDC AddDC(std::unique_ptr<HDC__> dc);  // with the stock font, brush, palette (and bitmap for memory DCs)
HDC__* FindDC(HDC hDC);
void RemoveDC(HDC hDC);  // deselects what it holds
int LiveObjectCount();   // stock objects aside
int LiveDCCount();

QFont QtFontOf(const LOGFONTA& logFont);
int LogicalDpiY();
QColor ToQColor(COLORREF color);
COLORREF FromQColor(const QColor& color);
// The dialog background, a system brush.
HBRUSH FaceBrush();
// A device context on a window: during its paint event on the widget, else on a scratch image.
HDC MakeWindowDC(HWND hWnd, HDC__::Kind kind);
// The painter a device context draws with: its own, or one made in local on a memory DC's bitmap.
QPainter* PainterFor(HDC__& dc, std::unique_ptr<QPainter>& local);

}  // namespace Gdi
