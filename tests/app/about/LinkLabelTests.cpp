/*
 * Tests CLinkLabel attached by SubclassWindow to the static link control of a plain IDD_ABOUT
 * dialog. Which address a click opens depends on the text and SetAddress, and which colour it
 * paints depends on visited state and SetLinkColors. Attaching resizes the window to its text,
 * keeping the edge its alignment style names. The label makes one underlined font only when
 * underlined and frees it with itself. m_programs registers xdg-open per test, and starts are read
 * back as argument lists. Re-registering it with "exit 3" makes the next open fail.
 */
#include <gtest/gtest.h>

#include "tests/support/NamedCase.h"

#include <functional>
#include <string>

#include "app/about/LinkLabel.h"
#include "tests/app/about/LinkProbes.h"
#include "tests/app/about/DialogControls.h"
#include "tests/support/ModalRun.h"
#include "tests/app/about/StandInPrograms.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"

namespace {

using Starts = std::vector<std::vector<std::string>>;

// A COLORREF holds 0x00BBGGRR, so this is RGB(0, 0, 238) and the visited colour is RGB(85, 26,
// 139).
constexpr COLORREF kDefaultLinkColor = 0x00EE0000;
constexpr COLORREF kDefaultVisitedColor = 0x008B1A55;
const std::string kText = "http://www.example.com/software/reelwright/";

LOGFONT LogFontOf(HGDIOBJ font)
{
    // Zeroed first, so whatever GetObjectA leaves unfilled reads as zero.
    LOGFONT logFont{};
    GetObjectA(font, sizeof logFont, &logFont);
    return logFont;
}

SIZE DefaultFontExtent(HWND control, const std::string& text)
{
    CWnd* window = CWnd::FromHandle(control);
    // The DC from GetDC gets no font selected here, so the extent is measured in that DC's default
    // font.
    CDC* dc = window->GetDC();
    SIZE extent{};
    GetTextExtentPointA(dc->GetSafeHdc(), text.c_str(), int(text.size()), &extent);
    window->ReleaseDC(dc);
    return extent;
}

// Static control 1008 of the About template, left to the test to attach.
class LinkLabelTest : public testing::Test {
protected:
    // Message boxes are answered for the duration of each test, and TearDown turns that off again.
    // ForgetShownBoxes leaves MessageBoxesShown with just this test's boxes.
    void SetUp() override
    {
        m_programs.Add("xdg-open");
        UiTest::AnswerMessageBoxes(true);
        UiTest::ForgetShownBoxes();
    }
    void TearDown() override { UiTest::AnswerMessageBoxes(false); }

    void WithControl(const std::function<void(HWND dialog, HWND control)>& test)
    {
        // A plain CDialog, so the link control is an ordinary static until the test subclasses it.
        CDialog host(IDD_ABOUT);
        RunModal(host, [&](HWND dialog) { test(dialog, ControlOf(dialog, IDC_WEB_LINK)); });
    }

