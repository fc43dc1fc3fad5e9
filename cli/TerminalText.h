#pragma once

#include <string>
#include <string_view>

// 8-bit text (film texts, paths, messages) made safe to print on a terminal: shown by the program's text
// rule, with every control character (C0, DEL, C1) replaced by U+FFFD, so a film or a file name cannot
// move the cursor, retitle the window or break the one-line-per-field layout.
std::string TerminalText(std::string_view bytes);
