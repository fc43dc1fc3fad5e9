#pragma once

// What assistive tools read of a window, through Qt's accessibility interfaces.
#include <QAccessible>
#include <QWidget>
#include <string>

#include "framework/include/WinDef.h"
#include "framework/testing/UiTestSeams.h"

inline QAccessibleInterface* AccessibleOf(HWND window)
{
    return QAccessible::queryAccessibleInterface(UiTest::WidgetOf(window));
}

inline std::string AccessibleName(QAccessibleInterface* item)
{
    return item ? item->text(QAccessible::Name).toStdString() : "(no interface)";
}

// The whole text of the item's text interface; "(no text)" when it has none.
inline std::string AccessibleText(QAccessibleInterface* item)
{
    QAccessibleTextInterface* text = item ? item->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()).toStdString() : "(no text)";
}
