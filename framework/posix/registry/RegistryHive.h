#pragma once

#include "framework/include/WinDef.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct RegistryValue {
    DWORD type = 0;
    std::vector<BYTE> data;

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// The keys and values under one registry root, in memory. Key paths are sub-key names joined by
// backslashes ("Software\Quorbel Software"), the root itself being the empty path; an empty value name is
// the key's default value. Names compare without regard to ASCII case and keep the case they were made with.
class RegistryHive {
public:
    struct CaseInsensitiveLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    // One key's values in the order they were first set. A file read in may name a value more than once
    // (the last one counts), so reading appends without looking for the name: a store of many values
    // reads in time that grows with its size, not with its square, and without an index to build for the
    // one or two values a program asks for.
    class Values {
    public:
        using Entry = std::pair<std::string, RegistryValue>;

        // The value that counts under the name.
        const RegistryValue* Find(std::string_view name) const;
        // Replaces the value that counts under the name, or adds one at the end.
        void Set(std::string_view name, RegistryValue value);
        // Adds a value read from a file, where a later one of the same name outranks it.
        void Append(std::string name, RegistryValue value);
        // Every name once, with the value that counts, in the order the names were first set.
        std::vector<const Entry*> Counting() const;

        bool empty() const { return m_entries.empty(); }

    private:
        std::deque<Entry> m_entries;  // grows without moving what it holds
    };
    using Keys = std::map<std::string, Values, CaseInsensitiveLess>;

    // The root always exists, and so does every key above one that exists.
    bool KeyExists(std::string_view path) const;
    // Creates the key and those above it; returns whether it was new.
    bool CreateKey(std::string_view path);
    const RegistryValue* FindValue(std::string_view path, std::string_view name) const;
    // Creates the key if needed; replaces a value of the same name.
    void SetValue(std::string_view path, std::string_view name, RegistryValue value);
    // The key's values, for setting many at once; creates the key if needed.
    Values& KeyValues(std::string_view path);

    // Every key that was created or holds a value, in name order (a key comes before those below it).
    const Keys& AllKeys() const { return m_keys; }

private:
    Keys m_keys;
};

// Whether two names are equal without regard to ASCII case.
bool RegistryNamesEqual(std::string_view a, std::string_view b);
