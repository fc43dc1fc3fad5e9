#include "framework/posix/registry/RegistryHive.h"

#include <algorithm>

namespace {

// ASCII only, whatever the locale: the C library's tolower would also fold other bytes in some locales,
// and calls through the library for every byte of every name compared.
char Folded(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The entry that counts under a name: of two entries of one name, the later.
template <typename Entries> auto LastNamed(Entries& entries, std::string_view name)
{
    return std::find_if(entries.rbegin(), entries.rend(),
                        [&](const auto& entry) { return RegistryNamesEqual(entry.first, name); });
}

}  // namespace

bool RegistryNamesEqual(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Folded(x) == Folded(y); });
}

bool RegistryHive::CaseInsensitiveLess::operator()(std::string_view a, std::string_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Folded(x) < Folded(y); });
}

bool RegistryHive::KeyExists(std::string_view path) const
{
    if (path.empty() || m_keys.contains(path))
        return true;
    // A key named only as the folder of another: in name order the keys below "path\" follow it directly.
    const std::string below = std::string(path) + '\\';
    const auto next = m_keys.lower_bound(below);
    return next != m_keys.end() && next->first.size() > below.size() &&
           RegistryNamesEqual(std::string_view(next->first).substr(0, below.size()), below);
}

bool RegistryHive::CreateKey(std::string_view path)
{
    const bool existed = KeyExists(path);
    for (std::size_t end = path.find('\\'); end != std::string_view::npos; end = path.find('\\', end + 1))
        m_keys.try_emplace(std::string(path.substr(0, end)));
    m_keys.try_emplace(std::string(path));
    return !existed;
}

const RegistryValue* RegistryHive::Values::Find(std::string_view name) const
{
    const auto found = LastNamed(m_entries, name);
    return found == m_entries.rend() ? nullptr : &found->second;
}

void RegistryHive::Values::Set(std::string_view name, RegistryValue value)
{
    if (const auto found = LastNamed(m_entries, name); found != m_entries.rend())
        found->second = std::move(value);
    else
        m_entries.emplace_back(std::string(name), std::move(value));
}

void RegistryHive::Values::Append(std::string name, RegistryValue value)
{
    m_entries.emplace_back(std::move(name), std::move(value));
}

std::vector<const RegistryHive::Values::Entry*> RegistryHive::Values::Counting() const
{
    // The last entry of each name holds its value; the first fixes its place.
    std::map<std::string_view, std::size_t, CaseInsensitiveLess> places;
    std::vector<const Entry*> counting;
    for (const Entry& entry : m_entries) {
        const auto [place, added] = places.try_emplace(entry.first, counting.size());
        if (added)
            counting.push_back(&entry);
        else
            counting[place->second] = &entry;
    }
    return counting;
}

const RegistryValue* RegistryHive::FindValue(std::string_view path, std::string_view name) const
{
    const auto key = m_keys.find(path);
    return key == m_keys.end() ? nullptr : key->second.Find(name);
}

void RegistryHive::SetValue(std::string_view path, std::string_view name, RegistryValue value)
{
    KeyValues(path).Set(name, std::move(value));
}

RegistryHive::Values& RegistryHive::KeyValues(std::string_view path)
{
    CreateKey(path);
    return m_keys.find(path)->second;
}
