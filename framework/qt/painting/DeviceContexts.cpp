/*
 * Device contexts are kept as records in a table keyed by their own address, and each GDI object
 * counts the DCs it is selected into through its selections field. A window or paint DC may carry
 * a QPainter, either on the widget during a paint event or on a transparent scratch image. A
 * memory DC draws instead onto its selected bitmap's image, through a painter made for the call.
 * Blits, pixel reads and color tables read only a memory DC's bitmap. The display in use,
 * replaceable by UseDisplay, decides whether new DCs are palette devices, and RemoveDC releases
 * all four selections before dropping the record.
 */
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "framework/qt/painting/DisplayDevice.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/windows/QtText.h"
#include "framework/qt/windows/WindowRecord.h"

namespace {

std::unordered_map<HDC, std::unique_ptr<HDC__>>& DCs()
{
    // Never destroyed: what it holds may outlive Qt, which is gone before static objects are.
    static auto* dcs = new std::unordered_map<HDC, std::unique_ptr<HDC__>>;
    return *dcs;
}

DisplayDevice* g_display = nullptr;

// What a new memory device context holds: a 1 x 1 monochrome bitmap.
HGDIOBJ StockBitmap()
{
    // Made once, for the first memory DC; it is marked stock, so PainterFor never draws on it.
    static const HGDIOBJ bitmap = [] {
        auto record = std::make_unique<GdiObjectRecord>();
        record->kind = GdiKind::Bitmap;
        record->stock = true;
        record->image = QImage(1, 1, QImage::Format_Mono);
        record->image.fill(0);
        return Gdi::Add(std::move(record));
    }();
    return bitmap;
}

// Moves a slot to another object and keeps the counts right: the old object loses one selection
// and the new one gains one, while handles Find does not know stay uncounted.
void Select(HGDIOBJ& slot, HGDIOBJ object)
{
    if (GdiObjectRecord* old = Gdi::Find(slot))
        --old->selections;
    slot = object;
    if (GdiObjectRecord* now = Gdi::Find(slot))
        ++now->selections;
}

const QImage* SourceImage(const HDC__& dc)
{
    // Only a memory DC has pixels to read; window and paint DCs give null, so blits and pixel
    // reads from them fail.
    if (dc.kind != HDC__::Kind::Memory)
        return nullptr;
    const GdiObjectRecord* bitmap = Gdi::Find(dc.bitmap);
    return bitmap ? &bitmap->image : nullptr;
}

}  // namespace

namespace Gdi {

HDC AddDC(std::unique_ptr<HDC__> dc)
{
    // The record's own address is the handle, and it stays valid because the map holds the
    // unique_ptr.
    HDC handle = dc.get();
    Select(dc->font, GetStockObject(SYSTEM_FONT));
    Select(dc->brush, GetStockObject(WHITE_BRUSH));
    Select(dc->palette, GetStockObject(DEFAULT_PALETTE));
    if (dc->kind == HDC__::Kind::Memory)
        Select(dc->bitmap, StockBitmap());
    if (dc->painter)
        dc->painter->setFont(Find(dc->font)->font);
    DCs().emplace(handle, std::move(dc));
    return handle;
}

HDC__* FindDC(HDC hDC)
{
    auto found = DCs().find(hDC);
    return found == DCs().end() ? nullptr : found->second.get();
}

bool IsDeviceContext(HDC hDC)
{
    return FindDC(hDC) != nullptr;
}

void BeginWindowPainting(HWND, HDC)
{
    // Qt scales a window for its display itself.
}

void RemoveDC(HDC hDC)
{
    auto found = DCs().find(hDC);
    if (found == DCs().end())
        return;
    HDC__& dc = *found->second;
    // Deselecting first gives each object back its selection, so no object stays counted as
    // selected into a DC that is gone.
    for (HGDIOBJ* slot : {&dc.font, &dc.brush, &dc.bitmap, &dc.palette})
        Select(*slot, nullptr);
    ForgetTemporaryDC(hDC);
    DCs().erase(found);
}

int LiveDCCount()
{
    return int(DCs().size());
}

HDC MakeWindowDC(HWND hWnd, HDC__::Kind kind)
{
    auto dc = std::make_unique<HDC__>();
    dc->kind = kind;
    dc->window = hWnd;
    // Whether the DC acts as a 256-color palette device comes from the display in use when it is
    // made.
    dc->paletteDevice = CurrentDisplay().HasPalette();
    if (kind == HDC__::Kind::Paint) {
        HWND__* window = Windows::Find(hWnd);
        QWidget* widget = window ? window->widget.data() : nullptr;
        // Only the first paint DC during a paint event paints on the widget itself; clearing the
        // flag keeps later ones from opening a second painter on it.
        if (widget && window->painting) {
            window->painting = false;  // one painter per paint event
            dc->painter = std::make_unique<QPainter>(widget);
        } else {
            // Outside a paint event the drawing goes to a transparent image of the widget's size,
            // at least 1 x 1; for example, a 0 x 40 widget gets a 1 x 40 image.
            const QSize size = widget ? widget->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
            dc->scratch = std::make_unique<QImage>(size, QImage::Format_ARGB32_Premultiplied);
            dc->scratch->fill(Qt::transparent);
            dc->painter = std::make_unique<QPainter>(dc->scratch.get());
        }
    }
    return AddDC(std::move(dc));
}

QPainter* PainterFor(HDC__& dc, std::unique_ptr<QPainter>& local)
{
    // A DC's own painter comes first; otherwise a memory DC is drawn on through a painter held in
    // the caller's local, which ends when that local goes.
    if (dc.painter)
        return dc.painter.get();
    GdiObjectRecord* bitmap = dc.kind == HDC__::Kind::Memory ? Find(dc.bitmap) : nullptr;
    // There is no painter for the stock bitmap or for 8-bit indexed or shallower images, which
    // QPainter cannot paint on; callers then report failure.
    if (!bitmap || bitmap->stock || bitmap->image.format() == QImage::Format_Indexed8 || bitmap->image.depth() < 8)
        return nullptr;
    local = std::make_unique<QPainter>(&bitmap->image);
    return local.get();
}

}  // namespace Gdi

