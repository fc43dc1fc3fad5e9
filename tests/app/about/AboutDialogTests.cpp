/*
 * Tests the About dialog by running it through RunModal, whose callback gets the live dialog
 * window. Checks cover the link control's colour, font, tip, cursor, accessibility, tab order and
 * focus rectangle. They also cover the program a click starts, the painted logo, and the GDI
 * objects and palettes painting uses. Each AboutBox test registers xdg-open with m_programs and
 * then reads the argument list of every start. Pixel checks compare client captures, either two
 * states of one dialog or CAboutDialog against a bare CDialog on the same IDD_ABOUT template.
 */
#include <gtest/gtest.h>

#include "tests/support/NamedCase.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/about/AboutDialog.h"
#include "tests/app/about/LinkProbes.h"
#include "tests/app/about/DialogControls.h"
#include "tests/support/ModalRun.h"
#include "res/ReelwrightWebAddress.h"
#include "tests/app/about/StandInPrograms.h"
#include "tests/support/AccessibleView.h"
#include "framework/qt/painting/TextContrast.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"

namespace {

using Starts = std::vector<std::vector<std::string>>;

const std::string kAddress = REELWRIGHT_WEB_ADDRESS;
// The colour the box sets for the link before a click; kRed is the one after a successful open.
constexpr COLORREF kBlue = RGB(0, 0, 238);
constexpr COLORREF kRed = RGB(255, 0, 0);
// The logo is 108 pixels square with its top-left corner at client (13, 13). The logo test checks
// the 180-pixel square from that corner, so pixels 13 through 192 on each axis.
constexpr int kLogoAt = 13;
constexpr int kLogoSide = 108;
constexpr int kCopiedSide = 180;

class AboutBox : public testing::Test {
protected:
    // Registered for every test so Starts("xdg-open") records each open with its arguments.
    void SetUp() override { m_programs.Add("xdg-open"); }

    StandInPrograms m_programs;
};

TEST_F(AboutBox, ShowsTheMakersPageAsABlueLinkWithoutUnderlineWithTheHandAndTheAddressAsTip)
{
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        const HWND link = ControlOf(dialog, IDC_WEB_LINK);
        EXPECT_EQ(TextOf(link), kAddress);
        const ColorAnswer colors = AskColors(dialog, link);
        EXPECT_EQ(colors.textColor, kBlue);
        EXPECT_EQ(colors.font.lfUnderline, 0);

        EXPECT_TRUE(TipShows(link, kAddress));
        const HCURSOR hand = UiTest::CursorShownOver(link);
        EXPECT_EQ(hand, LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LINK_CURSOR)));
        EXPECT_NE(hand, LoadCursorA(nullptr, IDC_ARROW));
        // The hand is the resource cursor, not the system arrow, and its hot spot must be (13, 6).
        const POINT hotSpot = UiTest::HotSpot(hand);
        EXPECT_EQ(hotSpot.x, 13);
        EXPECT_EQ(hotSpot.y, 6);
    });
}

TEST_F(AboutBox, AClickOpensThePageAndTurnsTheLinkRedUntilTheNextShowing)
{
    // A fresh dialog each time: the second showing must start blue again, so a visit does not
    // carry over. Each click starts xdg-open once with the address as its only argument.
    for (int showing = 0; showing < 2; ++showing) {
        CAboutDialog about;
        RunModal(about, [&](HWND dialog) {
            const HWND link = ControlOf(dialog, IDC_WEB_LINK);
            EXPECT_EQ(AskColors(dialog, link).textColor, kBlue);
            UiTest::ClickControl(dialog, IDC_WEB_LINK);
            EXPECT_EQ(AskColors(dialog, link).textColor, kRed);
        });
    }
    EXPECT_EQ(m_programs.Starts("xdg-open"), (Starts{{kAddress}, {kAddress}}));
}

TEST_F(AboutBox, TheLinkIsALinkThatAnAssistiveToolCanPress)
{
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        const HWND link = ControlOf(dialog, IDC_WEB_LINK);
        QAccessibleInterface* item = AccessibleOf(link);
        EXPECT_EQ(item->role(), QAccessible::Link);
        EXPECT_EQ(AccessibleName(item), kAddress);
        EXPECT_EQ(AccessibleText(item), kAddress);
        ASSERT_NE(item->actionInterface(), nullptr);
        // Pressing through the accessibility action must act like a click, turning the link red
        // and starting one open.
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(UiTest::WaitUntil([&] { return AskColors(dialog, link).textColor == kRed; })) << "as after a click";
    });
    EXPECT_EQ(m_programs.Starts("xdg-open"), (Starts{{kAddress}}));
}

