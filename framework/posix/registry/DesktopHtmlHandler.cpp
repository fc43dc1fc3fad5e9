/*
 * Finds the desktop's default program for web pages and turns its launch line into a Windows
 * command. FindDesktopHtmlHandler reads the text/html list from each mimeapps.list in turn and
 * takes each id that names no path. It finds that id's file in the applications folders and reads
 * its Exec entry with ReadEntry. WindowsCommandFromExec then undoes the escapes, splits the line
 * with ExecWords, expands field codes word by word and joins the result with
 * JoinWindowsCommandLine. The first id that yields a command is returned, and the ids after it are
 * not read.
 */
#include "framework/posix/registry/DesktopHtmlHandler.h"

#include "framework/posix/shell/WindowsCommandLine.h"
#include "framework/posix/registry/XdgDirectories.h"

#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Strips spaces, tabs and carriage returns from both ends, so "  a b\r" gives "a b"; an all-blank
// text gives an empty view. The length is sound because a non-blank character exists once `first`
// is found.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of `key` in `group` of a desktop-entry style file (mimeapps.list, *.desktop).
std::optional<std::string> ReadEntry(const fs::path& file, std::string_view group, std::string_view key)
{
    std::error_code failed;
    if (!fs::is_regular_file(file, failed))  // a FIFO would never answer
        return std::nullopt;
    std::ifstream in(file);
    std::string line;
    bool inGroup = false;
    // The first matching key in the group wins. A group that appears twice is searched again each
    // time its header returns, and a key found nowhere gives nullopt.
    while (std::getline(in, line)) {
        const std::string_view text = Trimmed(line);
        if (text.starts_with('[')) {
            // Any header ends the group before it, and only an exact "[group]" after trimming
            // opens the wanted one. A header line is never read as a key.
            inGroup = text == "[" + std::string(group) + "]";
            continue;
        }
        const auto equals = text.find('=');
        // Keys are compared after trimming, so "Exec = foo" matches "Exec" and gives "foo"; lines
        // without '=' are passed over.
        if (inGroup && equals != std::string_view::npos && Trimmed(text.substr(0, equals)) == key)
            return std::string(Trimmed(text.substr(equals + 1)));
    }
    return std::nullopt;
}

std::optional<fs::path> FindDesktopFile(const XdgDirectories& xdg, const std::string& id)
{
    // The user's data home is searched before the system data dirs, so the user's own entry of an
    // id is found before an installed one.
    std::vector<fs::path> folders;
    if (!xdg.dataHome.empty())
        folders.push_back(xdg.dataHome);
    folders.insert(folders.end(), xdg.dataDirs.begin(), xdg.dataDirs.end());
    for (const fs::path& folder : folders) {
        std::error_code failed;
        const fs::path file = folder / "applications" / id;
        if (fs::is_regular_file(file, failed))
            return file;
    }
    return std::nullopt;
}

// Undoes the escapes of a desktop-entry string value.
std::string Unescaped(std::string_view value)
{
    std::string out;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // A backslash at the very end is kept as it is; any escaped character other than s, n, t
        // and r stands for itself, so "\;" gives ";".
        if (value[at] != '\\' || at + 1 == value.size()) {
            out += value[at];
            continue;
        }
        switch (const char c = value[++at]) {
        case 's': out += ' '; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        default: out += c; break;
        }
    }
    return out;
}

// Splits an Exec line into words: blanks separate them, double quotes group, and inside quotes a backslash
// escapes the next character. Nullopt for an unterminated quote.
std::optional<std::vector<std::string>> ExecWords(std::string_view exec)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (std::size_t at = 0; at < exec.size(); ++at) {
        const char c = exec[at];
        // Inside quotes only a backslash escapes: "a\"b" gives a"b, and a backslash as the last
        // character is kept.
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c == '\\' && at + 1 < exec.size() ? exec[++at] : c;
        } else if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            // A quote opens a word even when the quoted text is empty, so "" gives an empty word;
            // a"b c"d gives the single word "ab cd".
            inWord = true;
            if (c == '"')
                quoted = true;
            else
                word += c;
        }
    }
    // An unterminated quote rejects the whole line rather than guessing where the word ends.
    if (quoted)
        return std::nullopt;
    if (inWord)
        words.push_back(word);
    return words;
}

