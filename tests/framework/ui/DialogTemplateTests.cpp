// Dialogs made from the program's templates: dialog units to pixels, each control's id, style bits and
// rectangle, the dialog font, and where a template at 0,0 is placed.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "framework/qt/resources/DialogUnits.h"
#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "tests/framework/ui/TitleBarButtons.h"
#include "framework/qt/resources/ResourceTables.h"
#include "res/resource.h"

namespace {

struct ScaleCase {
    int a, b, c, expected;
};

// Each case is a * b / c with the rounded result ScaleRounded must give, as the failure message
// prints it. 10*6/4 is exactly 15, 3*6/4 = 4.5 gives 5, -3*6/4 = -4.5 gives -5 (away from zero,
// not up to -4), 7*1/2 = 3.5 gives 4, and 5*13/8 = 8.125 gives 8.
TEST(DialogUnits, ScalingRoundsHalvesAwayFromZero)
{
    const ScaleCase cases[] = {
        {10, 6, 4, 15}, {3, 6, 4, 5}, {1, 13, 8, 2}, {-3, 6, 4, -5}, {0, 13, 8, 0}, {7, 1, 2, 4}, {5, 13, 8, 8},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(ScaleRounded(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(DialogUnits, EachCoordinateIsMappedThroughTheBaseUnits)
{
    // Horizontal values scale by the first base unit over 4 and vertical ones by the second over
    // 8. So 44*6/4 = 66 and 16*13/8 = 26, and swapping the axes or the divisors would change the
    // rectangle.
    const QRect pixels = DialogUnitsToPixels({6, 13}, 44, 16, 97, 14);
    EXPECT_EQ(pixels, QRect(66, 26, 146, 23));  // 145.5 and 22.75 round to 146 and 23
}

// The base units measured here, apart from the framework: average letter width and font height.
DialogBaseUnits MeasuredUnits(const QFont& font)
{
    // Base units are measured directly from the font, so a wrong result from the framework's own
    // measurement cannot also bend the expected rectangles.
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The 52 letters' width over 26 is twice the average width, and (x + 1) / 2 rounds that
    // average half up. Example: 338 / 26 = 13, then (13 + 1) / 2 = 7 for an average of 6.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

TEST(DialogTemplate, ControlsKeepIdStylesAndRectangleFromTheTemplate)
{
    // Expectations come straight from the resource table, not from the dialog that is built from
    // it.
    const Resources::DialogTemplate* main = Resources::FindDialog(IDD_MAIN);
    ASSERT_NE(main, nullptr);
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        const DialogBaseUnits units = MeasuredUnits(UiTest::WidgetOf(hWnd)->font());
        int checked = 0;
        for (const Resources::ControlTemplate& control : main->controls) {
            // GetDlgItem looks controls up by id, and IDC_STATIC does not name one control, so
            // those are skipped.
            if (control.id == IDC_STATIC)
                continue;
            CWnd* item = dialog.GetDlgItem(control.id);
            ASSERT_NE(item, nullptr) << control.id;
            EXPECT_EQ(item->GetDlgCtrlID(), control.id);
            // Styles are compared whole, so any bit the framework adds or drops while creating a
            // control fails here.
            EXPECT_EQ(item->GetStyle(), control.style) << control.id;
            EXPECT_EQ(item->GetExStyle(), control.exStyle) << control.id;
            CRect rect;
            item->GetWindowRect(rect);
            // The window rectangle is in screen coordinates; converting it to the dialog's client
            // area puts it in the frame the template's x and y use.
            dialog.ScreenToClient(rect);
            const QRect expected = DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
            EXPECT_EQ(QRect(rect.left, rect.top, rect.Width(), rect.Height()), expected) << control.id;
            ++checked;
        }
        // The count guards against a loop that checks fewer controls than the template holds while
        // still passing.
        EXPECT_EQ(checked, 14);
        End(hWnd, IDOK);
    });
}

TEST(DialogTemplate, StyleBitsGiveTheControlsTheirBehaviour)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        const auto widget = [&](int id) { return UiTest::WidgetOf(dialog.GetDlgItem(id)->m_hWnd); };
        // The default button comes from the template's style alone: IDC_OPEN maps to a default
        // QPushButton and IDC_CONVERT does not.
        EXPECT_TRUE(qobject_cast<QPushButton*>(widget(IDC_OPEN))->isDefault());
        EXPECT_FALSE(qobject_cast<QPushButton*>(widget(IDC_CONVERT))->isDefault());
        EXPECT_TRUE(qobject_cast<QLineEdit*>(widget(IDC_OUTPUT))->hasFrame());
        // A static without SS_NOTIFY lets the mouse through to the dialog; setting the bit changes that.
        QWidget* label = widget(IDC_NAME);
        EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The style is changed after creation through SetWindowLongA, and the widget attribute
        // must follow at once. So style writes are applied live, not only when the control is
        // made.
        SetWindowLongA(dialog.GetDlgItem(IDC_NAME)->m_hWnd, GWL_STYLE,
                       LONG(dialog.GetDlgItem(IDC_NAME)->GetStyle() | SS_NOTIFY));
        EXPECT_FALSE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
        // A static that reports clicks and is a tab stop is reached by Tab, as a link control is.
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        // SS_NOTIFY is already set above; adding WS_TABSTOP on top of it is what turns NoFocus
        // into TabFocus.
        SetWindowLongA(dialog.GetDlgItem(IDC_NAME)->m_hWnd, GWL_STYLE,
                       LONG(dialog.GetDlgItem(IDC_NAME)->GetStyle() | WS_TABSTOP));
        EXPECT_EQ(label->focusPolicy(), Qt::TabFocus);
        // Disabling through EnableWindow must both disable the widget and show up as WS_DISABLED
        // in the style.
        dialog.GetDlgItem(IDC_CONVERT)->EnableWindow(FALSE);
        EXPECT_FALSE(widget(IDC_CONVERT)->isEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDC_CONVERT)->GetStyle() & WS_DISABLED);
        End(hWnd, IDOK);
    });
}

