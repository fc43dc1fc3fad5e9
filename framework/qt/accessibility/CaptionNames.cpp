/*
 * Finds the caption for a control. It collects the dialog's visible, non-frame static texts that
 * are not empty, turns their geometries into areas with exclusive ends, and hands them to the
 * shared caption rule. That rule picks the nearest caption to the left, then the line of that
 * caption at the control's height. NameControlsByCaptions applies this to edit boxes and list
 * views; a list view without such a caption takes the static just before it in child order.
 */
#include "framework/qt/accessibility/CaptionNames.h"

#include <QFontMetrics>
#include <climits>
#include <vector>

#include "framework/common/accessibility/CaptionRule.h"
#include "framework/qt/controls/ControlWidgets.h"

namespace {

bool IsCaptionText(const HWND__& window)
{
    return window.kind == WindowKind::Static && window.widget && (window.style & WS_VISIBLE) &&
           !IsFrameStatic(window) && !static_cast<const StaticControl*>(window.widget.data())->text.isEmpty();
}

CaptionArea AreaOf(const QRect& rect)
{
    // QRect's right and bottom are inclusive, so 1 is added to make the ends exclusive. A rect at
    // x 10 and width 50 has right 59 and an area right of 60.
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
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
        // Each line is measured at the widget's width with a very large height, so a line that
        // wraps counts all its rows. A line wrapping into two 15 px rows is 30 high, and the next
        // line starts 30 lower.
        const int height = metrics.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), flags, measured).height();
        lines.push_back({line.toStdU16String(), top, top + height});
        top += height;
    }
    return lines;
}

// The label the template puts just before the control, read plain; empty when the control before it is
// no caption text.
QString LabelBefore(const HWND__& control)
{
    const HWND__* dialog = Windows::Find(control.parent);
    if (!dialog)
        return {};
    const HWND__* before = nullptr;
    // Children are walked in order, keeping the last one seen before the control; if the control
    // comes first, nothing is found.
    for (HWND sibling : dialog->children) {
        const HWND__* candidate = Windows::Find(sibling);
        if (candidate == &control)
            break;
        before = candidate;
    }
    if (!before || !IsCaptionText(*before))
        return {};
    return QString::fromStdU16String(PlainCaption(ShownText(*before).toStdU16String()));
}

}  // namespace

QString CaptionBeside(const HWND__& control)
{
    const HWND__* dialog = Windows::Find(control.parent);
    if (!dialog || !control.widget)
        return {};
    std::vector<const HWND__*> captions;
    std::vector<CaptionArea> areas;
    for (HWND sibling : dialog->children) {
        const HWND__* candidate = Windows::Find(sibling);
        // Skipping the control itself keeps a static from being its own caption.
        if (candidate && candidate != &control && IsCaptionText(*candidate)) {
            captions.push_back(candidate);
            areas.push_back(AreaOf(candidate->widget->geometry()));
        }
    }
    const CaptionArea area = AreaOf(control.widget->geometry());
    const std::size_t nearest = NearestCaptionLeftOf(area, areas);
    // The rule returns the count of areas when no caption qualifies.
    if (nearest == captions.size())
        return {};
    return QString::fromStdU16String(CaptionLineBeside(area, LinesOf(*captions[nearest])));
}

void NameControlsByCaptions(const HWND__& dialog)
{
    for (HWND child : dialog.children) {
        const HWND__* control = Windows::Find(child);
        if (!control || !control->widget ||
            (control->kind != WindowKind::Edit && control->kind != WindowKind::ListView))
            continue;
        QString name = CaptionBeside(*control);
        if (name.isEmpty() && control->kind == WindowKind::ListView)
            name = LabelBefore(*control);
        // The name is set only when it differs, so running this again after every caption change
        // leaves names that did not change alone.
        if (control->widget->accessibleName() != name)
            control->widget->setAccessibleName(name);
    }
}
