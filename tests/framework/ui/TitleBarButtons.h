#pragma once

// The title bar's buttons a window asks the window manager for.
#include <QWidget>
#include <string>

// Only those named when the window customises its title bar; else whatever the window manager gives.
inline std::string TitleBarButtons(const QWidget& window)
{
    const Qt::WindowFlags flags = window.windowFlags();
    if (!(flags & Qt::CustomizeWindowHint))
        return "the window manager's choice";
    std::string buttons;
    if (flags & Qt::WindowMinimizeButtonHint)
        buttons += "minimize ";
    if (flags & Qt::WindowMaximizeButtonHint)
        buttons += "maximize ";
    if (flags & Qt::WindowCloseButtonHint)
        buttons += "close";
    return buttons;
}
