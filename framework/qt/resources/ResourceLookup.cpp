/*
 * Finds dialog templates, strings and resource bytes by number through a linear search of the
 * compiled tables, taking the first entry that matches. A missing id gives null, false, or an
 * empty span.
 */
#include "framework/qt/resources/CompiledResources.h"

#include <algorithm>

namespace Resources {

const DialogTemplate* FindDialog(int id)
{
    const auto& dialogs = Compiled::Dialogs();
    const auto it = std::find_if(dialogs.begin(), dialogs.end(), [id](const DialogTemplate& d) { return d.id == id; });
    return it == dialogs.end() ? nullptr : &*it;
}

bool FindString(int id, std::string& text)
{
    const auto strings = Compiled::Strings();
    const auto it =
        std::find_if(strings.begin(), strings.end(), [id](const Compiled::StringEntry& s) { return s.id == id; });
    if (it == strings.end())
        return false;
    // The text is left untouched when no string matches.
    text = it->text;
    return true;
}

std::span<const std::uint8_t> FindData(Type type, int id)
{
    const auto data = Compiled::Data();
    // Data entries are matched on both type and id, so an icon and a bitmap may share a number.
    const auto it = std::find_if(data.begin(), data.end(),
                                 [&](const Compiled::DataEntry& d) { return d.type == type && d.id == id; });
    return it == data.end() ? std::span<const std::uint8_t>{} : it->bytes;
}

const VersionInfo& Version()
{
    return Compiled::VersionBlock();
}

}  // namespace Resources
