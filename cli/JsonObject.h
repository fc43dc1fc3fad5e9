#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A JSON object written straight as text, member after member in the order they are added, as info
// --json prints one per file: going through a document model cost several times more than reading the file.
// Texts must be UTF-8; they are escaped as JSON needs (quotes, backslashes, control characters). Keys are
// the program's own names, which need no escape.
class JsonObject {
public:
    JsonObject& Text(std::string_view key, std::string_view utf8);
    JsonObject& Number(std::string_view key, std::int64_t value);
    JsonObject& Boolean(std::string_view key, bool value);
    JsonObject& Texts(std::string_view key, const std::vector<std::string>& utf8);
    JsonObject& Object(std::string_view key, const JsonObject& object);
    JsonObject& Objects(std::string_view key, const std::vector<JsonObject>& objects);

    // Room for this many bytes of members, for an object whose size is known roughly.
    void Reserve(std::size_t bytes) { m_members.reserve(bytes); }

    // The object's text, without a line break.
    std::string Str() const;
    // The same, appended to out.
    void AppendTo(std::string& out) const;

private:
    void Key(std::string_view key);

    std::string m_members;
};
