#pragma once

// The tokens of a resource script after preprocessing.
#include "tools/rc/RcError.h"

#include <cstdint>
#include <string>

namespace Rc {

struct Token {
    enum class Kind { Identifier, Number, String, Punctuator };
    Kind kind;
    std::string text;          // identifier or punctuator as written; a string's bytes with escapes resolved
    std::uint32_t number = 0;  // the value of a Number
    SourceLocation where;
};

}  // namespace Rc