    StandInPrograms m_programs;
};

TEST_F(LinkLabelTest, AnUnconfiguredLinkTakesItsAddressFromItsTextAndShowsTheArrow)
{
    WithControl([&](HWND dialog, HWND control) {
        CWnd::FromHandle(control)->SetWindowText(kText.c_str());
        CLinkLabel link;
        ASSERT_TRUE(link.SubclassWindow(control));

        // Attaching sets SS_NOTIFY. With no cursor set, the arrow shows, unlike the hand of the
        // About box.
        EXPECT_TRUE(link.GetStyle() & SS_NOTIFY);
        EXPECT_TRUE(TipShows(control, kText));
        EXPECT_EQ(UiTest::CursorShownOver(control), LoadCursorA(nullptr, IDC_ARROW));
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(m_programs.Starts("xdg-open"), Starts{{kText}});
    });
}

TEST_F(LinkLabelTest, AnEmptyControlShowsTheAddressSetBeforeAttaching)
{
    WithControl([&](HWND dialog, HWND control) {
        CWnd::FromHandle(control)->SetWindowText("");
        CLinkLabel link;
        link.SetAddress(kText);
        // The address is set before attaching, and it fills the empty text.
        ASSERT_TRUE(link.SubclassWindow(control));

        EXPECT_EQ(TextOf(control), kText);
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(m_programs.Starts("xdg-open"), Starts{{kText}});
    });
}

TEST_F(LinkLabelTest, AnAddressSetLaterChangesTheTargetAndTheTipButNotTheTextOrSize)
{
    const std::string later = "http://other.example/a/much/longer/address/than/the/text/shown/";
    WithControl([&](HWND dialog, HWND control) {
        CWnd::FromHandle(control)->SetWindowText(kText.c_str());
        CLinkLabel link;
        ASSERT_TRUE(link.SubclassWindow(control));
        const CRect fitted = RectInParent(control);

        // After attaching, SetAddress changes only the target and tip; the text and fitted
        // rectangle stay.
        link.SetAddress(later);
        EXPECT_EQ(TextOf(control), kText);
        EXPECT_EQ(RectInParent(control), fitted);
        EXPECT_TRUE(TipShows(control, later));
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(m_programs.Starts("xdg-open"), Starts{{later}});
    });
}

struct FitCase : NamedCase {
    // widthMore and heightMore set how much bigger the window is than its text before attaching.
    // The shifts and overs give the edge moves and leftover size after.
    // CentredOddWiderEndsOneWider has 11 extra, 11 / 2 = 5 is trimmed on each side, and 1 pixel
    // stays on the right.
    DWORD style;                // alignment bits
    int widthMore, heightMore;  // of the window than of its text, before
    int leftShift, topShift;    // after
    int widthOver, heightOver;  // of the window than of its text, after
};

class FitToText : public LinkLabelTest, public testing::WithParamInterface<FitCase> {};

TEST_P(FitToText, SizesTheWindowToItsTextKeepingTheEdgeItsAlignmentNames)
{
    const FitCase& c = GetParam();
    WithControl([&](HWND, HWND control) {
        CWnd* window = CWnd::FromHandle(control);
        window->SetWindowText(kText.c_str());
        // Clears SS_CENTER and SS_RIGHT and then sets the case's bits; SS_LEFT is 0.
        SetWindowLongA(control, GWL_STYLE, LONG((window->GetStyle() & ~DWORD(SS_CENTER | SS_RIGHT)) | c.style));
        const SIZE text = DefaultFontExtent(control, kText);
        // The window is placed at (40, 30) with the case's margins, so any change comes from
        // SubclassWindow.
        const CRect before(CPoint(40, 30), CSize(text.cx + c.widthMore, text.cy + c.heightMore));
        window->SetWindowPos(nullptr, before.left, before.top, before.Width(), before.Height(), SWP_NOZORDER);

        CLinkLabel link;
        ASSERT_TRUE(link.SubclassWindow(control));

        const CRect after = RectInParent(control);
        EXPECT_EQ(after.left, before.left + c.leftShift);
        EXPECT_EQ(after.top, before.top + c.topShift);
        EXPECT_EQ(after.Width(), text.cx + c.widthOver);
        EXPECT_EQ(after.Height(), text.cy + c.heightOver);
    });
}

// SS_CENTER | SS_RIGHT is 3, and bit zero alone makes it centred. Without SS_CENTERIMAGE the top
// edge stays put. With it, 9 extra moves the top 4 and leaves 1, and -6 moves it up 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitToText,
    testing::Values(FitCase{"CentredEvenWider", SS_CENTER, 10, 0, 5, 0, 0, 0},
                    FitCase{"CentredOddWiderEndsOneWider", SS_CENTER, 11, 0, 5, 0, 1, 0},
                    FitCase{"CentredOddNarrowerEndsOneNarrower", SS_CENTER, -11, 0, -5, 0, -1, 0},
                    FitCase{"CentredNarrowerGrowsBothWays", SS_CENTER, -10, 0, -5, 0, 0, 0},
                    FitCase{"AnyTypeWithBitZeroCountsAsCentred", SS_CENTER | SS_RIGHT, 10, 0, 5, 0, 0, 0},
                    FitCase{"LeftNarrowerGrowsRight", SS_LEFT, -20, 0, 0, 0, 0, 0},
                    FitCase{"LeftWiderKeepsLeftEdge", SS_LEFT, 20, 0, 0, 0, 0, 0},
                    FitCase{"RightNarrowerGrowsLeft", SS_RIGHT, -20, 0, -20, 0, 0, 0},
                    FitCase{"RightWiderKeepsRightEdge", SS_RIGHT, 20, 0, 20, 0, 0, 0},
                    FitCase{"TallerKeepsTopEdge", SS_CENTER, 0, 9, 0, 0, 0, 0},
                    FitCase{"CentredImageTallerOdd", SS_CENTER | SS_CENTERIMAGE, 0, 9, 0, 4, 0, 1},
                    FitCase{"CentredImageShorterGrowsBothWays", SS_LEFT | SS_CENTERIMAGE, 0, -6, 0, -3, 0, 0}),
    CaseName());

