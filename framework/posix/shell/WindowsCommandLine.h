#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Command lines as Windows programs read them. The first word is the program: quotes group blanks in it
// and are dropped, backslashes are plain. In the other words a backslash escapes a quote only when it
// stands right before one (2n backslashes and a quote give n backslashes and a grouping quote, 2n+1 give
// n backslashes and a literal quote), and "" inside quotes is a literal quote.
std::vector<std::string> SplitWindowsCommandLine(std::string_view commandLine);

// The command line that splits back into exactly these words, or nullopt when none can: a program name
// holding a quote has no Windows spelling.
std::optional<std::string> JoinWindowsCommandLine(const std::vector<std::string>& words);
