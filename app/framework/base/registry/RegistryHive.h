#pragma once

#include "app/framework/include/WinDef.h"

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
    using Values = std::vector<std::pair<std::string, RegistryValue>>;
    using Keys = std::map<std::string, Values, CaseInsensitiveLess>;

    // The root always exists, and so does every key above one that exists.
    bool KeyExists(std::string_view path) const;
    // Creates the key and those above it; returns whether it was new.
    bool CreateKey(std::string_view path);
    const RegistryValue* FindValue(std::string_view path, std::string_view name) const;
    // Creates the key if needed; replaces a value of the same name.
    void SetValue(std::string_view path, std::string_view name, RegistryValue value);

    // Every key that was created or holds a value, in name order (a key comes before those below it).
    const Keys& AllKeys() const { return m_keys; }

private:
    Keys m_keys;
};

// Whether two names are equal without regard to ASCII case.
bool RegistryNamesEqual(std::string_view a, std::string_view b);
