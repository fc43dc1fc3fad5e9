#include "cli/JsonObject.h"

namespace {
void AppendString(std::string& out, std::string_view utf8)
{
    static constexpr char Digits[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += Digits[byte >> 4];
                out += Digits[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}
}  // namespace

void JsonObject::Key(std::string_view key)
{
    if (!m_members.empty())
        m_members += ',';
    AppendString(m_members, key);
    m_members += ':';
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
    m_members += object.Str();
    return *this;
}

JsonObject& JsonObject::Objects(std::string_view key, const std::vector<JsonObject>& objects)
{
    Key(key);
    m_members += '[';
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (i > 0)
            m_members += ',';
        m_members += objects[i].Str();
    }
    m_members += ']';
    return *this;
}

std::string JsonObject::Str() const
{
    return '{' + m_members + '}';
}
