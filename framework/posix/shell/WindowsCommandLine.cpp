/*
 * Splits a Windows command line into words and joins words back into a command line. Splitting
 * takes the program name first, where quotes only group blanks and are dropped. The later words
 * follow the backslash-before-quote rules. Joining refuses a program name holding a quote, since
 * splitting drops every quote there. It quotes the program only when it is empty or has a blank.
 * Each later word goes through AppendQuotedWord, whose escaping is what the splitting loop undoes.
 */
#include "framework/posix/shell/WindowsCommandLine.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

void AppendQuotedWord(std::string& line, std::string_view word)
{
    // Words without blanks or quotes are copied bare; an empty word still gets quotes so that
    // splitting gives it back as an empty word.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string_view::npos) {
        line += word;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote gets one of its own.
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, '\\');  // so the closing quote stays a quote
    line += '"';
}

}  // namespace

std::vector<std::string> SplitWindowsCommandLine(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
    };

    skipBlanks();
    if (at == line.size())
        return words;

    std::string program;
    // In the program name a backslash is plain, so "C:\a b"\x gives C:\a b\x.
    for (bool quoted = false; at < line.size() && (quoted || !IsBlank(line[at])); ++at) {
        if (line[at] == '"')
            quoted = !quoted;
        else
            program += line[at];
    }
    words.push_back(std::move(program));

    // Each run of non-blank or quoted characters becomes one word, so "" alone yields an empty
    // word.
    for (skipBlanks(); at < line.size(); skipBlanks()) {
        std::string word;
        bool quoted = false;
        while (at < line.size() && (quoted || !IsBlank(line[at]))) {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == '\\') {
                ++backslashes;
                ++at;
            }
            if (at < line.size() && line[at] == '"') {
                // Three backslashes before a quote give one backslash and a literal quote; two
                // give one backslash and a grouping quote.
                word.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    word += '"';
                } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                    word += '"';
                    ++at;
                } else {
                    quoted = !quoted;
                }
                ++at;
            } else {
                word.append(backslashes, '\\');
                // After a run of backslashes the next character is left for the following pass,
                // which may end the word at a blank.
                if (backslashes == 0 && at < line.size())
                    word += line[at++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<std::string> JoinWindowsCommandLine(const std::vector<std::string>& words)
{
    if (words.empty())
        return std::string();
    const std::string& program = words.front();
    // Splitting drops every quote in the program name, so no line can give one back.
    if (program.find('"') != std::string::npos)
        return std::nullopt;

    std::string line;
    if (program.empty() || program.find_first_of(" \t") != std::string::npos)
        line = '"' + program + '"';
    else
        line = program;
    for (std::size_t i = 1; i < words.size(); ++i) {
        line += ' ';
        AppendQuotedWord(line, words[i]);
    }
    return line;
}
