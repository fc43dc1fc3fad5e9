/*
 * Runs the About dialog modally through a UI test harness and checks what a user and an assistive
 * tool meet: the link's text, colours, tip and cursor, the program it starts, and how each way of
 * closing ends the dialog. Further tests check that the logo is painted exactly in place and that
 * painting leaks no GDI objects and realises a palette only on a palette display. The fixture's
 * StandInPrograms supplies a recording xdg-open, so a click records its arguments rather than
 * opening a browser. Starts reads those arguments back once the dialogs are gone.
 */
#include <gtest/gtest.h>

#include "tests/support/NamedCase.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <cstdlib>
#include <functional>
#include <string>

#include "about/AboutDialog.h"
#include "tests/about/LinkProbes.h"
#include "tests/about/DialogControls.h"
#include "tests/support/ModalRun.h"
#include "res/ReelwrightWebAddress.h"
#include "tests/about/StandInPrograms.h"
#include "tests/support/AccessibleView.h"
#include "app/framework/qt/painting/TextContrast.h"
#include "app/framework/testing/UiTestSeams.h"
#include "res/resource.h"

namespace {

using Starts = std::vector<std::vector<std::string>>;

const std::string kAddress = REELWRIGHT_WEB_ADDRESS;
// Blue is the link's colour before a click and red after it.
constexpr COLORREF kBlue = RGB(0, 0, 238);
constexpr COLORREF kRed = RGB(255, 0, 0);
// The logo's top-left corner in client pixels, its side, and the side of the square compared
// against the plain template, which reaches past the logo to catch stray painting.
constexpr int kLogoAt = 13;
constexpr int kLogoSide = 108;
constexpr int kCopiedSide = 180;

class AboutBox : public testing::Test {
protected:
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
        // The cursor must be the resource's own hand, not the arrow, with its hot spot pinned at
        // (13, 6).
        EXPECT_NE(hand, LoadCursorA(nullptr, IDC_ARROW));
        const POINT hotSpot = UiTest::HotSpot(hand);
        EXPECT_EQ(hotSpot.x, 13);
        EXPECT_EQ(hotSpot.y, 6);
    });
}

TEST_F(AboutBox, AClickOpensThePageAndTurnsTheLinkRedUntilTheNextShowing)
{
    // Two dialogs in turn: the second must start blue again, so the red state lasts one showing
    // only, and each click starts the program once.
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
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect after the call returns, so the test waits for the colour
        // instead of reading it at once.
        EXPECT_TRUE(UiTest::WaitUntil([&] { return AskColors(dialog, link).textColor == kRed; })) << "as after a click";
    });
    EXPECT_EQ(m_programs.Starts("xdg-open"), (Starts{{kAddress}}));
}

// The link's pixel that stands out most from the background: a pixel the text covers fully. The link's
// text is what a capture without the link lacks.
QColor StrongestLinkPixel(HWND dialog, const QColor& background)
{
    QWidget* link = UiTest::WidgetOf(ControlOf(dialog, IDC_WEB_LINK));
    // Capturing with and without the link isolates its pixels; the link is shown again so later
    // captures include it.
    const UiTest::Capture shown = UiTest::CaptureClient(dialog);
    link->hide();
    const UiTest::Capture without = UiTest::CaptureClient(dialog);
    link->show();
    // Distance is lightness only, so the pixel most unlike the background in brightness wins; with
    // no differing pixel the background itself is returned.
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
            for (const COLORREF set : {kBlue, kRed}) {
                // The second pass clicks first, so both colours are checked in one showing.
                if (set == kRed)
                    UiTest::ClickControl(dialog, IDC_WEB_LINK);
                EXPECT_EQ(AskColors(dialog, ControlOf(dialog, IDC_WEB_LINK)).textColor, set);
                const QColor chosen(GetRValue(set), GetGValue(set), GetBValue(set));
                const QColor painted = StrongestLinkPixel(dialog, background);
                if (!darkTheme) {
                    EXPECT_EQ(painted, chosen) << "light background: as set";
                    continue;
                }
                // On the dark palette the painted colour may differ from the set one, but it must
                // contrast at least 4.5 with the background and keep its hue within 2.
                EXPECT_GE(ContrastRatio(painted, background), 4.5) << painted.name().toStdString();
                EXPECT_NEAR(painted.hslHue(), chosen.hslHue(), 2) << painted.name().toStdString();
            }
        });
    }
    QApplication::setPalette(light);
}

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

// Each case closes the dialog one way and gives the result DoModal must return: IDOK for the
// button and Enter, IDCANCEL for Escape and the close box.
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
    const QImage logo = QImage(REELWRIGHT_LOGO_FILE).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(logo.width(), kLogoSide);
    ASSERT_EQ(logo.height(), kLogoSide);

    // The same template without the logo, for what the rest of the copied area shows. The link control
    // differs (colour, fitted size), so its rectangles are left out.
    UiTest::Capture plain, painted;
    CRect plainLink, paintedLink;
    // A plain CDialog on the same template paints everything but the logo.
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
    ASSERT_GE(painted.width, kLogoAt + kLogoSide);

    // The plain dialog's colour at the logo's centre stands for the background.
    const COLORREF background = plain.At(kLogoAt + kLogoSide / 2, kLogoAt + kLogoSide / 2);
    int logoMismatches = 0, beyondMismatches = 0;
    // The loops are clamped to the client size, so a dialog smaller than the copied square is
    // compared only where it has pixels.
    for (int y = kLogoAt; y < std::min(kLogoAt + kCopiedSide, painted.height); ++y) {
        for (int x = kLogoAt; x < std::min(kLogoAt + kCopiedSide, painted.width); ++x) {
            // Inside the logo's square, a pixel must be the logo's pixel where the plain dialog
            // shows background and the plain pixel elsewhere; outside the square, away from either
            // link rectangle, both captures must match.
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
    std::vector<int> realizedEachPaint;  // entry counts of the palettes realised
};

class AboutPaint : public testing::TestWithParam<DisplayCase> {
protected:
    // The palette display is a process-wide setting, so it is turned back off for the tests that
    // follow.
    void TearDown() override { UiTest::SetPaletteDisplay(false); }
};

TEST_P(AboutPaint, FreesAllItMakesAndRealisesTheLogosPaletteOnlyOnAPaletteDisplay)
{
    UiTest::SetPaletteDisplay(GetParam().paletteDisplay);
    CAboutDialog about;
    RunModal(about, [&](HWND dialog) {
        UiTest::CaptureClient(dialog);  // the first paint may make what lasts, such as the link's font
        // The count is taken after the first paint, so objects made once and kept do not count
        // against later paints.
        const int level = UiTest::GdiObjectCount();
        for (int paint = 0; paint < 3; ++paint) {
            // Each paint's palettes are recorded afresh: one 256-entry palette per paint on a
            // palette display, none on a true-colour one.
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
