#include "framework/qt/controls/CutTextTips.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "framework/qt/controls/ControlWidgets.h"

namespace {

bool IsCut(const HWND__& window, const QString& shown)
{
    const QRect area = window.widget->rect();
    const int flags = StaticTextFlags(window) & ~Qt::TextShowMnemonic;  // the text is as shown already
    const QRect needed = QFontMetrics(window.widget->font()).boundingRect(area, flags, shown);
    return needed.width() > area.width() || needed.height() > area.height();
}

// The static text under the point (dialog coordinates) whose text is cut, if any.
const HWND__* CutTextAt(const HWND__& dialog, QPoint at)
{
    for (HWND child : dialog.children) {
        const HWND__* control = Windows::Find(child);
        if (!control || control->kind != WindowKind::Static || IsFrameStatic(*control) || !control->widget ||
            !control->widget->isVisible() || !control->widget->geometry().contains(at))
            continue;
        const QString shown = ShownText(*control);
        if (!shown.isEmpty() && IsCut(*control, shown))
            return control;
    }
    return nullptr;
}

class CutTextTipFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        const HWND__* dialog = Windows::Find(Windows::FromWidget(watched));
        const auto* help = static_cast<QHelpEvent*>(event);
        const HWND__* control = dialog ? CutTextAt(*dialog, help->pos()) : nullptr;
        if (!control)
            return false;
        // Over the dialog, which has the pointer events, for as long as the pointer stays on the control.
        QToolTip::showText(help->globalPos(), ShownText(*control), static_cast<QWidget*>(watched),
                           control->widget->geometry());
        return true;
    }
};

}  // namespace

void ShowCutTextInTips(QWidget* dialog)
{
    static CutTextTipFilter filter;
    dialog->installEventFilter(&filter);
}
