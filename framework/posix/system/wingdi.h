#pragma once

// Win32 drawing services: device contexts, fonts, bitmaps (DIB sections), palettes and brushes.
#include "framework/posix/system/wintypes.h"

inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_DONTCARE = 0;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr LONG FW_BOLD = 700;
inline constexpr BYTE DEFAULT_CHARSET = 1;

struct LOGFONTA {
    LONG lfHeight;  // negative: character height in pixels; positive: cell height
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
};
using LOGFONT = LOGFONTA;
using LPLOGFONT = LOGFONTA*;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

inline constexpr DWORD BI_RGB = 0;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// What GetObjectA gives for a DIB section; pass sizeof(DIBSECTION) (its size differs from 32-bit Windows).
struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
using LPPALETTEENTRY = PALETTEENTRY*;

// palPalEntry runs on past its declared one entry: allocate the header and palNumEntries entries.
struct LOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
using LPLOGPALETTE = LOGPALETTE*;

// Background modes
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

// Raster operation
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// Stretch modes: COLORONCOLOR keeps whole pixels, HALFTONE averages them
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

// GetDeviceCaps
inline constexpr int BITSPIXEL = 12;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int RC_BITBLT = 0x0001;
inline constexpr int RC_PALETTE = 0x0100;

// Stock objects
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_PALETTE = 15;
inline constexpr int DEFAULT_GUI_FONT = 17;

// GetCurrentObject
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_PAL = 5;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;

// A memory device context with a 1 x 1 monochrome bitmap selected, compatible with hDC (or the screen).
HDC CreateCompatibleDC(HDC hDC);
BOOL DeleteDC(HDC hDC);
// Returns the object it replaces. A palette goes through SelectPalette instead.
HGDIOBJ SelectObject(HDC hDC, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC hDC, UINT type);
// Refuses (FALSE) an object still selected into a device context; stock objects are never deleted.
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
// Fills a LOGFONTA, BITMAP or DIBSECTION (by size) or a WORD entry count for a palette; returns the
// number of bytes written, 0 on failure.
int GetObjectA(HANDLE object, int size, LPVOID buffer);
int GetDeviceCaps(HDC hDC, int index);

HPALETTE SelectPalette(HDC hDC, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC hDC);
HPALETTE CreatePalette(const LOGPALETTE* logPalette);
HPALETTE CreateHalftonePalette(HDC hDC);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);
// The colour table of the DIB section selected into a memory device context.
UINT GetDIBColorTable(HDC hDC, UINT start, UINT count, RGBQUAD* colors);

// Copies only what lies inside the source's bitmap; the rest of the destination is left as it is.
BOOL BitBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int xSource, int ySource, DWORD rop);
// Copies the source rectangle scaled to the destination's, by the context's stretch mode; only what lies
// inside the source's bitmap is taken.
BOOL StretchBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int xSource, int ySource, int cxSource,
                int cySource, DWORD rop);
int SetStretchBltMode(HDC hDC, int mode);  // returns the previous mode, 0 on failure
// This implementation has no mapping modes: logical coordinates are device pixels.
BOOL DPtoLP(HDC hDC, LPPOINT points, int count);
COLORREF GetPixel(HDC hDC, int x, int y);

HFONT CreateFontIndirectA(const LOGFONTA* logFont);
BOOL GetTextExtentPointA(HDC hDC, LPCSTR text, int length, SIZE* size);
COLORREF SetTextColor(HDC hDC, COLORREF color);
COLORREF GetTextColor(HDC hDC);
COLORREF SetBkColor(HDC hDC, COLORREF color);
int SetBkMode(HDC hDC, int mode);
int GetBkMode(HDC hDC);

int FillRect(HDC hDC, const RECT* rect, HBRUSH brush);
