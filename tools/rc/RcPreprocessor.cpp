#include "tools/rc/RcPreprocessor.h"

#include "tools/rc/RcLexer.h"

#include <cctype>
#include <fstream>
#include <set>

namespace Rc {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxIncludeDepth = 16;

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    return s;
}

std::string_view TakeWord(std::string_view& s)
{
    // Stops at the first byte that is not a letter, digit or '_'. If s starts with such a byte,
    // the word is empty and s is unchanged.
    std::size_t n = 0;
    while (n < s.size() && (std::isalnum(static_cast<unsigned char>(s[n])) || s[n] == '_')) ++n;
    const std::string_view word = s.substr(0, n);
    s.remove_prefix(n);
    return word;
}

// Whether the line is blank or a comment; C++ in a header is not ours to read.
bool LexesToNothing(Lexer& lexer, std::string_view line, const SourceLocation& where)
{
    std::vector<Token> tokens;
    try {
        lexer.Lex(line, where, tokens);
    } catch (const Error&) {
        return false;
    }
    return tokens.empty();
}

class Preprocessor {
public:
    explicit Preprocessor(const std::vector<fs::path>& includeDirs) : includeDirs_(includeDirs) {}

    void ReadFile(const fs::path& file, bool isHeader, int depth, const SourceLocation& includedFrom)
    {
        if (onceFiles_.count(fs::weakly_canonical(file))) return;
        std::ifstream in(file, std::ios::binary);
        if (!in) throw Error(includedFrom, "cannot read '" + file.string() + "'");
        result.filesRead.push_back(file);

        Lexer lexer;
        SourceLocation where{file.string(), 0};
        std::string line;
        while (std::getline(in, line)) {
            ++where.line;
            // Drops the '\r' of CRLF line endings.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::string_view text = TrimLeft(line);
            // A '#' inside an open block comment is comment text, not a directive.
            if (!lexer.InBlockComment() && !text.empty() && text.front() == '#') {
                Directive(text.substr(1), where, file, depth, lexer);
                continue;
            }
            std::vector<Token> tokens;
            if (isHeader) {
                if (!LexesToNothing(lexer, line, where))
                    throw Error(where, "a header included by a resource script may hold only #define, #include and #pragma once");
                continue;
            }
            lexer.Lex(line, where, tokens);
            for (const Token& token : tokens) result.macros.Expand(token, result.tokens);
        }
        // Checked for each file, so a comment cannot run from a header into the file that includes
        // it.
        if (lexer.InBlockComment()) throw Error(where, "comment is not closed at the end of the file");
    }

    PreprocessedScript result;

private:
    void Directive(std::string_view rest, const SourceLocation& where, const fs::path& file, int depth, Lexer& lexer)
    {
        rest = TrimLeft(rest);
        const std::string directive(TakeWord(rest));
        std::vector<Token> tokens;
        if (directive == "define") {
            rest = TrimLeft(rest);
            const std::string name(TakeWord(rest));
            // TakeWord accepts a leading digit, so "#define 1X 2" takes "1X" and is rejected here.
            if (name.empty() || std::isdigit(static_cast<unsigned char>(name.front())))
                throw Error(where, "#define needs a name");
            // Only a '(' directly after the name counts. "#define A (1)" leaves " (1)", which
            // starts with a space and is lexed as the value.
            if (!rest.empty() && rest.front() == '(') throw Error(where, "macros with parameters are not supported");
            lexer.Lex(rest, where, tokens);
            result.macros.Define(Token{Token::Kind::Identifier, name, 0, where}, std::move(tokens));
        } else if (directive == "include") {
            lexer.Lex(rest, where, tokens);
            if (tokens.size() != 1 || tokens[0].kind != Token::Kind::String)
                throw Error(where, "#include needs one file name in double quotes");
            // Tested before recursing, using the depth of the file that holds the #include.
            if (depth >= kMaxIncludeDepth) throw Error(where, "headers are included too deeply (an include cycle?)");
            ReadFile(FindHeader(tokens[0].text, file, where), true, depth + 1, where);
        } else if (directive == "pragma") {
            lexer.Lex(rest, where, tokens);
            if (tokens.size() != 1 || tokens[0].text != "once") throw Error(where, "only #pragma once is supported");
            // weakly_canonical makes different spellings of the same path match the check in
            // ReadFile.
            onceFiles_.insert(fs::weakly_canonical(file));
        } else {
            throw Error(where, "unsupported directive #" + directive);
        }
    }

    fs::path FindHeader(const std::string& name, const fs::path& includer, const SourceLocation& where) const
    {
        // The including file's own directory comes first, then includeDirs in order. The first
        // regular file found wins.
        std::vector<fs::path> candidates{includer.parent_path() / name};
        for (const fs::path& dir : includeDirs_) candidates.push_back(dir / name);
        for (const fs::path& candidate : candidates)
            if (fs::is_regular_file(candidate)) return candidate;
        throw Error(where, "cannot find header '" + name + "'");
    }

    std::vector<fs::path> includeDirs_;
    std::set<fs::path> onceFiles_;
};

}  // namespace

PreprocessedScript Preprocess(const fs::path& script, const std::vector<fs::path>& includeDirs)
{
    Preprocessor preprocessor(includeDirs);
    preprocessor.ReadFile(script, false, 0, SourceLocation{script.string(), 0});
    return std::move(preprocessor.result);
}

}  // namespace Rc
