#include "cli/JsonObject.h"

#include <cassert>
#include <charconv>
#include <cstring>
#include <iterator>

#include "cli/ByteClasses.h"

namespace {
void AppendString(std::string& out, std::string_view utf8)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out += '"';
    while (!utf8.empty()) {
        // Runs of bytes that need no escape go in whole.
        const std::size_t plain = JsonPlainLength(utf8);
        out.append(utf8.data(), plain);
        if (plain == utf8.size())
            break;
        const char c = utf8[plain];
        utf8.remove_prefix(plain + 1);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += Digits[static_cast<unsigned char>(c) >> 4];
            out += Digits[static_cast<unsigned char>(c) & 0xF];
        }
    }
    out += '"';
}
}  // namespace

// A key is one of the program's names, and most values are short plain texts: such a member, with the comma
// before it, is written in one piece.
bool JsonObject::AppendPlainMember(std::string_view key, std::string_view value, bool quoted)
{
    char piece[128];
    const std::size_t quotes = quoted ? 2 : 0;
    assert(JsonPlainLength(key) == key.size());
    if (key.size() + value.size() + quotes + 4 > sizeof piece || (quoted && JsonPlainLength(value) != value.size()))
        return false;
    std::size_t length = 0;
    const auto put = [&](std::string_view bytes) {
        if (bytes.empty())  // an empty view may hold no pointer, which memcpy may not be given
            return;
        std::memcpy(piece + length, bytes.data(), bytes.size());
        length += bytes.size();
    };
    if (!m_members.empty())
        piece[length++] = ',';
    piece[length++] = '"';
    put(key);
    put(quoted ? "\":\"" : "\":");
    put(value);
    if (quoted)
        piece[length++] = '"';
    m_members.append(piece, length);
    return true;
}

void JsonObject::Key(std::string_view key)
{
    if (AppendPlainMember(key, {}, false))
        return;
    if (!m_members.empty())
        m_members += ',';
    m_members += '"';
    m_members += key;
    m_members += "\":";
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view utf8)
{
    if (AppendPlainMember(key, utf8, true))
        return *this;
    Key(key);
    AppendString(m_members, utf8);
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, std::int64_t value)
{
    char digits[24];
    const std::string_view number(
        digits, static_cast<std::size_t>(std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits));
    if (!AppendPlainMember(key, number, false)) {
        Key(key);
        m_members += number;
    }
    return *this;
}

JsonObject& JsonObject::Boolean(std::string_view key, bool value)
{
    if (!AppendPlainMember(key, value ? "true" : "false", false)) {
        Key(key);
        m_members += value ? "true" : "false";
    }
    return *this;
}

JsonObject& JsonObject::Texts(std::string_view key, const std::vector<std::string>& utf8)
{
    Key(key);
    m_members += '[';
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (i > 0)
            m_members += ',';
        AppendString(m_members, utf8[i]);
    }
    m_members += ']';
    return *this;
}

JsonObject& JsonObject::Object(std::string_view key, const JsonObject& object)
{
    Key(key);
    object.AppendTo(m_members);
    return *this;
}

JsonObject& JsonObject::Objects(std::string_view key, const std::vector<JsonObject>& objects)
{
    Key(key);
    m_members += '[';
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0)
            m_members += ',';
        objects[i].AppendTo(m_members);
    }
    m_members += ']';
    return *this;
}

std::string JsonObject::Str() const
{
    std::string text;
    AppendTo(text);
    return text;
}

void JsonObject::AppendTo(std::string& out) const
{
    out += '{';
    out += m_members;
    out += '}';
}