// The pixels of the dialog's client area where two captures differ.
std::vector<POINT> Differences(const UiTest::Capture& a, const UiTest::Capture& b)
{
    // Walks a's width and height, so b must be at least that large; the callers pass two captures
    // of the same dialog.
    std::vector<POINT> differ;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y))
                differ.push_back({x, y});
    return differ;
}

// Whether the points are a rectangle's outline: each lies on the edge of the rectangle they span.
bool FormAnOutline(const std::vector<POINT>& points, CRect& bounds)
{
    // The first pass grows bounds to the smallest rectangle holding every point, with right and
    // bottom exclusive. The second pass rejects any point off the four edge lines. For (2,2),
    // (5,2), (2,4), (5,4) and (3,3) the bounds are (2,2)-(6,5), and (3,3) lies on none of x=2,
    // x=5, y=2, y=4, so the result is false. No points gives false.
    bounds = CRect();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const POINT p = points[i];
        bounds = i == 0 ? CRect(p.x, p.y, p.x + 1, p.y + 1)
                        : CRect(std::min<int>(bounds.left, p.x), std::min<int>(bounds.top, p.y),
                                std::max<int>(bounds.right, p.x + 1), std::max<int>(bounds.bottom, p.y + 1));
    }
    for (const POINT p : points)
        if (p.x != bounds.left && p.x != bounds.right - 1 && p.y != bounds.top && p.y != bounds.bottom - 1)
            return false;
    return !points.empty();
}

int FocusedId()
{
    const CWnd* focus = CWnd::GetFocus();
    // 0 when nothing has focus, which matches none of the ids checked.
    return focus ? focus->GetDlgCtrlID() : 0;
}

// OK keeps the first focus and Enter on it still ends the box; the link comes next in the tab order, shows
// a focus rectangle around its text, and Space and Enter open it there as a click does.
TEST_F(AboutBox, TheLinkIsTheTabStopAfterOkWithAFocusRectangleAndEnterOrSpaceOpensIt)
{
    CAboutDialog about;
    const INT_PTR result = RunModal(about, [&](HWND dialog) {
        const HWND link = ControlOf(dialog, IDC_WEB_LINK);
        // In the dialog's client coordinates, the same as the captures', so it can filter their
        // differences.
        const CRect linkRect = RectInParent(link);
        EXPECT_EQ(FocusedId(), IDOK);
        UiTest::PressKeys(dialog, "Tab");
        EXPECT_EQ(FocusedId(), IDC_WEB_LINK);
        UiTest::PressKeys(dialog, "Tab");
        // After two Tabs the focus is back on OK, which proves there are exactly two tab stops.
        ASSERT_EQ(FocusedId(), IDOK) << "the two tab stops";
        // Taken after a key press, so keyboard cues show in both captures and the change on the
        // link is just the focus rectangle.
        const UiTest::Capture okFocused = UiTest::CaptureClient(dialog);  // the keyboard's cues shown
        UiTest::PressKeys(dialog, "Tab");
        ASSERT_EQ(FocusedId(), IDC_WEB_LINK);
        EXPECT_TRUE(AccessibleOf(link)->state().focused);
        const UiTest::Capture linkFocused = UiTest::CaptureClient(dialog);

        // Only differences inside the link count; OK losing focus changes pixels elsewhere.
        std::vector<POINT> onLink;
        for (const POINT point : Differences(okFocused, linkFocused))
            if (linkRect.PtInRect(point))
                onLink.push_back(point);
        CRect outline;
        EXPECT_TRUE(FormAnOutline(onLink, outline)) << "a dotted rectangle, nothing inside it changed";
        EXPECT_GT(outline.Width(), linkRect.Width() / 2) << "around the address";
        // More changed pixels than the outline is wide, so more than one side is drawn.
        EXPECT_GT(onLink.size(), std::size_t(outline.Width())) << "on every side";

        // Space opens once and Return on the link opens again, which makes the two starts expected
        // at the end. Only Return on OK ends the box with IDOK.
        UiTest::PressKeys(dialog, "Space");
        EXPECT_EQ(AskColors(dialog, link).textColor, kRed) << "opened, as after a click";
        UiTest::PressKeys(dialog, "Return");
        EXPECT_TRUE(CWnd::FromHandle(dialog)->IsWindowVisible())
            << "Enter on the link opens it, and leaves the box open";
        EXPECT_EQ(AccessibleOf(link)->role(), QAccessible::Link);

        UiTest::PressKeys(dialog, "Tab");
        ASSERT_EQ(FocusedId(), IDOK);
        UiTest::PressKeys(dialog, "Return");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_programs.Starts("xdg-open"), (Starts{{kAddress}, {kAddress}}));
}

// A click on the link opens it and leaves the focus where it was: no rectangle for a mouse user.
TEST_F(AboutBox, AClickLeavesTheFocusOnOk)
{
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        // The click opens the link but focus stays on OK, so no focus rectangle is drawn.
        EXPECT_EQ(FocusedId(), IDOK);
    });
}

