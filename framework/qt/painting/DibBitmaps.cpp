// Bitmap resources: a DIB without its file header, loaded as a DIB section that keeps its colour table
// (QImage::Format_Indexed8 for 8 bits per pixel) or, without LR_CREATEDIBSECTION, as a true-colour bitmap.
#include <QImage>
#include <cstring>
#include <optional>

#include "framework/include/CWinApp.h"
#include "framework/qt/painting/GdiRecords.h"
#include "framework/qt/resources/ResourceTables.h"

namespace {

// This compression means the pixels are described by colour masks. It is accepted only at 16 or 32
// bits per pixel.
constexpr DWORD BI_BITFIELDS = 3;
// Limits the width and the size of the height, so stride times rows stays small.
constexpr LONG kLargestSide = 16384;

// Appends the value least significant byte first, as the BMP header stores it: 0x00001234 becomes
// 34 12 00 00.
void PutDword(QByteArray& out, DWORD value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xFF));
}

// The header, checked against the bytes there are; nullopt for anything malformed.
std::optional<BITMAPINFOHEADER> ReadHeader(std::span<const std::uint8_t> dib, std::size_t& bitsOffset)
{
    BITMAPINFOHEADER header{};
    if (dib.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, dib.data(), sizeof header);
    const bool sane = header.biSize >= sizeof header && header.biSize <= dib.size() && header.biWidth > 0 &&
                      header.biWidth <= kLargestSide && header.biHeight != 0 && header.biHeight >= -kLargestSide &&
                      header.biHeight <= kLargestSide && header.biPlanes == 1;
    const WORD bits = header.biBitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownCompression =
        header.biCompression == BI_RGB || (header.biCompression == BI_BITFIELDS && (bits == 16 || bits == 32));
    if (!sane || !knownDepth || !knownCompression)
        return std::nullopt;
    // The number of colour-table entries is biClrUsed when set. Otherwise it is 2^bits up to 8
    // bits (256 at 8 bits), and none above 8.
    const std::size_t colours = header.biClrUsed ? header.biClrUsed : (bits <= 8 ? std::size_t(1) << bits : 0);
    if (bits <= 8 && colours > (std::size_t(1) << bits))
        return std::nullopt;
    // With BI_BITFIELDS and a bare 40-byte header, three DWORD masks sit between the header and
    // the colour table. A larger header holds them itself.
    const std::size_t masks = header.biCompression == BI_BITFIELDS && header.biSize == sizeof header ? 12 : 0;
    // For example, 8 bits, biSize 40 and biClrUsed 0 give 40 + 256 * 4 = 1064.
    bitsOffset = header.biSize + masks + colours * 4;
    // Each row is padded to 4 bytes: width 10 at 24 bits gives (240 + 31) / 32 = 8 DWORDs, which
    // is 32 bytes.
    const std::size_t stride = ((std::size_t(header.biWidth) * bits + 31) / 32) * 4;
    // A negative height marks a top-down DIB; the number of rows is its magnitude either way.
    const std::size_t rows = std::size_t(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    if (bitsOffset > dib.size() || dib.size() - bitsOffset < stride * rows)
        return std::nullopt;
    return header;
}

QImage DecodeDib(std::span<const std::uint8_t> dib, std::size_t bitsOffset)
{
    // Qt reads the format with its file header in front.
    QByteArray file("BM");
    // The 14-byte file header holds the total size, two reserved zero WORDs, and the offset of the
    // pixels, which is bitsOffset moved on by the 14 header bytes.
    PutDword(file, DWORD(14 + dib.size()));
    PutDword(file, 0);
    PutDword(file, DWORD(14 + bitsOffset));
    file.append(reinterpret_cast<const char*>(dib.data()), qsizetype(dib.size()));
    return QImage::fromData(file, "BMP");
}

}  // namespace

HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int, int, UINT flags)
{
    // Only numbered bitmap resources of the program's own resource handle are loaded. The size
    // arguments are ignored.
    if (type != IMAGE_BITMAP || instance != AfxGetResourceHandle() || !IS_INTRESOURCE(name))
        return nullptr;
    const auto dib = Resources::FindData(Resources::Type::Bitmap, WORD(reinterpret_cast<UINT_PTR>(name)));
    std::size_t bitsOffset = 0;
    // ReadHeader also rejects the empty span FindData gives for a missing resource.
    const std::optional<BITMAPINFOHEADER> header = ReadHeader(dib, bitsOffset);
    if (!header)
        return nullptr;
    QImage image = DecodeDib(dib, bitsOffset);
    if (image.isNull())
        return nullptr;
    auto record = std::make_unique<GdiObjectRecord>();
    record->kind = GdiKind::Bitmap;
    record->dibSection = (flags & LR_CREATEDIBSECTION) != 0;
    record->header = *header;
    // Without LR_CREATEDIBSECTION the pixels become 32-bit RGB, and the stored header says 32 bits
    // so that GetObjectA reports what is held.
    if (!record->dibSection) {
        image = image.convertToFormat(QImage::Format_RGB32);
        record->header.biBitCount = 32;
    }
    record->image = std::move(image);
    // The Gdi table owns the bitmap until DeleteObject succeeds on the handle.
    return Gdi::Add(std::move(record));
}
