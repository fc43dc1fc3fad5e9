/*
 * Paints a dotted focus rectangle on top of Qt's own drawing of push buttons and check boxes
 * whenever ShowsFocusCue allows it. On a push button the rectangle sits 3 px inside the edge; on a
 * check box it surrounds the label text.
 */
#include "framework/qt/controls/ButtonControls.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "framework/qt/controls/KeyboardCues.h"

namespace {

// How far inside a push button's edge the rectangle runs.
constexpr int kButtonInset = 3;

}  // namespace

PushButtonControl::PushButtonControl(QWidget* parent) : QPushButton(parent) {}

void PushButtonControl::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // Drawing after the base paint keeps the rectangle on top of the button face.
    if (ShowsFocusCue(*this)) {
        const QRect inside = rect().adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
        QPainter painter(this);
        DrawFocusRectangle(painter, inside, palette().color(QPalette::ButtonText));
    }
}

CheckBoxControl::CheckBoxControl(QWidget* parent) : QCheckBox(parent) {}

void CheckBoxControl::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    // A check box without a label gets no rectangle at all.
    if (!ShowsFocusCue(*this) || text().isEmpty())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    // The label is measured within the style's contents area, using the same alignment and
    // mnemonic flag it is drawn with, so the rectangle fits the text. It is then grown by 1 px on
    // each side and clipped to the widget.
    const QRect label = fontMetrics().boundingRect(contents, flags, text());
    QPainter painter(this);
    DrawFocusRectangle(painter, label.adjusted(-1, -1, 1, 1).intersected(rect()),
                       palette().color(QPalette::WindowText));
}
