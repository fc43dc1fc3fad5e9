#pragma once

// Dialog units to pixels, as Windows does it: through the dialog font's base units, the average width of
// the 52 letters A-Z a-z and the font's height. x pixels = x * baseX / 4, y pixels = y * baseY / 8.
#include <QFont>
#include <QRect>

struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);
// Each of x, y, cx and cy is mapped on its own, rounded to the nearest pixel.
QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);
// a * b / c rounded to the nearest integer, halves away from zero.
int ScaleRounded(int a, int b, int c);
