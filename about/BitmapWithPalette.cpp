#include "AboutDialog.h"

#include <cstdint>
#include <vector>

namespace {

constexpr DWORD kMostPaletteColors = 256;
constexpr WORD kPaletteVersion = 0x300;

// 64 bits, so that 32 bits per pixel does not overflow the shift.
std::uint64_t ColorCount(const BITMAPINFOHEADER& header)
{
    return header.biClrUsed != 0 ? header.biClrUsed : std::uint64_t{1} << header.biBitCount;
}

// A palette whose entries are the bitmap's colour table, in its order.
void MakeColorTablePalette(CBitmap& bitmap, DWORD colors, CDC& screen, CPalette& palette)
{
    std::vector<RGBQUAD> table(colors);
    {
        CDC memoryDC;
        memoryDC.CreateCompatibleDC(&screen);
        memoryDC.SelectObject(&bitmap);
        GetDIBColorTable(memoryDC.GetSafeHdc(), 0, colors, table.data());
    }  // deleting the memory context releases the bitmap

    // The header with its one built-in entry, then the others: 32-bit words keep it aligned.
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

BOOL CAboutDialog::LoadBitmapWithPalette(LPCSTR bitmapName, CBitmap& bitmap, CPalette& palette)
{
    HANDLE loaded = LoadImageA(AfxGetResourceHandle(), bitmapName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!loaded)
        return FALSE;
    bitmap.Attach(loaded);

    DIBSECTION section{};
    bitmap.GetObject(sizeof section, &section);
    const std::uint64_t colors = ColorCount(section.dsBmih);

    CClientDC screen(nullptr);
    if (colors > kMostPaletteColors)
        palette.CreateHalftonePalette(&screen);
    else
        MakeColorTablePalette(bitmap, DWORD(colors), screen, palette);
    return TRUE;
}
