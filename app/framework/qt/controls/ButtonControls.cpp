/*
 * Push buttons and check boxes that paint the keyboard focus cue themselves. Each lets Qt paint
 * the control and then, when ShowsFocusCue allows it, draws a dotted one-pixel rectangle over it.
 * On the push button the rectangle runs three pixels inside the edge. On the check box it frames
 * the label text.
 */
#include "app/framework/qt/controls/ButtonControls.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "app/framework/qt/controls/KeyboardCues.h"

namespace {

// How far inside a push button's edge the rectangle runs.
constexpr int kButtonInset = 3;

// Every other pixel along the rectangle's edge.
void DrawFocusRectangle(QWidget& widget, const QRect& rect, const QColor& colour)
{
    QPainter painter(&widget);
    QPen dotted(colour, 1);
    dotted.setCosmetic(true);
    dotted.setDashPattern({1.0, 1.0});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height,
    // so shrinking by one keeps the dots on the rectangle's own last row and column.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

PushButtonControl::PushButtonControl(QWidget* parent) : QPushButton(parent) {}

void PushButtonControl::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (ShowsFocusCue(*this)) {
        const QRect inside = rect().adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
        DrawFocusRectangle(*this, inside, palette().color(QPalette::ButtonText));
    }
}

CheckBoxControl::CheckBoxControl(QWidget* parent) : QCheckBox(parent) {}

void CheckBoxControl::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    // A check box without text gets no cue, since the cue frames its label.
    if (!ShowsFocusCue(*this) || text().isEmpty())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    const QRect label = fontMetrics().boundingRect(contents, flags, text());
    // The frame sits one pixel around the text and is clipped to the widget, so it never runs past
    // the widget's edge.
    DrawFocusRectangle(*this, label.adjusted(-1, -1, 1, 1).intersected(rect()), palette().color(QPalette::WindowText));
}