TEST_F(AboutBox, TheLogoIsAPictureNamedForAssistiveTools)
{
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        QAccessibleInterface* logo = AccessibleOf(ControlOf(dialog, IDC_LOGO_FRAME));
        EXPECT_EQ(logo->role(), QAccessible::Graphic);
        EXPECT_EQ(AccessibleName(logo), "Reelwright logo");
    });
}

// The link's pixel that stands out most from the background: a pixel the text covers fully. The link's
// text is what a capture without the link lacks.
QColor StrongestLinkPixel(HWND dialog, const QColor& background)
{
    // The link is hidden for a second capture, so the pixels that differ are its text. Of those,
    // the one whose lightness is farthest from the background wins. If nothing differs, the
    // background is returned.
    QWidget* link = UiTest::WidgetOf(ControlOf(dialog, IDC_WEB_LINK));
    const UiTest::Capture shown = UiTest::CaptureClient(dialog);
    link->hide();
    const UiTest::Capture without = UiTest::CaptureClient(dialog);
    link->show();
    const auto distance = [&](const QColor& c) { return std::abs(c.lightness() - background.lightness()); };
    QColor strongest = background;
    for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
        const COLORREF pixel = shown.pixels[i];
        const QColor colour(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
        if (pixel != without.pixels[i] && distance(colour) > distance(strongest))
            strongest = colour;
    }
    return strongest;
}

// The colours the box sets and reads back never change; only what is painted on a dark background does.
TEST_F(AboutBox, OnADarkBackgroundBothLinkColoursArePaintedReadableInTheirHueOnALightOneExactlyAsSet)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    for (const bool darkTheme : {false, true}) {
        QApplication::setPalette(darkTheme ? dark : light);
        const QColor background = (darkTheme ? dark : light).color(QPalette::Window);
        CAboutDialog about;
        RunModal(about, [&](HWND dialog) {
            // Blue is checked first; the click inside the loop is what turns the link red for the
            // second pass.
            for (const COLORREF set : {kBlue, kRed}) {
                if (set == kRed)
                    UiTest::ClickControl(dialog, IDC_WEB_LINK);
                EXPECT_EQ(AskColors(dialog, ControlOf(dialog, IDC_WEB_LINK)).textColor, set);
                const QColor chosen(GetRValue(set), GetGValue(set), GetBValue(set));
                const QColor painted = StrongestLinkPixel(dialog, background);
                // On the light background the painted pixel equals the set colour exactly. On the
                // dark one it must reach a contrast ratio of 4.5 and keep the hue within 2
                // degrees.
                if (!darkTheme) {
                    EXPECT_EQ(painted, chosen) << "light background: as set";
                    continue;
                }
                EXPECT_GE(ContrastRatio(painted, background), 4.5) << painted.name().toStdString();
                EXPECT_NEAR(painted.hslHue(), chosen.hslHue(), 2) << painted.name().toStdString();
            }
        });
    }
    QApplication::setPalette(light);
}

// What to do in the running box, and the result RunModal must return.
struct EndCase : NamedCase {
    std::function<void(HWND dialog)> act;
    INT_PTR result;
};

class AboutBoxEnds : public testing::TestWithParam<EndCase> {};

TEST_P(AboutBoxEnds, AsTheUserAsks)
{
    CAboutDialog about;
    EXPECT_EQ(RunModal(about, GetParam().act), GetParam().result);
}

// OK and Enter end with IDOK; Escape and the close box end with IDCANCEL.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxEnds,
    testing::Values(EndCase{"OkButton", [](HWND dialog) { UiTest::ClickControl(dialog, IDOK); }, IDOK},
                    EndCase{"Enter", [](HWND dialog) { UiTest::PressKeys(dialog, "Return"); }, IDOK},
                    EndCase{"Escape", [](HWND dialog) { UiTest::PressKeys(dialog, "Escape"); }, IDCANCEL},
                    EndCase{"CloseBox", [](HWND dialog) { UiTest::PressCloseBox(dialog); }, IDCANCEL}),
    CaseName());

