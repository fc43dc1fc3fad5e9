#pragma once

// Reads a resource script with the headers it includes: #include "file", #define NAME value and
// #pragma once. Headers may hold nothing but these lines; the script's other lines become tokens with
// their macros expanded.
#include "tools/rc/RcMacroTable.h"

#include <filesystem>
#include <vector>

namespace Rc {

struct PreprocessedScript {
    std::vector<Token> tokens;
    MacroTable macros;                              // as defined at the end of the script
    std::vector<std::filesystem::path> filesRead;   // the script and every header, for the build's dependencies
};

// Headers are looked for beside the file that includes them, then in `includeDirs` in order.
PreprocessedScript Preprocess(const std::filesystem::path& script, const std::vector<std::filesystem::path>& includeDirs);

}  // namespace Rc
