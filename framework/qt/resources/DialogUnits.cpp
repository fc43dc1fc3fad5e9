/*
 * Converts dialog units to pixels through a font's base units. ScaleRounded gives integer a * b /
 * c in 64 bits, rounded half away from zero, and returns -1 when c is 0. BaseUnitsOf measures the
 * font, and DialogUnitsToPixels scales each coordinate by those units.
 */
#include "framework/qt/resources/DialogUnits.h"

#include <QFontMetrics>
#include <cstdint>

int ScaleRounded(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = (c > 0 ? c : -c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // For example, 8 * 96 / 72 gives (768 + 36) / 72 = 11, and -3 * 1 / 2 gives -((3 + 1) / 2) =
    // -2.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c > 0 ? c : -c);
    return int(negative ? -magnitude : magnitude);
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average letter width is rounded: letters / 26 is twice the average, so adding 1 and
    // halving gives, for example, 390 -> 15 -> 8, where 390 / 52 = 7.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    // For example, with a base x of 6, x = 10 dialog units becomes 10 * 6 / 4 = 15 pixels.
    return QRect(ScaleRounded(x, units.x, 4), ScaleRounded(y, units.y, 8), ScaleRounded(cx, units.x, 4),
                 ScaleRounded(cy, units.y, 8));
}
