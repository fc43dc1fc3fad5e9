#pragma once

// Text colours that stay readable on dark desktop themes. A program picks its colours for the light
// dialogs it was made on (a link's blue); on a dark background such a colour can all but vanish.
#include <QColor>

// The contrast ratio of two colours as accessibility guidelines measure it: 1 (the same) to 21 (black on
// white), from their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);
// A background is dark when white text stands out on it more than black text does.
bool IsDarkBackground(const QColor& background);
// The colour to paint text in: on a dark background, a colour below 4.5:1 is lightened, keeping its hue and
// saturation, just far enough to reach it; anything else as given.
QColor ReadableTextColour(const QColor& text, const QColor& background);
