/*
 * Converts between registry export text and a RegistryHive. WalkRegistryExport checks the header
 * and then every line, turning each section into a key path relative to rootName and each value
 * line into a RegistryValue through ReadQuoted and ReadData, and hands both to callbacks.
 * ParseRegistryExport builds a whole hive from those callbacks, while LookUpRegistryExport keeps
 * only what one key and one value need. FormatRegistryExport writes in the other direction, and
 * AppendData picks the quoted, dword or hex form in which a value reads back unchanged.
 */
#include "framework/posix/registry/RegistryExportFormat.h"

#include "framework/include/AnsiText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";
// These are the type codes of the three forms with a syntax of their own; every other type is read
// and written as hex(N).
constexpr DWORD kString = 1, kBinary = 3, kDword = 4;

std::string_view Trimmed(std::string_view line)
{
    // Spaces, tabs and carriage returns are stripped at both ends, so lines with Windows line
    // breaks still match, and an all-blank line becomes empty.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// ---- reading

// Reads a quoted text at the start of `text` into `out`, moving `text` past it.
bool ReadQuoted(std::string_view& text, std::string& out)
{
    if (text.empty() || text.front() != '"')
        return false;
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '"') {
            text.remove_prefix(at + 1);
            return true;
        }
        if (text[at] == '\\') {
            if (++at == text.size() || (text[at] != '\\' && text[at] != '"'))
                return false;
        }
        out += text[at];
    }
    return false;
}

bool ReadHexNumber(std::string_view digits, DWORD& value)
{
    // At most eight digits, so the value fits a DWORD, and from_chars must consume every
    // character. For example, "0000000a" gives 10, while "1g" fails.
    if (digits.empty() || digits.size() > 8)
        return false;
    const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return failed == std::errc() && end == digits.data() + digits.size();
}

bool ReadHexBytes(std::string_view list, std::vector<BYTE>& bytes)
{
    // Bytes are separated by commas, with spaces allowed around each: "0a, ff" gives 0x0a and
    // 0xff. An empty list gives no bytes, while a trailing comma or a value above 0xFF fails.
    while (!list.empty()) {
        const auto comma = list.find(',');
        DWORD byte = 0;
        if (!ReadHexNumber(Trimmed(list.substr(0, comma)), byte) || byte > 0xFF)
            return false;
        bytes.push_back(static_cast<BYTE>(byte));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
        if (list.empty())
            return false;
    }
    return true;
}

bool ReadData(std::string_view data, RegistryValue& value)
{
    if (data.starts_with('"')) {
        std::string text;
        if (!ReadQuoted(data, text) || !data.empty())
            return false;
        value.type = kString;
        value.data.assign(text.begin(), text.end());
        value.data.push_back(0);
        return true;
    }
    if (data.starts_with("dword:")) {
        DWORD number = 0;
        if (!ReadHexNumber(data.substr(6), number))
            return false;
        value.type = kDword;
        // The bytes are little-endian, so dword:0000000a becomes 0a 00 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            value.data.push_back(static_cast<BYTE>(number >> shift));
        return true;
    }
    if (data.starts_with("hex:")) {
        value.type = kBinary;
        return ReadHexBytes(data.substr(4), value.data);
    }
    if (data.starts_with("hex(")) {
        // The type is read between "hex(" and "):", so hex(7):61,00 gives type 7 with the bytes 61
        // 00.
        const auto close = data.find("):");
        return close != std::string_view::npos && ReadHexNumber(data.substr(4, close - 4), value.type) &&
               ReadHexBytes(data.substr(close + 2), value.data);
    }
    return false;
}

// ---- writing

