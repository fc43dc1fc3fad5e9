#include "app/framework/qt/accessibility/CaptionNames.h"

#include <QFontMetrics>
#include <algorithm>
#include <climits>
#include <vector>

#include "app/framework/qt/controls/ControlWidgets.h"

namespace {

// One line of a caption text, with the rows it covers in the dialog's client coordinates.
struct CaptionLine {
    QString text;
    int top;
    int bottom;
};

bool IsCaptionText(const HWND__& window)
{
    return window.kind == WindowKind::Static && window.widget && (window.style & WS_VISIBLE) && !IsFrameStatic(window) &&
           !static_cast<const StaticControl*>(window.widget.data())->text.isEmpty();
}

// The lines as they are painted: a line that wraps covers the rows of all its parts.
std::vector<CaptionLine> LinesOf(const HWND__& caption)
{
    const QRect area = caption.widget->geometry();
    const QFontMetrics metrics(caption.widget->font());
    const int flags = StaticTextFlags(caption) & ~Qt::TextShowMnemonic;  // the text is as shown already
    std::vector<CaptionLine> lines;
    int top = area.top();
    for (const QString& line : ShownText(caption).split(u'\n')) {
        // An empty line is as high as one with text.
        const QString measured = line.isEmpty() ? QStringLiteral(" ") : line;
        const int height = metrics.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), flags, measured).height();
        lines.push_back({line, top, top + height});
        top += height;
    }
    return lines;
}

int Overlap(int top, int bottom, const QRect& rect)
{
    return std::min(bottom, rect.bottom() + 1) - std::max(top, rect.top());
}

}  // namespace

QString WithoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

QString PlainCaption(const QString& shownLine)
{
    QString plain = shownLine.trimmed();
    if (plain.endsWith(u':'))
        plain.chop(1);
    return plain.trimmed();
}

QString ShownText(const HWND__& window)
{
    QString text;
    if (window.kind == WindowKind::Static)
        text = static_cast<const StaticControl*>(window.widget.data())->text;
    else if (window.kind == WindowKind::GroupBox)
        text = static_cast<const GroupBoxControl*>(window.widget.data())->text;
    const bool noPrefix = window.kind == WindowKind::Static && (window.style & SS_NOPREFIX);
    return noPrefix ? text : WithoutMnemonics(text);
}

QString CaptionBeside(const HWND__& control)
{
    const HWND__* dialog = Windows::Find(control.parent);
    if (!dialog || !control.widget)
        return {};
    const QRect rect = control.widget->geometry();
    const HWND__* nearest = nullptr;
    for (HWND sibling : dialog->children) {
        const HWND__* candidate = Windows::Find(sibling);
        if (!candidate || candidate == &control || !IsCaptionText(*candidate))
            continue;
        const QRect area = candidate->widget->geometry();
        const bool toTheLeft = area.right() < rect.left() && Overlap(area.top(), area.bottom() + 1, rect) > 0;
        if (toTheLeft && (!nearest || area.right() > nearest->widget->geometry().right()))
            nearest = candidate;
    }
    if (!nearest)
        return {};
    // The line that shares the most rows with the control.
    QString caption;
    int most = 0;
    for (const CaptionLine& line : LinesOf(*nearest)) {
        const int shared = Overlap(line.top, line.bottom, rect);
        if (!line.text.trimmed().isEmpty() && shared > most) {
            most = shared;
            caption = line.text;
        }
    }
    return PlainCaption(caption);
}

void NameEditBoxesByCaptions(const HWND__& dialog)
{
    for (HWND child : dialog.children) {
        const HWND__* control = Windows::Find(child);
        if (!control || control->kind != WindowKind::Edit || !control->widget)
            continue;
        const QString name = CaptionBeside(*control);
        if (control->widget->accessibleName() != name)
            control->widget->setAccessibleName(name);
    }
}