DisplayDevice& CurrentDisplay()
{
    static DisplayDevice qtDisplay;
    return g_display ? *g_display : qtDisplay;
}

void UseDisplay(DisplayDevice* display)
{
    g_display = display;
}

HDC GetDC(HWND hWnd)
{
    // A null window is allowed and gives a DC with no window; a handle that is not a known window
    // gives null.
    if (hWnd && !Windows::Find(hWnd))
        return nullptr;
    return Gdi::MakeWindowDC(hWnd, HDC__::Kind::Window);
}

int ReleaseDC(HWND, HDC hDC)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc || dc->kind != HDC__::Kind::Window)
        return 0;
    Gdi::RemoveDC(hDC);
    return 1;
}

HDC BeginPaint(HWND hWnd, PAINTSTRUCT* paint)
{
    HWND__* window = Windows::Find(hWnd);
    if (!window || !paint)
        return nullptr;
    const QSize size = window->widget ? window->widget->size() : QSize();
    *paint = PAINTSTRUCT{Gdi::MakeWindowDC(hWnd, HDC__::Kind::Paint), TRUE, {0, 0, size.width(), size.height()}};
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint)
{
    HDC__* dc = paint ? Gdi::FindDC(paint->hdc) : nullptr;
    if (!dc || dc->kind != HDC__::Kind::Paint)
        return FALSE;
    dc->painter->end();
    Gdi::RemoveDC(paint->hdc);
    return TRUE;
}

HDC CreateCompatibleDC(HDC hDC)
{
    HDC__* reference = Gdi::FindDC(hDC);
    if (hDC && !reference)
        return nullptr;
    auto dc = std::make_unique<HDC__>();
    dc->kind = HDC__::Kind::Memory;
    dc->paletteDevice = reference ? reference->paletteDevice : CurrentDisplay().HasPalette();
    return Gdi::AddDC(std::move(dc));
}

BOOL DeleteDC(HDC hDC)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc || dc->kind == HDC__::Kind::Paint)
        return FALSE;  // a paint DC ends with EndPaint
    Gdi::RemoveDC(hDC);
    return TRUE;
}

HGDIOBJ SelectObject(HDC hDC, HGDIOBJ object)
{
    HDC__* dc = Gdi::FindDC(hDC);
    GdiObjectRecord* record = Gdi::Find(object);
    if (!dc || !record)
        return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (record->kind) {
    case GdiKind::Font: slot = &dc->font; break;
    case GdiKind::Brush: slot = &dc->brush; break;
    case GdiKind::Bitmap:
        // A bitmap goes into one memory device context at a time.
        if (dc->kind != HDC__::Kind::Memory || (record->selections > 0 && dc->bitmap != object))
            return nullptr;
        slot = &dc->bitmap;
        break;
    case GdiKind::Palette: return nullptr;
    }
    HGDIOBJ previous = *slot;
    Select(*slot, object);
    if (record->kind == GdiKind::Font && dc->painter)
        dc->painter->setFont(record->font);
    return previous;
}

