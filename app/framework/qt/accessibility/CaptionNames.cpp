/*
 * Finds, for a control in a dialog, the caption line that stands to its left at its height,
 * measuring the captions on the Qt widgets. CaptionBeside gathers the dialog's visible text
 * statics as candidates and hands their areas to NearestCaptionLeftOf. It then splits the chosen
 * static's shown text into lines, each with the rows it paints, and lets CaptionLineBeside pick
 * one. NameEditBoxesByCaptions runs this for each edit box of a dialog and sets the result as the
 * box's accessible name.
 */
#include "app/framework/qt/accessibility/CaptionNames.h"

#include <QFontMetrics>
#include <climits>
#include <vector>

#include "app/framework/common/accessibility/CaptionRule.h"
#include "app/framework/qt/controls/ControlWidgets.h"

namespace {

bool IsCaptionText(const HWND__& window)
{
    // A frame static, or one with empty text, paints no caption, so it cannot name a box; the cast
    // to StaticControl follows the check that the kind is Static.
    return window.kind == WindowKind::Static && window.widget && (window.style & WS_VISIBLE) && !IsFrameStatic(window) &&
           !static_cast<const StaticControl*>(window.widget.data())->text.isEmpty();
}

CaptionArea AreaOf(const QRect& rect)
{
    // QRect's right() and bottom() are the last pixel inside it, so one is added to get exclusive
    // edges: a rect 10 wide at left 5 gives left 5 and right 15.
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
        // The INT_MAX / 2 height leaves room for any number of rows, so the bounding rectangle is
        // as tall as all the parts the line wraps into at the widget's width.
        const int height = metrics.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), flags, measured).height();
        lines.push_back({line.toStdU16String(), top, top + height});
        // Each line starts where the one before it ended, so the lines stack down from the
        // widget's top edge.
        top += height;
    }
    return lines;
}

}  // namespace

QString ShownText(const HWND__& window)
{
    QString text;
    if (window.kind == WindowKind::Static)
        text = static_cast<const StaticControl*>(window.widget.data())->text;
    else if (window.kind == WindowKind::GroupBox)
        text = static_cast<const GroupBoxControl*>(window.widget.data())->text;
    const bool noPrefix = window.kind == WindowKind::Static && (window.style & SS_NOPREFIX);
    // SS_NOPREFIX is read only for statics, so a group box always has its ampersands removed.
    return noPrefix ? text : QString::fromStdU16String(WithoutMnemonics(text.toStdU16String()));
}

QString CaptionBeside(const HWND__& control)
{
    const HWND__* dialog = Windows::Find(control.parent);
    if (!dialog || !control.widget)
        return {};
    std::vector<const HWND__*> captions;
    std::vector<CaptionArea> areas;
    for (HWND sibling : dialog->children) {
        const HWND__* candidate = Windows::Find(sibling);
        if (candidate && candidate != &control && IsCaptionText(*candidate)) {
            captions.push_back(candidate);
            areas.push_back(AreaOf(candidate->widget->geometry()));
        }
    }
    const CaptionArea area = AreaOf(control.widget->geometry());
    // Captions and areas are filled in step, so a result equal to captions.size() means no static
    // qualified.
    const std::size_t nearest = NearestCaptionLeftOf(area, areas);
    if (nearest == captions.size())
        return {};
    return QString::fromStdU16String(CaptionLineBeside(area, LinesOf(*captions[nearest])));
}

void NameEditBoxesByCaptions(const HWND__& dialog)
{
    for (HWND child : dialog.children) {
        const HWND__* control = Windows::Find(child);
        if (!control || control->kind != WindowKind::Edit || !control->widget)
            continue;
        const QString name = CaptionBeside(*control);
        // The setter is skipped when the name is unchanged. A box that has lost its caption is
        // given an empty name.
        if (control->widget->accessibleName() != name)
            control->widget->setAccessibleName(name);
    }
}