TEST_F(LinkLabelTest, TheTextIsTheLinkColourUntilAClickSucceedsAndAgainAfterOneFails)
{
    WithControl([&](HWND dialog, HWND control) {
        CLinkLabel link;
        ASSERT_TRUE(link.SubclassWindow(control));

        // Unvisited text paints in the default link colour on a transparent background with the
        // null brush.
        const ColorAnswer unvisited = AskColors(dialog, control);
        EXPECT_EQ(unvisited.textColor, kDefaultLinkColor);
        EXPECT_EQ(unvisited.backgroundMode, TRANSPARENT);
        EXPECT_EQ(unvisited.brush, GetStockObject(NULL_BRUSH));

        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(AskColors(dialog, control).textColor, kDefaultVisitedColor);
        EXPECT_TRUE(UiTest::MessageBoxesShown().empty());

        // Re-registered so the next open fails. The text returns to the link colour, one
        // exclamation beep sounds, and one box names the failure.
        m_programs.Add("xdg-open", "exit 3");
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(AskColors(dialog, control).textColor, kDefaultLinkColor);
        EXPECT_EQ(UiTest::BeepsSounded(), std::vector<UINT>{MB_ICONEXCLAMATION});
        ASSERT_EQ(UiTest::MessageBoxesShown().size(), 1u);
        EXPECT_EQ(
            UiTest::MessageBoxesShown().front().text,
            "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.");

        // Registered plainly again, so the next click succeeds and the text turns to the visited
        // colour.
        m_programs.Add("xdg-open");
        UiTest::ClickControl(dialog, IDC_WEB_LINK);
        EXPECT_EQ(AskColors(dialog, control).textColor, kDefaultVisitedColor);
    });
}

TEST_F(LinkLabelTest, SetColorsAndVisitedStateChooseTheTextColour)
{
    WithControl([&](HWND dialog, HWND control) {
        CLinkLabel link;
        ASSERT_TRUE(link.SubclassWindow(control));
        // The first colour is for unvisited text and the second for visited; SetVisitedState picks
        // between them.
        link.SetLinkColors(RGB(1, 2, 3), RGB(4, 5, 6));
        EXPECT_EQ(link.GetUnvisitedColor(), RGB(1, 2, 3));
        EXPECT_EQ(AskColors(dialog, control).textColor, RGB(1, 2, 3));
        link.SetVisitedState(TRUE);
        EXPECT_EQ(AskColors(dialog, control).textColor, RGB(4, 5, 6));
        link.SetVisitedState(FALSE);
        EXPECT_EQ(AskColors(dialog, control).textColor, RGB(1, 2, 3));
    });
}

struct FontCase : NamedCase {
    bool underlined;
    bool windowHasFont;
    // The number of GDI objects the attached label must hold.
    int fontsMade;
};

class LinkFont : public LinkLabelTest, public testing::WithParamInterface<FontCase> {};

TEST_P(LinkFont, AnUnderlinedCopyOfTheWindowsFontIsMadeOnceOnlyWhenUnderlined)
{
    const FontCase& c = GetParam();
    WithControl([&](HWND dialog, HWND control) {
        // WM_SETFONT with 0 removes the window's font, so WM_GETFONT returns null and the stock
        // SYSTEM_FONT is what is drawn in.
        if (!c.windowHasFont)
            SendMessageA(control, WM_SETFONT, 0, TRUE);
        const auto windowFont = reinterpret_cast<HGDIOBJ>(SendMessageA(control, WM_GETFONT, 0, 0));
        const LOGFONT drawnIn = LogFontOf(windowFont ? windowFont : GetStockObject(SYSTEM_FONT));
        const int objectsBefore = UiTest::GdiObjectCount();
        {
            CLinkLabel link;
            ASSERT_TRUE(link.SubclassWindow(control));
            link.SetUnderlined(c.underlined);

            // Three paints but at most one font made: the underlined copy is made once and reused.
            for (int paint = 0; paint < 3; ++paint) {
                const LOGFONT font = AskColors(dialog, control).font;
                EXPECT_EQ(font.lfUnderline != 0, c.underlined);
                if (c.underlined) {
                    EXPECT_EQ(font.lfHeight, drawnIn.lfHeight);
                    EXPECT_STREQ(font.lfFaceName, drawnIn.lfFaceName);
                }
            }
            EXPECT_EQ(UiTest::GdiObjectCount(), objectsBefore + c.fontsMade);
        }
        // The label's scope has ended, so the font must be freed with it.
        EXPECT_EQ(UiTest::GdiObjectCount(), objectsBefore) << "the font outlived the control";
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkFont,
                         testing::Values(FontCase{"Underlined", true, true, 1},
                                         FontCase{"UnderlinedWithoutAFontOfItsOwn", true, false, 1},
                                         FontCase{"NotUnderlined", false, true, 0}),
                         CaseName());

}  // namespace
