// Text colours on dark backgrounds: lifted to a readable contrast keeping their hue; on light
// backgrounds, and where already readable, exactly as given.
#include <QColor>
#include <gtest/gtest.h>

#include "framework/qt/painting/TextContrast.h"

namespace {

// One colour pair; lifted says whether ReadableTextColour must change the text colour or return it
// unchanged.
struct ContrastCase {
    const char* what;
    QColor text;
    QColor background;
    bool lifted;
};

TEST(TextContrast, ColoursBelowFourAndAHalfToOneOnDarkBackgroundsAreLiftedKeepingTheirHue)
{
    const QColor darkGrey(0x35, 0x35, 0x35);
    // The first four start below 4.5 to 1 on a dark background; the next is readable already, and
    // the last two sit on light backgrounds.
    const ContrastCase cases[] = {
        {"link blue on dark grey", QColor(0, 0, 238), darkGrey, true},
        {"visited red on dark grey", QColor(255, 0, 0), darkGrey, true},
        {"visited purple on black", QColor(85, 26, 139), Qt::black, true},
        {"grey on dark grey", QColor(0x60, 0x60, 0x60), darkGrey, true},
        {"light text on dark grey, readable already", QColor(0xEE, 0xEE, 0xEE), darkGrey, false},
        {"link blue on the light dialog", QColor(0, 0, 238), QColor(0xEF, 0xEF, 0xEF), false},
        {"pale yellow on white: light backgrounds are left as set", QColor(255, 255, 160), Qt::white, false},
    };
    for (const ContrastCase& c : cases) {
        const QColor painted = ReadableTextColour(c.text, c.background);
        if (!c.lifted) {
            EXPECT_EQ(painted, c.text) << c.what;
            continue;
        }
        // The case must start below 4.5, and the result must land between 4.5 and 5.0, so the lift
        // is only as large as needed.
        EXPECT_LT(ContrastRatio(c.text, c.background), 4.5) << c.what;
        EXPECT_GE(ContrastRatio(painted, c.background), 4.5) << c.what;
        EXPECT_LT(ContrastRatio(painted, c.background), 5.0) << c.what << ": lifted no further than needed";
        // Lifted means lighter, with hue and saturation kept within rounding.
        EXPECT_GT(painted.lightness(), c.text.lightness()) << c.what;
        EXPECT_NEAR(painted.hslHue(), c.text.hslHue(), 1) << c.what << ": the hue, but for rounding";
        EXPECT_NEAR(painted.hslSaturation(), c.text.hslSaturation(), 2) << c.what;
    }
}

TEST(TextContrast, RatiosAndDarkness)
{
    // The ratio does not depend on order: black and white give 21 both ways, and a colour against
    // itself gives 1.
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x80, 0x40, 0x20), QColor(0x80, 0x40, 0x20)), 1.0);
    EXPECT_NEAR(ContrastRatio(QColor(0, 0, 238), QColor(0x35, 0x35, 0x35)), 1.31, 0.01);
    // Greys at 0x70 count as dark and 0x80 not, so the boundary lies between them.
    EXPECT_TRUE(IsDarkBackground(QColor(0x35, 0x35, 0x35)));
    EXPECT_TRUE(IsDarkBackground(QColor(0x70, 0x70, 0x70)));
    EXPECT_FALSE(IsDarkBackground(QColor(0x80, 0x80, 0x80)));
    EXPECT_FALSE(IsDarkBackground(QColor(0xEF, 0xEF, 0xEF)));
}

}  // namespace
