#pragma once

// Program text to Qt and back: 8-bit text is shown through the text rule; what Qt gives back is UTF-8.
#include <QString>
#include <string>
#include <string_view>

#include "framework/include/AnsiText.h"

inline QString ToQt(std::string_view bytes)
{
    return QString::fromStdString(AnsiToUtf8(bytes));
}

inline std::string FromQt(const QString& text)
{
    return text.toStdString();
}
