#include "framework/qt/painting/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kReadableContrast = 4.5;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

// The colour as it is painted: eight bits a channel.
QColor WithLightness(int hue, int saturation, int lightness)
{
    return QColor(QColor::fromHsl(hue, saturation, lightness).rgb());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkBackground(const QColor& background)
{
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black);
}

QColor ReadableTextColour(const QColor& text, const QColor& background)
{
    if (!IsDarkBackground(background) || ContrastRatio(text, background) >= kReadableContrast)
        return text;
    int hue = 0, saturation = 0, lightness = 0;
    text.getHsl(&hue, &saturation, &lightness);
    // Luminance grows with lightness, and white (lightness 255) always reaches the ratio on a dark
    // background, so the least lightness that reaches it lies between the two.
    int tooDark = lightness;
    int enough = 255;
    while (enough - tooDark > 1) {
        const int middle = (tooDark + enough) / 2;
        (ContrastRatio(WithLightness(hue, saturation, middle), background) >= kReadableContrast ? enough : tooDark) =
            middle;
    }
    return WithLightness(hue, saturation, enough);
}