// The word with its field codes expanded; nullopt when nothing of it is left.
std::optional<std::string> ExpandFieldCodes(std::string_view word)
{
    // A word that is only a file or URL code becomes %1 as a whole.
    if (word == "%f" || word == "%F" || word == "%u" || word == "%U")
        return std::string("%1");
    std::string out;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] != '%' || at + 1 == word.size()) {
            out += word[at];
            continue;
        }
        // Inside a word %% gives %, a file or URL code gives %1, and any other code is dropped
        // with its letter, so "--url=%u" gives "--url=%1"; a % at the end stays.
        const char code = word[++at];
        if (code == '%')
            out += '%';
        else if (code == 'f' || code == 'F' || code == 'u' || code == 'U')
            out += "%1";
    }
    // A word made only of dropped codes, such as "%i", vanishes, while an empty word (from "")
    // stays empty.
    if (out.empty() && !word.empty())
        return std::nullopt;
    return out;
}

std::optional<std::string> WindowsCommandFromExec(std::string_view exec)
{
    // Desktop-entry escapes are undone before the words are split, so a doubled backslash in the
    // file reaches ExecWords as one.
    const auto words = ExecWords(Unescaped(exec));
    if (!words || words->empty())
        return std::nullopt;
    std::vector<std::string> expanded;
    for (const std::string& word : *words)
        if (auto kept = ExpandFieldCodes(word))
            expanded.push_back(std::move(*kept));
    // No words left, or a first word that is empty, gives no command, since the program itself
    // would be missing.
    if (expanded.empty() || expanded.front().empty())
        return std::nullopt;
    return JoinWindowsCommandLine(expanded);
}

}  // namespace

std::optional<DesktopHtmlHandler> FindDesktopHtmlHandler()
{
    const XdgDirectories xdg = CurrentXdgDirectories();
    std::vector<fs::path> lists;
    if (!xdg.configHome.empty())
        lists.push_back(xdg.configHome / "mimeapps.list");
    for (const fs::path& folder : xdg.configDirs)
        lists.push_back(folder / "mimeapps.list");
    if (!xdg.dataHome.empty())
        lists.push_back(xdg.dataHome / "applications" / "mimeapps.list");
    for (const fs::path& folder : xdg.dataDirs)
        lists.push_back(folder / "applications" / "mimeapps.list");

    // Lists are tried in XDG order and ids in their order within a list; an id that is not
    // installed or gives no usable Exec falls through to the next.
    for (const fs::path& list : lists) {
        const std::optional<std::string> ids = ReadEntry(list, "Default Applications", "text/html");
        std::string_view rest = ids ? std::string_view(*ids) : std::string_view();
        while (!rest.empty()) {
            const auto semicolon = rest.find(';');
            const std::string id(Trimmed(rest.substr(0, semicolon)));
            // Drops past the semicolon, or everything for the last id: "a.desktop;b.desktop;"
            // gives a.desktop, then b.desktop, then stops.
            rest.remove_prefix(semicolon == std::string_view::npos ? rest.size() : semicolon + 1);
            // An id holding a path separator would not name a file directly inside an applications
            // folder, so it is skipped.
            if (id.empty() || id.find('/') != std::string::npos || id.find('\\') != std::string::npos)
                continue;
            const std::optional<fs::path> desktopFile = FindDesktopFile(xdg, id);
            if (!desktopFile)
                continue;
            const std::optional<std::string> exec = ReadEntry(*desktopFile, "Desktop Entry", "Exec");
            // An entry whose Exec is missing or unusable is passed over like one that is not
            // installed.
            if (const std::optional<std::string> command = exec ? WindowsCommandFromExec(*exec) : std::nullopt)
                return DesktopHtmlHandler{id, *command};
        }
    }
    return std::nullopt;
}