HGDIOBJ GetCurrentObject(HDC hDC, UINT type)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_FONT: return dc->font;
    case OBJ_BRUSH: return dc->brush;
    case OBJ_BITMAP: return dc->bitmap;
    case OBJ_PAL: return dc->palette;
    default: return nullptr;
    }
}

HPALETTE SelectPalette(HDC hDC, HPALETTE palette, BOOL)
{
    HDC__* dc = Gdi::FindDC(hDC);
    GdiObjectRecord* record = Gdi::Find(palette);
    if (!dc || !record || record->kind != GdiKind::Palette)
        return nullptr;
    HGDIOBJ previous = dc->palette;
    Select(dc->palette, palette);
    return static_cast<HPALETTE>(previous);
}

UINT RealizePalette(HDC hDC)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc)
        return GDI_ERROR;
    GdiObjectRecord* palette = Gdi::Find(dc->palette);
    // Non-palette devices and stock palettes realize nothing and report 0 entries.
    if (!dc->paletteDevice || !palette || palette->stock)
        return 0;
    const int entries = int(palette->entries.size());
    CurrentDisplay().PaletteRealized(entries);
    return UINT(entries);
}

int GetDeviceCaps(HDC hDC, int index)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc)
        return 0;
    switch (index) {
    // The answers follow the palette flag: a palette device reports 8 bits per pixel and 256
    // palette entries, any other DC 32 bits and none.
    case RASTERCAPS: return RC_BITBLT | (dc->paletteDevice ? RC_PALETTE : 0);
    case BITSPIXEL: return dc->paletteDevice ? 8 : 32;
    case SIZEPALETTE: return dc->paletteDevice ? 256 : 0;
    case LOGPIXELSX:
    case LOGPIXELSY: return Gdi::LogicalDpiY();
    default: return 0;
    }
}

namespace {

// A copy between two device contexts: the destination's painter and what lies inside the source bitmap of
// the part wanted, which is all that is copied.
struct BitmapCopy {
    std::unique_ptr<QPainter> local;
    QPainter* painter = nullptr;
    const QImage* image = nullptr;
    QRect copied;
    int stretchMode = COLORONCOLOR;
};

bool PrepareCopy(HDC dest, HDC source, DWORD rop, const QRect& wanted, BitmapCopy& copy)
{
    HDC__* to = Gdi::FindDC(dest);
    HDC__* from = Gdi::FindDC(source);
    copy.image = from ? SourceImage(*from) : nullptr;
    // Only SRCCOPY is carried out; any other raster operation fails.
    if (!to || !copy.image || rop != SRCCOPY)
        return false;
    // The source rectangle is clipped to the bitmap; for example, asking for (-5, 0, 20, 10) from
    // a 10 x 10 bitmap copies (0, 0, 10, 10).
    copy.copied = wanted.intersected(copy.image->rect());
    copy.painter = Gdi::PainterFor(*to, copy.local);
    copy.stretchMode = to->stretchMode;
    return copy.painter != nullptr;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int xSource, int ySource, DWORD rop)
{
    BitmapCopy copy;
    if (!PrepareCopy(dest, source, rop, QRect(xSource, ySource, cx, cy), copy))
        return FALSE;
    if (!copy.copied.isEmpty())
        copy.painter->drawImage(QPoint(x + copy.copied.x() - xSource, y + copy.copied.y() - ySource), *copy.image,
                                copy.copied);
    return TRUE;
}

BOOL StretchBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int xSource, int ySource, int cxSource,
                int cySource, DWORD rop)
{
    BitmapCopy copy;
    // A source with no width or height has nothing to scale from, so the copy fails.
    if (cxSource <= 0 || cySource <= 0 ||
        !PrepareCopy(dest, source, rop, QRect(xSource, ySource, cxSource, cySource), copy))
        return FALSE;
    if (copy.copied.isEmpty())
        return TRUE;
    // The part of the destination that the copied part of the source falls on.
    const QRect& part = copy.copied;
    // Scales the clipped part's offset and size by destination over source; for example, source
    // (-5, 0, 20, 10) stretched to 40 x 20 at (100, 0) puts the clipped (0, 0, 10, 10) at (110,
    // 0), 20 x 20.
    const QRectF target(x + double(part.x() - xSource) * cx / cxSource, y + double(part.y() - ySource) * cy / cySource,
                        double(part.width()) * cx / cxSource, double(part.height()) * cy / cySource);
    copy.painter->save();
    // HALFTONE smooths the scaling and every other mode scales without smoothing; save and restore
    // keep the hint off the DC's longer-lived painter.
    copy.painter->setRenderHint(QPainter::SmoothPixmapTransform, copy.stretchMode == HALFTONE);
    copy.painter->drawImage(target, *copy.image, part);
    copy.painter->restore();
    return TRUE;
}

