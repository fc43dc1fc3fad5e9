#pragma once

// Object-like #define macros of a resource script.
#include "tools/rc/RcToken.h"

#include <map>
#include <string>
#include <vector>

namespace Rc {

class MacroTable {
public:
    // A second definition must repeat the first one exactly.
    void Define(const Token& name, std::vector<Token> body);
    // Appends what `token` stands for, with the macros inside expanded in turn and every token placed at
    // `token`'s location; a token that names no macro stands for itself.
    void Expand(const Token& token, std::vector<Token>& out) const;

private:
    void ExpandAvoiding(const Token& token, const SourceLocation& where, std::vector<std::string>& active,
                        std::vector<Token>& out) const;

    std::map<std::string, std::vector<Token>> bodies_;
};

}  // namespace Rc
