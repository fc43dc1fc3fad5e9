// Keyboard focus shown on push buttons and check boxes as Windows shows it: a dotted rectangle inside a
// focused button and around a focused check box's text, once the keyboard is used in the window or when
// the keyboard opened it; otherwise, and without the focus, Qt's own look to the pixel.
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

QImage Look(QWidget* widget)
{
    // RGB32 matches the format QtsLook paints in, so the two images compare pixel for pixel.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Qt's look of the control as it stands: the window's background under what its class paints.
QImage QtsLook(QAbstractButton* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    option.text = control->text();
    // Hover is mirrored from the control, so the mouse's position does not show up as a
    // difference.
    option.state.setFlag(QStyle::State_MouseOver, control->testAttribute(Qt::WA_Hover) && control->underMouse());
    // Any control that is not a QPushButton is drawn as a check box.
    QStyle::ControlElement element = QStyle::CE_CheckBox;
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        element = QStyle::CE_PushButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        // Sunken or raised follows isDown, as the button would paint it.
        option.state |= button->isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    } else {
        option.state |= control->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    QImage look(control->size(), QImage::Format_RGB32);
    // Filled with the window colour first, because a grab includes the background behind the
    // control.
    look.fill(control->palette().color(QPalette::Window));
    QPainter painter(&look);
    painter.setFont(control->font());
    painter.setPen(control->palette().color(QPalette::WindowText));
    // Drawn with the style directly, so only what the framework adds on top of Qt's painting
    // differs from Look.
    control->style()->drawControl(element, &option, &painter, control);
    return look;
}

// The pixels where two looks of one control differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b)
{
    std::vector<QPoint> differ;
    // Walks a's size and assumes b is the same size. Points come out row by row, left to right,
    // which the dotted check relies on.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ.emplace_back(x, y);
    return differ;
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect bounds;
    // Union of one-pixel rectangles; with no points the result is a null, empty QRect.
    for (const QPoint& point : points)
        bounds |= QRect(point, QSize(1, 1));
    return bounds;
}

// Tab from the Input box until the control has the focus.
void TabTo(CDialog& dialog, HWND hWnd, int id)
{
    // Starting from the Input box gives the Tab order a known start; at most 8 presses are tried
    // before the assertion.
    dialog.GetDlgItem(IDC_INPUT)->SetFocus();
    for (int presses = 0; presses < 8 && CWnd::GetFocus()->GetDlgCtrlID() != id; ++presses)
        UiTest::PressKeys(hWnd, "Tab");
    ASSERT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), id);
}

QAbstractButton* ButtonOf(CDialog& dialog, int id)
{
    return static_cast<QAbstractButton*>(UiTest::WidgetOf(*dialog.GetDlgItem(id)));
}

TEST(FocusIndicator, AButtonReachedByKeyboardShowsADottedRectangleInsideItsEdge)
{
    for (const int id : {IDC_OPEN, IDC_CONVERT}) {
        CDialog dialog(IDD_MAIN);
        RunModal(dialog, [&](HWND hWnd) {
            QAbstractButton* button = ButtonOf(dialog, id);
            // Reaching the button by Tab counts as keyboard use in the window, which is what makes
            // the rectangle show.
            TabTo(dialog, hWnd, id);
            const std::vector<QPoint> dots = Differences(QtsLook(button), Look(button));
            // The rectangle is expected 3 pixels inside each edge.
            const QRect inside = button->rect().adjusted(3, 3, -3, -3);
            // A rectangle drawn every other pixel has about w + h dots. For a 69x17 inside, more
            // than 34 + 8 = 42 differing pixels are required.
            EXPECT_GT(int(dots.size()), inside.width() / 2 + inside.height() / 2) << id;
            // One pixel of slack on the right and bottom, since a dotted edge may end on a gap
            // rather than a dot.
            EXPECT_EQ(Bounds(dots).adjusted(0, 0, 1, 1).contains(inside), true) << id << ": along all four edges";
            for (const QPoint& dot : dots) {
                const bool onEdge = dot.x() == inside.left() || dot.x() == inside.right() || dot.y() == inside.top() ||
                                    dot.y() == inside.bottom();
                EXPECT_TRUE(onEdge && inside.contains(dot)) << id << ": (" << dot.x() << ", " << dot.y() << ")";
            }
            // Because points come out row by row, two neighbours on one row mean a solid run, not
            // dots.
            for (std::size_t i = 1; i < dots.size(); ++i)
                EXPECT_FALSE(dots[i].y() == dots[i - 1].y() && dots[i].x() == dots[i - 1].x() + 1) << id << ": dotted";

            UiTest::PressKeys(hWnd, "Shift+Tab");
            // Once the focus leaves, the button must match Qt's drawing exactly.
            EXPECT_EQ(Look(button), QtsLook(button)) << id << ": without the focus, Qt's look";
            End(hWnd, IDOK);
        });
    }
}

