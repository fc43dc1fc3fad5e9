#pragma once

// DIB sections of any form, made directly as the layer makes them from bitmap resources, for bitmaps the
// program's resources do not hold.
#include <QRgb>
#include <vector>

#include "framework/include/Framework.h"

// A small DIB section whose header says bitsPerPixel and colorsUsed, with the given colour table.
HBITMAP MakeDibSection(WORD bitsPerPixel, DWORD colorsUsed, const std::vector<QRgb>& colorTable);