// As on Windows: WS_SYSMENU gives the close button, WS_MINIMIZEBOX the minimize button, and no template
// here asks for a maximize button.
TEST(DialogTemplate, TheTitleBarHasTheButtonsTheTemplatesStylesGive)
{
    const struct {
        int id;
        std::string buttons;
    } templates[] = {{IDD_MAIN, "minimize close"}, {IDD_ABOUT, "close"}};
    for (const auto& t : templates) {
        // A fresh dialog is made and closed for each template, one after the other.
        CDialog dialog(t.id);
        RunModal(dialog, [&](HWND hWnd) {
            EXPECT_EQ(TitleBarButtons(*UiTest::WidgetOf(hWnd)), t.buttons) << t.id;
            End(hWnd, IDOK);
        });
    }
}

TEST(DialogTemplate, SetWindowPosPlacesAControlExactly)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        CWnd* label = dialog.GetDlgItem(IDC_NAME);
        // Reads the control back in dialog client coordinates as left, top, right, bottom.
        const auto placed = [&] {
            CRect rect;
            label->GetWindowRect(rect);
            dialog.ScreenToClient(rect);
            return rect;
        };
        // Position 10,20 with size 30x40 gives right 40 and bottom 60.
        label->SetWindowPos(nullptr, 10, 20, 30, 40, SWP_NOZORDER);
        EXPECT_EQ(placed(), CRect(10, 20, 40, 60));
        // SWP_NOMOVE ignores the 0,0, so the corner stays at 10,20 and the new 50x8 size gives
        // 60,28.
        label->SetWindowPos(nullptr, 0, 0, 50, 8, SWP_NOZORDER | SWP_NOMOVE);
        EXPECT_EQ(placed(), CRect(10, 20, 60, 28));
        // SWP_NOSIZE ignores the zero size and keeps 50x8, so the corner 5,6 gives 55,14.
        label->SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
        EXPECT_EQ(placed(), CRect(5, 6, 55, 14));
        End(hWnd, IDOK);
    });
}

TEST(DialogTemplate, DialogFontIsTheTemplateFontAtEightPoints)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        LOGFONT font{};
        const HFONT hFont = reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT));
        // GetObjectA must fill the whole LOGFONT, which shows the handle names a real font.
        ASSERT_EQ(GetObjectA(hFont, sizeof font, &font), int(sizeof font));
        EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
        // A negative lfHeight is the character height in pixels. 8 points at 96 dots per inch is
        // 8*96/72 = 10.67, which rounds to 11 and gives -11.
        EXPECT_EQ(font.lfHeight, -ScaleRounded(8, GetDeviceCaps(CClientDC(nullptr), LOGPIXELSY), 72));
        // Controls must carry the very same font handle as the dialog.
        EXPECT_EQ(reinterpret_cast<HFONT>(dialog.GetDlgItem(IDC_NAME)->SendMessage(WM_GETFONT)), hFont);
        End(hWnd, IDOK);
    });
}

TEST(DialogTemplate, TemplateAtOriginIsCentredOverItsOwnerOrTheScreen)
{
    CDialog main(IDD_MAIN);
    RunModal(main, [&](HWND mainWindow) {
        CRect mainRect;
        main.GetWindowRect(mainRect);
        // The expected centre is that of the primary screen's available area, not its full
        // geometry; the tolerance of 1 covers halves in odd sizes.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_NEAR(mainRect.CenterPoint().x, area.center().x(), 1);
        EXPECT_NEAR(mainRect.CenterPoint().y, area.center().y(), 1);

        CDialog about(IDD_ABOUT);  // no parent: owned by the active dialog
        RunModal(about, [&](HWND aboutWindow) {
            // The About box runs nested inside the main dialog's modal run, so the main dialog
            // still exists here and can be checked.
            EXPECT_FALSE(main.IsWindowEnabled()) << "the owner is disabled while the box runs";
            CRect aboutRect;
            about.GetWindowRect(aboutRect);
            EXPECT_NEAR(aboutRect.CenterPoint().x, mainRect.CenterPoint().x, 1);
            EXPECT_NEAR(aboutRect.CenterPoint().y, mainRect.CenterPoint().y, 1);
            End(aboutWindow, IDOK);
        });
        // Once the About box ends, its owner is enabled again.
        EXPECT_TRUE(main.IsWindowEnabled());
        End(mainWindow, IDOK);
    });
}

}  // namespace
