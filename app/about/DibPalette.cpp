#include "app/about/DibPalette.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint64_t kMostPaletteColors = 256;
constexpr WORD kPaletteVersion = 0x300;

// 64 bits, so that 32 bits per pixel does not overflow the shift.
std::uint64_t ColorCount(const BITMAPINFOHEADER& header)
{
    return header.biClrUsed != 0 ? header.biClrUsed : std::uint64_t{1} << header.biBitCount;
}

void MakeColorTablePalette(CBitmap& dib, DWORD colors, CDC& screen, CPalette& palette)
{
    std::vector<RGBQUAD> table(colors);
    {
        CDC memoryDC;
        memoryDC.CreateCompatibleDC(&screen);
        memoryDC.SelectObject(&dib);
        GetDIBColorTable(memoryDC.GetSafeHdc(), 0, colors, table.data());
    }  // deleting the memory context releases the bitmap

    // The header with its one built-in entry, then the others; 32-bit words keep it aligned.
    std::vector<std::uint32_t> storage(2 + colors);
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
    logPalette->palVersion = kPaletteVersion;
    logPalette->palNumEntries = WORD(colors);
    PALETTEENTRY* entries = logPalette->palPalEntry;
    for (DWORD i = 0; i < colors; ++i)
        entries[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
    palette.CreatePalette(logPalette);
}

}  // namespace

void MakeDibPalette(CBitmap& dib, CPalette& palette)
{
    DIBSECTION section{};
    if (dib.GetObject(sizeof section, &section) == 0)
        return;
    const std::uint64_t colors = ColorCount(section.dsBmih);

    CClientDC screen(nullptr);
    if (colors > kMostPaletteColors)
        palette.CreateHalftonePalette(&screen);
    else
        MakeColorTablePalette(dib, DWORD(colors), screen, palette);
}