bool IsStorableText(std::string_view text)
{
    return IsValidUtf8(text) && std::none_of(text.begin(), text.end(),
                                             [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
}

void AppendData(std::string& out, const RegistryValue& value)
{
    const std::string_view bytes(reinterpret_cast<const char*>(value.data.data()), value.data.size());
    // The value must end in one zero with storable text before it. Data "ab\0\0" still holds a
    // zero inside that text, so it falls through to hex(1):.
    if (value.type == kString && bytes.ends_with('\0') && IsStorableText(bytes.substr(0, bytes.size() - 1))) {
        AppendQuoted(out, bytes.substr(0, bytes.size() - 1));
        return;
    }
    // The buffer is long enough for the longest pieces written here, "dword:%08x" and
    // "hex(ffffffff):" at 14 characters each, plus the terminating zero. A dword whose data is not
    // exactly 4 bytes goes out as hex(4):.
    char number[16];
    if (value.type == kDword && value.data.size() == 4) {
        const DWORD dword =
            DWORD(value.data[0]) | DWORD(value.data[1]) << 8 | DWORD(value.data[2]) << 16 | DWORD(value.data[3]) << 24;
        std::snprintf(number, sizeof number, "dword:%08x", dword);
        out += number;
        return;
    }
    if (value.type == kBinary) {
        out += "hex:";
    } else {
        std::snprintf(number, sizeof number, "hex(%x):", value.type);
        out += number;
    }
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        std::snprintf(number, sizeof number, i ? ",%02x" : "%02x", value.data[i]);
        out += number;
    }
}

// ---- the form of the whole file

// Reads an export file line by line, checking every line: onKey(path) for each section, onValue(name,
// value) for each value (both kept from line to line, so a file of many values costs no allocation per
// line: copy what is to be kept). Returns false at the first line that is not of the form or names
// another root.
template <typename OnKey, typename OnValue>
bool WalkRegistryExport(const RegistryExportLines& nextLine, std::string_view rootName, OnKey onKey, OnValue onValue)
{
    std::string_view line;
    if (!nextLine(line))
        return false;
    // A leading three-byte marker is skipped before the line is compared with the header.
    if (line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    if (Trimmed(line) != kHeader)
        return false;

    bool inSection = false;
    std::string name;
    std::string data;
    RegistryValue value;
    while (nextLine(line)) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with(';'))
            continue;
        if (line.starts_with('[')) {
            if (!line.ends_with(']'))
                return false;
            const std::string_view path = line.substr(1, line.size() - 2);
            // [ROOT] maps to the empty path and [ROOT\Software] to "Software". "[ROOT\]", any
            // other root or a missing ']' fails the whole file.
            if (path == rootName)
                onKey(std::string_view());
            else if (path.starts_with(rootName) && path.size() > rootName.size() + 1 && path[rootName.size()] == '\\')
                onKey(path.substr(rootName.size() + 1));
            else
                return false;
            inSection = true;
            continue;
        }

        name.clear();
        if (line.starts_with('@'))
            line.remove_prefix(1);
        else if (!ReadQuoted(line, name))
            return false;
        // A value before any section has no key to go in, so it fails the file. This also keeps
        // ParseRegistryExport's pointer set before it is used.
        if (!inSection || !line.starts_with('='))
            return false;
        // The data is copied because reading a continuation line may invalidate the text `line`
        // points into.
        data.assign(line.substr(1));
        std::string_view continued;
        // Only hex data continues, so "hex:0a,\" followed by "  0b" becomes "hex:0a,0b". A
        // backslash left at the end of the file stays and makes ReadData fail.
        while (data.ends_with('\\') && data.starts_with("hex") && nextLine(continued)) {
            data.pop_back();
            data += Trimmed(continued);
        }
        // ReadData appends bytes, so the buffer reused from the previous value is emptied first.
        value.data.clear();
        if (!ReadData(data, value))
            return false;
        onValue(name, value);
    }
    return true;
}

}  // namespace

bool IsStorableRegistryName(std::string_view name)
{
    return IsStorableText(name);
}

RegistryExportLines LinesOf(std::string_view text)
{
    return [text, next = std::size_t{0}](std::string_view& line) mutable {
        // `next` passes the end only after the last line. "a\nb" gives "a" and "b", "a\n" gives
        // "a" and "", and an empty text gives one empty line.
        if (next > text.size())
            return false;
        const std::size_t end = std::min(text.find('\n', next), text.size());
        line = text.substr(next, end - next);
        next = end + 1;
        return true;
    };
}

std::optional<RegistryHive> ParseRegistryExport(const RegistryExportLines& lines, std::string_view rootName)
{
    RegistryHive hive;
    RegistryHive::Values* values = nullptr;  // the current section's, looked up once for all its lines
    // Map nodes do not move on insertion, so the pointer stays valid while later sections add
    // keys. Values are appended without a name lookup, so a later duplicate wins when the hive is
    // read.
    const bool wellFormed = WalkRegistryExport(
        lines, rootName, [&](std::string_view path) { values = &hive.KeyValues(path); },
        [&](const std::string& name, const RegistryValue& value) { values->Append(name, value); });
    if (!wellFormed)
        return std::nullopt;
    return hive;
}

std::optional<RegistryExportAnswer> LookUpRegistryExport(const RegistryExportLines& lines, std::string_view rootName,
                                                         std::string_view keyPath, std::string_view valueName)
{
    // The root always exists, so an empty keyPath starts out found. `below` lets a section under
    // the key count for it, as "a\b" does for keyPath "A".
    RegistryExportAnswer answer{keyPath.empty(), std::nullopt};
    const std::string below = std::string(keyPath) + '\\';
    bool inKey = false;
    const bool wellFormed = WalkRegistryExport(
        lines, rootName,
        [&](std::string_view path) {
            // A key exists when a section names it or one below it.
            inKey = RegistryNamesEqual(path, keyPath);
            if (inKey || (path.size() > below.size() && RegistryNamesEqual(path.substr(0, below.size()), below)))
                answer.keyExists = true;
        },
        [&](const std::string& name, const RegistryValue& value) {
            // Of two lines for one value, the later counts.
            if (inKey && RegistryNamesEqual(name, valueName))
                answer.value = value;
        });
    if (!wellFormed)
        return std::nullopt;
    return answer;
}

std::string FormatRegistryExport(const RegistryHive& hive, std::string_view rootName)
{
    std::string out(kHeader);
    out += "\n\n";
    for (const auto& [path, values] : hive.AllKeys()) {
        // An empty root section is left out, but every other key is written even without values,
        // so created keys are kept in the file.
        if (path.empty() && values.empty())
            continue;
        out += '[';
        out += rootName;
        if (!path.empty())
            out += '\\' + path;
        out += "]\n";
        for (const RegistryHive::Values::Entry* entry : values.Counting()) {
            const auto& [name, value] = *entry;
            if (name.empty())
                out += '@';
            else
                AppendQuoted(out, name);
            out += '=';
            AppendData(out, value);
            out += '\n';
        }
        out += '\n';
    }
    return out;
}
