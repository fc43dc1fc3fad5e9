#pragma once

#include <string>
#include <string_view>

// Program text crosses to Windows through the wide (-W) calls, so every name the system can hold passes.

// 8-bit program text as UTF-16, read by the text rule (AnsiText.h): UTF-8 where valid, else Windows-1252.
std::wstring WideFromProgramText(std::string_view text);
// UTF-16 from the system as program text (UTF-8). A lone surrogate, which no UTF-8 can hold, becomes U+FFFD.
std::string ProgramTextFromWide(std::wstring_view wide);
