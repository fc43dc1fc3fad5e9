#pragma once

// A static control as assistive tools see it. A static text is named by the caption beside it when it has
// one (an information label: named "Map", its text the map's name), else by its own text; its text is
// always whole, however much of it fits on screen. A frame is a graphic. A static the program marked as a
// link is a link whose press action is a click.
#include <QAccessibleWidget>

class StaticControl;
struct HWND__;

class AccessibleStatic : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleStatic(StaticControl* control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text which) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const HWND__* Record() const;
    bool ShowsText() const;
    bool ReportsClicks() const;
    QString Shown() const;
};

// Whether the static's accessible name is its own text, and so changes with it.
bool NamedByItsText(const HWND__& window);
