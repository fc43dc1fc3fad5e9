#pragma once

#include <string>
#include <string_view>

// The one rule by which 8-bit program text is shown: valid UTF-8 stays as it is; any other byte is its
// Windows-1252 character (the five bytes that code page leaves undefined become the code point of the
// same value). The result is UTF-8.
std::string AnsiToUtf8(std::string_view bytes);

// True when the bytes are UTF-8 as the rule above accepts it: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
