/*
 * Keeps track of whether the last input came from the keyboard and, when it did, sets Qt's
 * WA_KeyboardFocusChange on that window; ShowsFocusCue reads the attribute together with focus,
 * and DrawFocusRectangle draws the dotted cue. Every input has to pass through NoteInput for
 * ShowCuesIfOpenedFromKeyboard to judge a newly opened dialog.
 */
#include "framework/qt/controls/KeyboardCues.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

bool g_lastInputFromKeyboard = false;

void ShowCues(QWidget* window)
{
    // Once set, the attribute stays; only the focus widget is repainted, since it alone draws a
    // cue.
    if (window->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focus = window->focusWidget())
        focus->update();
}

// Qt clears a window's cues as it shows it, so they are given when it is shown.
class CuesAtShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ShowCues(static_cast<QWidget*>(watched));
            watched->removeEventFilter(this);
            // The filter acts on the first Show only, then removes and deletes itself.
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void NoteInput(QWidget* target, bool fromKeyboard)
{
    g_lastInputFromKeyboard = fromKeyboard;
    if (fromKeyboard)
        ShowCues(target->window());
}

void ShowCuesIfOpenedFromKeyboard(QWidget* dialog)
{
    if (g_lastInputFromKeyboard)
        dialog->installEventFilter(new CuesAtShow(dialog));
}

bool ShowsFocusCue(const QWidget& control)
{
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void DrawFocusRectangle(QPainter& painter, const QRect& rect, const QColor& colour)
{
    painter.save();
    // A cosmetic one-pixel pen with a 1,1 dash gives alternate pixels whatever the painter's
    // transform is.
    QPen dotted(colour, 1);
    dotted.setCosmetic(true);
    dotted.setDashPattern({1.0, 1.0});
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}
