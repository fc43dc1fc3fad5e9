/*
 * Builds a 4×4 DIB section record by hand and registers it with the GDI layer. The test can choose
 * any header depth and colour count, and the returned HBITMAP works with the layer's usual calls.
 */
#include "tests/app/about/TestDibSections.h"

#include <memory>

#include "framework/qt/painting/GdiRecords.h"

HBITMAP MakeDibSection(WORD bitsPerPixel, DWORD colorsUsed, const std::vector<QRgb>& colorTable)
{
    constexpr int kSide = 4;
    auto record = std::make_unique<GdiObjectRecord>();
    record->kind = GdiKind::Bitmap;
    record->dibSection = true;
    record->header =
        BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, bitsPerPixel, BI_RGB, 0, 0, 0, colorsUsed, 0};
    // An empty table gives a 32-bit pixel image; otherwise an 8-bit indexed image carries the
    // table.
    if (colorTable.empty()) {
        record->image = QImage(kSide, kSide, QImage::Format_RGB32);
    } else {
        record->image = QImage(kSide, kSide, QImage::Format_Indexed8);
        record->image.setColorTable(QList<QRgb>(colorTable.begin(), colorTable.end()));
    }
    record->image.fill(0);
    // Gdi::Add takes the record and returns its handle.
    return static_cast<HBITMAP>(Gdi::Add(std::move(record)));
}
