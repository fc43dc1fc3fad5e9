/*
 * Keeps the records behind font, brush, palette and bitmap handles in one table keyed by each
 * record's own address, and that address is also the handle handed out. Each creation function
 * builds a record and passes it to Gdi::Add, and Gdi::Find turns a handle back into its record,
 * giving null for anything not in the table. Stock objects are made once, on the first call to
 * GetStockObject or FaceBrush, and are flagged so that DeleteObject refuses them and
 * LiveObjectCount skips them. A font record stores both the LOGFONTA it was given and the QFont
 * made from it at creation.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_map>

#include "framework/qt/resources/DialogUnits.h"
#include "framework/qt/painting/GdiRecords.h"

namespace {

std::unordered_map<const void*, std::unique_ptr<GdiObjectRecord>>& Objects()
{
    // Never destroyed: what it holds may outlive Qt, which is gone before static objects are.
    static auto* objects = new std::unordered_map<const void*, std::unique_ptr<GdiObjectRecord>>;
    return *objects;
}

std::unique_ptr<GdiObjectRecord> NewRecord(GdiKind kind)
{
    auto record = std::make_unique<GdiObjectRecord>();
    record->kind = kind;
    return record;
}

// Builds a zeroed LOGFONTA with only height, weight, charset and face set. strncpy stops at
// LF_FACESIZE - 1, so the last byte stays zero and the name is always terminated.
LOGFONTA MakeLogFont(LONG height, LONG weight, const char* face)
{
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return font;
}

std::unique_ptr<GdiObjectRecord> FontRecord(const LOGFONTA& logFont)
{
    auto record = NewRecord(GdiKind::Font);
    record->logFont = logFont;
    record->font = Gdi::QtFontOf(logFont);
    return record;
}

std::unique_ptr<GdiObjectRecord> BrushRecord(const QColor& color, bool hollow)
{
    auto record = NewRecord(GdiKind::Brush);
    record->color = color;
    record->hollow = hollow;
    return record;
}

std::unique_ptr<GdiObjectRecord> PaletteRecord(std::vector<PALETTEENTRY> entries)
{
    auto record = NewRecord(GdiKind::Palette);
    record->entries = std::move(entries);
    return record;
}

// Marks the record as stock before adding it, so it is never deleted or counted.
HGDIOBJ AddStock(std::unique_ptr<GdiObjectRecord> record)
{
    record->stock = true;
    return Gdi::Add(std::move(record));
}

// The 20 colours a palette display reserves for the system.
std::vector<PALETTEENTRY> SystemColours()
{
    // These are the 20 system colours, one RGB triple each. The flags byte of each entry is left
    // at zero.
    static const BYTE rgb[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},
                                    {0, 0, 128},     {128, 0, 128},   {0, 128, 128},   {192, 192, 192},
                                    {192, 220, 192}, {166, 202, 240}, {255, 251, 240}, {160, 160, 164},
                                    {128, 128, 128}, {255, 0, 0},     {0, 255, 0},     {255, 255, 0},
                                    {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<PALETTEENTRY> entries;
    for (const auto& c : rgb)
        entries.push_back({c[0], c[1], c[2], 0});
    return entries;
}

bool IsSystemFace(const QString& face)
{
    // The empty name and the usual dialog faces all map to the generic sans-serif family in
    // QtFontOf.
    static const QStringList faces = {
        "", "MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Microsoft Sans Serif", "System"};
    return faces.contains(face, Qt::CaseInsensitive);
}

}  // namespace

namespace Gdi {

// The record's address becomes the handle. The table owns the record until DeleteObject erases it.
HGDIOBJ Add(std::unique_ptr<GdiObjectRecord> record)
{
    void* handle = record.get();
    Objects().emplace(handle, std::move(record));
    return handle;
}

GdiObjectRecord* Find(HGDIOBJ object)
{
    auto found = Objects().find(object);
    return found == Objects().end() ? nullptr : found->second.get();
}

std::optional<GdiKind> KindOf(HGDIOBJ object)
{
    const GdiObjectRecord* record = Find(object);
    return record ? std::optional(record->kind) : std::nullopt;
}

int LiveObjectCount()
{
    // Stock objects are skipped, so only records created by the program are counted.
    return int(
        std::count_if(Objects().begin(), Objects().end(), [](const auto& entry) { return !entry.second->stock; }));
}

int LogicalDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 when there is no primary screen.
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QFont QtFontOf(const LOGFONTA& logFont)
{
    // The face name may fill all LF_FACESIZE bytes without a terminator, so strnlen bounds it.
    const QString face = QString::fromLatin1(logFont.lfFaceName, int(strnlen(logFont.lfFaceName, LF_FACESIZE)));
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(IsSystemFace(face) ? QStringLiteral("Sans Serif") : face);
    // A weight of 0 means the default, which gives Normal. Any other weight is clamped to
    // 100..900, the same scale QFont uses.
    font.setWeight(logFont.lfWeight == 0 ? QFont::Normal : QFont::Weight(std::clamp<LONG>(logFont.lfWeight, 100, 900)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    // A negative height is the character height in pixels. A positive height is the whole cell.
    // Zero means the default size.
    if (logFont.lfHeight < 0) {
        font.setPixelSize(std::max(1, int(-logFont.lfHeight)));
    } else if (logFont.lfHeight > 0) {
        // A positive height is the whole cell: take the largest size whose line fits in it.
        int size = std::min(int(logFont.lfHeight), 4096);
        font.setPixelSize(size);
        // Shrinks by one pixel at a time until the font's line height fits. For example, with
        // lfHeight 16 it steps down from 16 while QFontMetrics height exceeds 16. The size is
        // capped at 4096 so the loop stays bounded.
        while (size > 1 && QFontMetrics(font).height() > logFont.lfHeight)
            font.setPixelSize(--size);
    } else {
        // The default is 8 points at the logical DPI: 8 * 96 / 72 rounds to 11 pixels at 96 DPI.
        font.setPixelSize(ScaleRounded(8, LogicalDpiY(), 72));
    }
    return font;
}

QColor ToQColor(COLORREF color)
{
    // Reads the red, green and blue bytes of the COLORREF; the QColor is opaque.
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF FromQColor(const QColor& color)
{
    // Alpha is dropped, and the top byte of the result is zero.
    return RGB(BYTE(color.red()), BYTE(color.green()), BYTE(color.blue()));
}

HBRUSH FaceBrush()
{
    // Built on the first call from the application palette as it is then. Later palette changes do
    // not reach it.
    static const HGDIOBJ face = AddStock(BrushRecord(QApplication::palette().color(QPalette::Window), false));
    return static_cast<HBRUSH>(face);
}

}  // namespace Gdi

// All five stock objects are created together on the first call, whichever index is asked for. An
// unknown index gives nullptr.
HGDIOBJ GetStockObject(int index)
{
    static const HGDIOBJ white = AddStock(BrushRecord(Qt::white, false));
    static const HGDIOBJ hollow = AddStock(BrushRecord(QColor(), true));
    static const HGDIOBJ systemFont = AddStock(FontRecord(MakeLogFont(16, FW_BOLD, "System")));
    static const HGDIOBJ palette = AddStock(PaletteRecord(SystemColours()));
    static const HGDIOBJ guiFont =
        AddStock(FontRecord(MakeLogFont(-ScaleRounded(8, Gdi::LogicalDpiY(), 72), FW_NORMAL, "MS Shell Dlg")));
    switch (index) {
    case WHITE_BRUSH: return white;
    case NULL_BRUSH: return hollow;
    case SYSTEM_FONT: return systemFont;
    case DEFAULT_PALETTE: return palette;
    case DEFAULT_GUI_FONT: return guiFont;
    default: return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    GdiObjectRecord* record = Gdi::Find(object);
    // Unknown handles, which include device contexts, and stock objects both give FALSE.
    if (!record || record->stock)
        return FALSE;
    if (record->selections > 0)
        return FALSE;  // still selected into a device context: Windows refuses too
    // The handle is passed to ForgetTemporaryObject before its record is erased. After the erase,
    // Find no longer knows the handle.
    Gdi::ForgetTemporaryObject(object);
    Objects().erase(object);
    return TRUE;
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont)
{
    if (!logFont)
        return nullptr;
    return static_cast<HFONT>(Gdi::Add(FontRecord(*logFont)));
}

HPALETTE CreatePalette(const LOGPALETTE* logPalette)
{
    // A palette must have palVersion 0x300 and at least one entry.
    if (!logPalette || logPalette->palVersion != 0x300 || logPalette->palNumEntries == 0)
        return nullptr;
    // The entries run on past the structure's declared one.
    const auto* bytes = reinterpret_cast<const BYTE*>(logPalette) + offsetof(LOGPALETTE, palPalEntry);
    std::vector<PALETTEENTRY> entries(logPalette->palNumEntries);
    // Copies palNumEntries entries from where palPalEntry starts.
    std::memcpy(entries.data(), bytes, entries.size() * sizeof(PALETTEENTRY));
    return static_cast<HPALETTE>(Gdi::Add(PaletteRecord(std::move(entries))));
}

// The HDC argument is not used.
HPALETTE CreateHalftonePalette(HDC)
{
    // The system colours, a 6 x 6 x 6 colour cube and greys between, 256 entries in all.
    std::vector<PALETTEENTRY> entries = SystemColours();
    // 20 system colours plus the 216-entry cube, with each channel in steps of 51 (0, 51 ... 255),
    // gives 236 entries.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                entries.push_back({BYTE(r * 51), BYTE(g * 51), BYTE(b * 51), 0});
    // The 20 greys that fill the palette to 256 are grey * 255 / 21: 12 for grey 1, up to 242 for
    // grey 20.
    for (int grey = 1; entries.size() < 256; ++grey) {
        const BYTE level = BYTE(grey * 255 / 21);
        entries.push_back({level, level, level, 0});
    }
    return static_cast<HPALETTE>(Gdi::Add(PaletteRecord(std::move(entries))));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries)
{
    GdiObjectRecord* record = Gdi::Find(palette);
    if (!record || record->kind != GdiKind::Palette)
        return 0;
    const UINT size = UINT(record->entries.size());
    // With no buffer, the call returns the palette's total size.
    if (!entries)
        return size;
    if (start >= size)
        return 0;
    // Copies no more than what lies past start. For example, with 20 entries, start 15 and count
    // 10, it copies 5.
    const UINT copied = std::min(count, size - start);
    std::copy_n(record->entries.begin() + start, copied, entries);
    return copied;
}

int GetObjectA(HANDLE object, int size, LPVOID buffer)
{
    GdiObjectRecord* record = Gdi::Find(object);
    // Gives 0 for an unknown handle, no buffer or a non-positive size.
    if (!record || !buffer || size <= 0)
        return 0;
    switch (record->kind) {
    case GdiKind::Font:
        if (size < int(sizeof(LOGFONTA)))
            return 0;
        std::memcpy(buffer, &record->logFont, sizeof(LOGFONTA));
        return int(sizeof(LOGFONTA));
    case GdiKind::Palette: {
        // For a palette, only the WORD entry count is written.
        if (size < int(sizeof(WORD)))
            return 0;
        const WORD count = WORD(record->entries.size());
        std::memcpy(buffer, &count, sizeof count);
        return int(sizeof count);
    }
    case GdiKind::Bitmap: {
        if (size < int(sizeof(BITMAP)))
            return 0;
        // A header bit count of zero falls back to the QImage's depth.
        const int bits = record->header.biBitCount ? record->header.biBitCount : record->image.depth();
        BITMAP bitmap{};
        bitmap.bmWidth = record->image.width();
        bitmap.bmHeight = record->image.height();
        bitmap.bmPlanes = 1;
        bitmap.bmBitsPixel = WORD(bits);
        // DIB sections pad rows to 4 bytes and other bitmaps to 2. For example, width 10 at 24
        // bits gives 32 and 30.
        bitmap.bmWidthBytes =
            record->dibSection ? ((bitmap.bmWidth * bits + 31) / 32) * 4 : ((bitmap.bmWidth * bits + 15) / 16) * 2;
        // Only a DIB section exposes its pixels, which point into the QImage itself.
        bitmap.bmBits = record->dibSection ? record->image.bits() : nullptr;
        // A DIBSECTION, which adds the stored header, is written only for DIB sections when the
        // buffer can hold one. Otherwise a bare BITMAP is written.
        if (record->dibSection && size >= int(sizeof(DIBSECTION))) {
            DIBSECTION section{};
            section.dsBm = bitmap;
            section.dsBmih = record->header;
            std::memcpy(buffer, &section, sizeof section);
            return int(sizeof section);
        }
        std::memcpy(buffer, &bitmap, sizeof bitmap);
        return int(sizeof bitmap);
    }
    // Brushes give 0: nothing is written.
    case GdiKind::Brush: return 0;
    }
    return 0;
}