bool Inside(const CRect& rect, int x, int y)
{
    return rect.PtInRect(POINT{x, y});
}

TEST(AboutLogo, IsPaintedPixelForPixelAtThirteenThirteenAndNothingBeyondIt)
{
    // Converted to RGB32 so each pixel compares as plain red, green and blue.
    const QImage logo = QImage(REELWRIGHT_LOGO_FILE).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(logo.width(), kLogoSide);
    ASSERT_EQ(logo.height(), kLogoSide);

    // The same template without the logo, for what the rest of the copied area shows. The link control
    // differs (colour, fitted size), so its rectangles are left out.
    UiTest::Capture plain, painted;
    CRect plainLink, paintedLink;
    // The same template without CAboutDialog's painting, giving what the area shows with no logo.
    CDialog withoutLogo(IDD_ABOUT);
    RunModal(withoutLogo, [&](HWND dialog) {
        plain = UiTest::CaptureClient(dialog);
        plainLink = RectInParent(ControlOf(dialog, IDC_WEB_LINK));
    });
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        painted = UiTest::CaptureClient(dialog);
        paintedLink = RectInParent(ControlOf(dialog, IDC_WEB_LINK));
    });
    ASSERT_EQ(painted.width, plain.width);
    ASSERT_EQ(painted.height, plain.height);
    // The logo must fit in the capture: at least 13 + 108 = 121 pixels wide.
    ASSERT_GE(painted.width, kLogoAt + kLogoSide);

    // Sampled in the plain capture at the logo's centre, (67, 67), where only background is
    // expected.
    const COLORREF background = plain.At(kLogoAt + kLogoSide / 2, kLogoAt + kLogoSide / 2);
    int logoMismatches = 0, beyondMismatches = 0;
    // Bounded by the capture size, so a small dialog limits the square checked rather than
    // indexing past it.
    for (int y = kLogoAt; y < std::min(kLogoAt + kCopiedSide, painted.height); ++y) {
        for (int x = kLogoAt; x < std::min(kLogoAt + kCopiedSide, painted.width); ++x) {
            if (x < kLogoAt + kLogoSide && y < kLogoAt + kLogoSide) {
                const QRgb expected = logo.pixel(x - kLogoAt, y - kLogoAt);
                // The frame's border lies over the logo's edge, as a control over the dialog's painting.
                const COLORREF shown = plain.At(x, y) == background
                                           ? RGB(qRed(expected), qGreen(expected), qBlue(expected))
                                           : plain.At(x, y);
                logoMismatches += painted.At(x, y) != shown;
            } else if (!Inside(plainLink, x, y) && !Inside(paintedLink, x, y)) {
                beyondMismatches += painted.At(x, y) != plain.At(x, y);
            }
        }
    }
    EXPECT_EQ(logoMismatches, 0);
    EXPECT_EQ(beyondMismatches, 0);
}

struct DisplayCase : NamedCase {
    bool paletteDisplay;
    // One entry per palette realised during a paint, giving its entry count.
    std::vector<int> realizedEachPaint;  // entry counts of the palettes realised
};

class AboutPaint : public testing::TestWithParam<DisplayCase> {
protected:
    // Resets after each case, even a failing one, so later tests paint on a true-colour display.
    void TearDown() override { UiTest::SetPaletteDisplay(false); }
};

TEST_P(AboutPaint, FreesAllItMakesAndRealisesTheLogosPaletteOnlyOnAPaletteDisplay)
{
    UiTest::SetPaletteDisplay(GetParam().paletteDisplay);
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        // This paint sets the baseline: what it makes may last, and the three later paints must
        // each leave the GDI object count unchanged.
        UiTest::CaptureClient(dialog);  // the first paint may make what lasts, such as the link's font
        const int level = UiTest::GdiObjectCount();
        for (int paint = 0; paint < 3; ++paint) {
            // Cleared before each paint so the list holds that paint alone: one 256-entry palette
            // on a palette display, none otherwise.
            UiTest::ForgetPalettesRealized();
            UiTest::CaptureClient(dialog);
            EXPECT_EQ(UiTest::GdiObjectCount(), level);
            EXPECT_EQ(UiTest::PalettesRealized(), GetParam().realizedEachPaint);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutPaint,
                         testing::Values(DisplayCase{"PaletteDisplay", true, {256}},
                                         DisplayCase{"TrueColourDisplay", false, {}}),
                         CaseName());

}  // namespace
