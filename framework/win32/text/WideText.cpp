/*
 * Converts program text to UTF-16 and back. Each direction sizes the result with one conversion
 * call and fills it with a second. Input is first made UTF-8 by AnsiToUtf8, so the CP_UTF8
 * conversion only ever sees UTF-8.
 */
#include "framework/win32/text/WideText.h"

#include "framework/include/AnsiText.h"

#include <windows.h>

std::wstring WideFromProgramText(std::string_view text)
{
    const std::string utf8 = AnsiToUtf8(text);
    // Zero-length input makes the conversion calls fail, so empty text returns before them.
    if (utf8.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

std::string ProgramTextFromWide(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
    return text;
}
