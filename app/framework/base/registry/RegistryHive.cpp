/*
 * Keeps each key as a map entry ordered by case-folded name, holding its values as a vector of
 * name/value pairs in the order they were first set. Sub-key names compare under that folding,
 * while value names are matched by a linear scan with RegistryNamesEqual. SetValue goes through
 * CreateKey, so setting a value also records every key above it.
 */
#include "app/framework/base/registry/RegistryHive.h"

#include <algorithm>
#include <cctype>

namespace {

// Casts to unsigned char first, because std::tolower is undefined for negative values other than
// EOF.
char Folded(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

bool RegistryNamesEqual(std::string_view a, std::string_view b)
{
    // The four-iterator form compares lengths too, so "Key" and "KEYS" are unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Folded(x) == Folded(y); });
}

bool RegistryHive::CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Folded(x) < Folded(y); });
}

bool RegistryHive::KeyExists(std::string_view path) const
{
    // The empty path is the root.
    if (path.empty() || m_keys.contains(path))
        return true;
    // A key named only as the folder of another: in name order the keys below "path\" follow it directly.
    const std::string below = std::string(path) + '\\';
    // With "Software\X" stored and "Software" asked, this lands on "Software\X".
    const auto next = m_keys.lower_bound(below);
    // The size check rejects an entry that is exactly "path\" rather than something below it.
    return next != m_keys.end() && next->first.size() > below.size()
        && RegistryNamesEqual(std::string_view(next->first).substr(0, below.size()), below);
}

bool RegistryHive::CreateKey(std::string_view path)
{
    // Measured before inserting, so a key that existed only as a folder of another counts as old.
    const bool existed = KeyExists(path);
    // For "A\B\C" this adds "A" and "A\B"; try_emplace leaves existing keys and their values
    // untouched.
    for (std::size_t end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1))
        m_keys.try_emplace(std::string(path.substr(0, end)));
    m_keys.try_emplace(std::string(path));
    return !existed;
}

const RegistryValue* RegistryHive::FindValue(std::string_view path, std::string_view name) const
{
    const auto key = m_keys.find(path);
    if (key == m_keys.end())
        return nullptr;
    // Returns a pointer into the vector, which a later SetValue that appends to this key may
    // invalidate.
    const auto value = std::find_if(key->second.begin(), key->second.end(),
                                    [&](const auto& entry) { return RegistryNamesEqual(entry.first, name); });
    return value == key->second.end() ? nullptr : &value->second;
}

void RegistryHive::SetValue(std::string_view path, std::string_view name, RegistryValue value)
{
    CreateKey(path);
    // Cannot fail, since CreateKey just inserted the path.
    Values& values = m_keys.find(path)->second;
    const auto existing = std::find_if(values.begin(), values.end(),
                                       [&](const auto& entry) { return RegistryNamesEqual(entry.first, name); });
    // A replaced value keeps the case its name was first set with.
    if (existing != values.end())
        existing->second = std::move(value);
    else
        values.emplace_back(std::string(name), std::move(value));
}
