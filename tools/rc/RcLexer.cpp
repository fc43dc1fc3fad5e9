#include "tools/rc/RcLexer.h"

#include <cctype>
#include <cstdio>

namespace Rc {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Describe(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Printable ASCII other than space is shown quoted; space, control bytes and bytes above 0x7E
    // are shown as 'byte 0xNN'.
    if (byte >= 0x21 && byte < 0x7F) return std::string("'") + c + "'";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

std::size_t LexNumber(std::string_view line, std::size_t i, const SourceLocation& where, Token& token)
{
    const std::size_t start = i;
    unsigned base = 10;
    // Only a 0x prefix changes the base; a leading 0 alone stays decimal, so 010 is ten.
    if (line[i] == '0' && i + 1 < line.size() && (line[i + 1] == 'x' || line[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    const std::size_t digitsStart = i;
    std::uint64_t value = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        unsigned digit;
        if (std::isdigit(static_cast<unsigned char>(c))) digit = unsigned(c - '0');
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) digit = unsigned(std::tolower(c) - 'a' + 10);
        else break;
        value = value * base + digit;
        // The value is at most 0xFFFFFFFF before each step, so value * 16 + 15 cannot overflow 64
        // bits. For 4294967296 the error comes at its last digit.
        if (value > 0xFFFFFFFFu) throw Error(where, "number '" + std::string(line.substr(start, i + 1 - start)) + "...' does not fit in 32 bits");
    }
    // Reached only for a bare 0x, since a decimal number always starts at a digit.
    if (i == digitsStart) throw Error(where, "hexadecimal number without digits");
    while (i < line.size() && (line[i] == 'L' || line[i] == 'l' || line[i] == 'U' || line[i] == 'u')) ++i;
    // Suffix letters may repeat in any order. A letter, digit or underscore after them, as in 12ab
    // or 0x1g, makes the number malformed.
    if (i < line.size() && IsIdentifierChar(line[i]))
        throw Error(where, "malformed number '" + std::string(line.substr(start, i + 1 - start)) + "'");
    token.kind = Token::Kind::Number;
    token.number = static_cast<std::uint32_t>(value);
    token.text = std::string(line.substr(start, i - start));
    return i;
}

// Escapes are \n \t \" \\, and "" stands for one quote.
std::size_t LexString(std::string_view line, std::size_t i, const SourceLocation& where, Token& token)
{
    token.kind = Token::Kind::String;
    // i starts at the opening quote and token.text starts empty; the returned index is just past
    // the closing quote.
    for (++i;; ++i) {
        if (i >= line.size()) throw Error(where, "string is not closed on its line");
        const char c = line[i];
        if (c == '"') {
            if (i + 1 < line.size() && line[i + 1] == '"') {
                token.text += '"';
                ++i;
                continue;
            }
            return i + 1;
        }
        if (c == '\\') {
            if (i + 1 >= line.size()) throw Error(where, "string is not closed on its line");
            switch (line[++i]) {
            case 'n': token.text += '\n'; break;
            case 't': token.text += '\t'; break;
            case '"': token.text += '"'; break;
            case '\\': token.text += '\\'; break;
            default: throw Error(where, "unsupported escape sequence '\\" + std::string(1, line[i]) + "' in string");
            }
            continue;
        }
        // Tabs and bytes of 0x80 and above are kept as they are, so 8-bit text passes through
        // unchanged; other control bytes are rejected.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') throw Error(where, Describe(c) + " inside a string");
        token.text += c;
    }
}

}  // namespace

void Lexer::Lex(std::string_view line, const SourceLocation& where, std::vector<Token>& out)
{
    std::size_t i = 0;
    while (i < line.size()) {
        if (inBlockComment_) {
            const auto end = line.find("*/", i);
            if (end == std::string_view::npos) return;
            inBlockComment_ = false;
            i = end + 2;
            continue;
        }
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        // Recognised only at the start of a token outside a block comment, and ends the line.
        if (line.substr(i, 2) == "//") return;
        if (line.substr(i, 2) == "/*") {
            inBlockComment_ = true;
            i += 2;
            continue;
        }
        Token token{Token::Kind::Punctuator, {}, 0, where};
        if (IsIdentifierStart(c)) {
            const std::size_t start = i;
            while (i < line.size() && IsIdentifierChar(line[i])) ++i;
            token.kind = Token::Kind::Identifier;
            token.text = std::string(line.substr(start, i - start));
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            i = LexNumber(line, i, where, token);
        } else if (c == '"') {
            i = LexString(line, i, where, token);
        } else if (c == ',' || c == '|' || c == '(' || c == ')' || c == '-') {
            token.text = std::string(1, c);
            ++i;
        } else {
            throw Error(where, "unexpected " + Describe(c));
        }
        out.push_back(std::move(token));
    }
}

}  // namespace Rc
