#pragma once

// Splits one line of a resource script into tokens, carrying block comments over to the next line.
#include "tools/rc/RcToken.h"

#include <string_view>
#include <vector>

namespace Rc {

class Lexer {
public:
    // Appends the tokens of `line` to `out`; throws Error on anything outside the script language we use.
    void Lex(std::string_view line, const SourceLocation& where, std::vector<Token>& out);
    bool InBlockComment() const { return inBlockComment_; }

private:
    bool inBlockComment_ = false;
};

}  // namespace Rc
