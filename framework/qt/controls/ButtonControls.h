#pragma once

// Push buttons and check boxes that show the keyboard focus as Windows does: a dotted rectangle inside a
// push button and around a check box's text, while the window shows keyboard cues.
#include <QCheckBox>
#include <QPushButton>

class PushButtonControl : public QPushButton {
public:
    explicit PushButtonControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CheckBoxControl : public QCheckBox {
public:
    explicit CheckBoxControl(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