int SetStretchBltMode(HDC hDC, int mode)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc || mode < 1 || mode > HALFTONE)
        return 0;
    return std::exchange(dc->stretchMode, mode);
}

BOOL DPtoLP(HDC hDC, LPPOINT, int)
{
    // No mapping modes are kept, so device and logical points coincide and the points stay as they
    // are.
    return Gdi::FindDC(hDC) ? TRUE : FALSE;
}

COLORREF GetPixel(HDC hDC, int x, int y)
{
    HDC__* dc = Gdi::FindDC(hDC);
    const QImage* image = dc ? SourceImage(*dc) : nullptr;
    // valid() keeps reads inside the bitmap; outside it, or without a memory DC, the answer is
    // CLR_INVALID.
    if (!image || !image->valid(x, y))
        return CLR_INVALID;
    return Gdi::FromQColor(image->pixelColor(x, y));
}

UINT GetDIBColorTable(HDC hDC, UINT start, UINT count, RGBQUAD* colors)
{
    HDC__* dc = Gdi::FindDC(hDC);
    GdiObjectRecord* bitmap = dc && dc->kind == HDC__::Kind::Memory ? Gdi::Find(dc->bitmap) : nullptr;
    if (!bitmap || !bitmap->dibSection || !colors)
        return 0;
    // Only a DIB section's table is read; an image without a color table gives an empty list and
    // so 0.
    const QList<QRgb> table = bitmap->image.colorTable();
    if (start >= UINT(table.size()))
        return 0;
    // Copies no further than the table's end; for example, start 250 and count 10 from 256 entries
    // copies 6.
    const UINT copied = std::min(count, UINT(table.size()) - start);
    for (UINT i = 0; i < copied; ++i) {
        const QRgb c = table[qsizetype(start + i)];
        colors[i] = RGBQUAD{BYTE(qBlue(c)), BYTE(qGreen(c)), BYTE(qRed(c)), 0};
    }
    return copied;
}

BOOL GetTextExtentPointA(HDC hDC, LPCSTR text, int length, SIZE* size)
{
    HDC__* dc = Gdi::FindDC(hDC);
    GdiObjectRecord* font = dc ? Gdi::Find(dc->font) : nullptr;
    if (!font || !text || length < 0 || !size)
        return FALSE;
    const QFontMetrics metrics(font->font);
    *size = SIZE{metrics.horizontalAdvance(ToQt(std::string_view(text, std::size_t(length)))), metrics.height()};
    return TRUE;
}

COLORREF SetTextColor(HDC hDC, COLORREF color)
{
    HDC__* dc = Gdi::FindDC(hDC);
    return dc ? std::exchange(dc->textColor, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC hDC)
{
    HDC__* dc = Gdi::FindDC(hDC);
    return dc ? dc->textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC hDC, COLORREF color)
{
    HDC__* dc = Gdi::FindDC(hDC);
    return dc ? std::exchange(dc->bkColor, color) : CLR_INVALID;
}

int SetBkMode(HDC hDC, int mode)
{
    HDC__* dc = Gdi::FindDC(hDC);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bkMode, mode);
}

int GetBkMode(HDC hDC)
{
    HDC__* dc = Gdi::FindDC(hDC);
    return dc ? dc->bkMode : 0;
}

int FillRect(HDC hDC, const RECT* rect, HBRUSH brush)
{
    HDC__* dc = Gdi::FindDC(hDC);
    GdiObjectRecord* record = Gdi::Find(brush);
    if (!dc || !rect || !record || record->kind != GdiKind::Brush)
        return 0;
    std::unique_ptr<QPainter> local;
    QPainter* painter = Gdi::PainterFor(*dc, local);
    if (!painter)
        return 0;
    if (!record->hollow)
        painter->fillRect(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)),
                          record->color);
    return 1;
}
