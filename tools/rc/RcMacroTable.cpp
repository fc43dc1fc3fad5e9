/*
 * Stores object-like macros by name and replaces an identifier by its body recursively, so a macro
 * defined through another yields the innermost tokens. Define and Expand share only the
 * name-to-body map. The list of names being expanded lives on the stack of a single Expand call.
 */
#include "tools/rc/RcMacroTable.h"

#include <algorithm>

namespace Rc {
namespace {

bool SameTokens(const std::vector<Token>& a, const std::vector<Token>& b)
{
    // Compares kind and spelling only, so the same body written on another line or in another
    // header counts as a repeat.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Token& x, const Token& y) { return x.kind == y.kind && x.text == y.text; });
}

}  // namespace

void MacroTable::Define(const Token& name, std::vector<Token> body)
{
    const auto [it, inserted] = bodies_.emplace(name.text, body);
    if (!inserted && !SameTokens(it->second, body))
        throw Error(name.where, "'" + name.text + "' is defined again with another value");
}

void MacroTable::Expand(const Token& token, std::vector<Token>& out) const
{
    std::vector<std::string> active;
    ExpandAvoiding(token, token.where, active, out);
}

// A macro is not expanded inside its own expansion, as in C, so a self-referring one cannot loop.
void MacroTable::ExpandAvoiding(const Token& token, const SourceLocation& where, std::vector<std::string>& active,
                                std::vector<Token>& out) const
{
    const auto it = token.kind == Token::Kind::Identifier ? bodies_.find(token.text) : bodies_.end();
    // For A defined as B and B defined as A, expanding A gives B, then A again. That A is already
    // active, so it is emitted as it stands.
    if (it == bodies_.end() || std::find(active.begin(), active.end(), token.text) != active.end()) {
        out.push_back(token);
        out.back().where = where;
        return;
    }
    active.push_back(token.text);
    for (const Token& inner : it->second) ExpandAvoiding(inner, where, active, out);
    active.pop_back();
}

}  // namespace Rc
