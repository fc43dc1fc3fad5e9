#pragma once

// A group box as assistive tools see it: a grouping named by its title.
#include <QAccessibleWidget>

class GroupBoxControl;

class AccessibleGroupBox : public QAccessibleWidget {
public:
    explicit AccessibleGroupBox(GroupBoxControl* control);

    QString text(QAccessible::Text which) const override;
};
