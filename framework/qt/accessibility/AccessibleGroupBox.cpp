/*
 * Gives a group box the Grouping role and names it by its shown title, unless an accessible name
 * was set explicitly, the widget has no window record, or a text other than the name is asked for;
 * in those cases Qt's default answers.
 */
#include "framework/qt/accessibility/AccessibleGroupBox.h"

#include "framework/qt/accessibility/CaptionNames.h"
#include "framework/qt/controls/ControlWidgets.h"

AccessibleGroupBox::AccessibleGroupBox(GroupBoxControl* control) : QAccessibleWidget(control, QAccessible::Grouping) {}

QString AccessibleGroupBox::text(QAccessible::Text which) const
{
    const HWND__* window = Windows::Find(Windows::FromWidget(widget()));
    if (which != QAccessible::Name || !window || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(which);
    return ShownText(*window);
}
