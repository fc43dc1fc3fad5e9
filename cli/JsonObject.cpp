/*
 * Builds a JSON object as text in one string of members. Each adder writes the separating comma
 * and quoted key through Key, then its value, and returns the object so that calls chain. Braces
 * are added only by AppendTo, so nested objects and arrays are spliced in as finished text.
 * AppendString copies runs of ordinary bytes in one append and escapes only quotes, backslashes
 * and bytes below 0x20. Bytes from 0x80 up pass through unchanged, which is why texts must already
 * be UTF-8.
 */
#include "cli/JsonObject.h"

#include <algorithm>

namespace {
bool NeedsEscape(char c)
{
    // The cast matters where char is signed: bytes from 0x80 would otherwise compare below 0x20.
    return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
}

void AppendString(std::string& out, std::string_view utf8)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out += '"';
    for (auto at = utf8.begin(); at != utf8.end();) {
        // Bytes that need no escape go in as a run.
        const auto escaped = std::find_if(at, utf8.end(), NeedsEscape);
        out.append(at, escaped);
        if (escaped == utf8.end())
            break;
        at = escaped + 1;
        switch (*escaped) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += Digits[static_cast<unsigned char>(*escaped) >> 4];
            out += Digits[static_cast<unsigned char>(*escaped) & 0xF];
        }
    }
    out += '"';
}
}  // namespace

void JsonObject::Key(std::string_view key)
{
    if (!m_members.empty())
        m_members += ',';
    m_members += '"';
    m_members += key;
    m_members += "\":";
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view utf8)
{
    Key(key);
    AppendString(m_members, utf8);
    return *this;
}

JsonObject& JsonObject::Number(std::string_view key, std::int64_t value)
{
    Key(key);
    m_members += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::Boolean(std::string_view key, bool value)
{
    Key(key);
    m_members += value ? "true" : "false";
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