TEST(FocusIndicator, ACheckBoxReachedByKeyboardShowsADottedRectangleAroundItsText)
{
    CDialog dialog(IDD_MAIN);
    RunModal(dialog, [&](HWND hWnd) {
        auto* box = ButtonOf(dialog, IDC_CHAR_WARNING);
        // Both states are tried because the indicator is drawn differently when checked.
        for (const bool checked : {false, true}) {
            box->setChecked(checked);
            // The focus is moved to the Input box first, so the text is measured without the
            // rectangle.
            dialog.GetDlgItem(IDC_INPUT)->SetFocus();
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QImage unfocused = QtsLook(box);
            std::vector<QPoint> ink;  // the text's dark pixels
            // Only pixels right of the indicator are scanned, and those darker than gray 128 are
            // taken as the text.
            for (int y = 0; y < unfocused.height(); ++y)
                for (int x = indicator.right() + 1; x < unfocused.width(); ++x)
                    if (qGray(unfocused.pixel(x, y)) < 128)
                        ink.emplace_back(x, y);
            const QRect text = Bounds(ink);
            ASSERT_FALSE(text.isEmpty());

            TabTo(dialog, hWnd, IDC_CHAR_WARNING);
            const std::vector<QPoint> dots = Differences(QtsLook(box), Look(box));
            const QRect around = Bounds(dots);
            EXPECT_GT(int(dots.size()), text.width() / 2) << checked;
            EXPECT_GT(around.left(), indicator.right()) << "the box itself is untouched";
            // The rectangle must lie strictly outside the text's bounds on all four sides.
            EXPECT_TRUE(around.left() < text.left() && around.right() > text.right() && around.top() < text.top() &&
                        around.bottom() > text.bottom())
                << checked;

            UiTest::PressKeys(hWnd, "Shift+Tab");
            EXPECT_EQ(Look(box), QtsLook(box)) << checked << ": without the focus, Qt's look";
        }
        End(hWnd, IDOK);
    });
}

// The About box opens with the focus on OK: it shows the rectangle when the keyboard opened the box, and
// looks as it was drawn when the mouse did.
TEST(FocusIndicator, ADialogOpenedFromTheKeyboardShowsItFromTheStartOneOpenedWithTheMouseDoesNot)
{
    for (const bool keyboard : {false, true}) {
        CDialog owner(IDD_MAIN);
        RunModal(owner, [&](HWND ownerWindow) {
            // The last input in the owner decides: Tab is keyboard use, a click on the Input box
            // is mouse use. The About box is then opened the same way in both cases.
            if (keyboard)
                UiTest::PressKeys(ownerWindow, "Tab");
            else
                UiTest::ClickControl(ownerWindow, IDC_INPUT);
            CDialog about(IDD_ABOUT);
            RunModal(about, [&](HWND aboutWindow) {
                QAbstractButton* ok = ButtonOf(about, IDOK);
                // The About box starts with the focus on OK, so any rectangle drawn there comes
                // from the opening cue alone.
                ASSERT_TRUE(ok->hasFocus());
                if (keyboard)
                    EXPECT_FALSE(Differences(QtsLook(ok), Look(ok)).empty()) << "opened from the keyboard";
                else
                    EXPECT_EQ(Look(ok), QtsLook(ok)) << "opened with the mouse";
                End(aboutWindow, IDOK);
            });
            End(ownerWindow, IDOK);
        });
    }
}

}  // namespace
