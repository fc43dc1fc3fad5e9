#include "filmfiles/PortableFileName.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "film/FilmConversion.h"
#include "utf8/TextCharacters.h"

namespace {

constexpr std::string_view ForbiddenCharacters = "<>:\"/\\|?*";
constexpr char Replacement = '_';

// A byte that starts no UTF-8 sequence is a character of its own.
std::size_t CharacterLengthAt(std::string_view name, std::size_t at)
{
    return std::max<std::size_t>(utf8::SequenceLength(name, at), 1);
}

bool IsForbidden(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F || ForbiddenCharacters.find(character[0]) != std::string_view::npos;
    // U+0080 to U+009F
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string WithForbiddenCharactersReplaced(std::string_view name)
{
    std::string replaced;
    replaced.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const std::string_view character = name.substr(at, CharacterLengthAt(name, at));
        if (IsForbidden(character))
            replaced += Replacement;
        else
            replaced += character;
        at += character.size();
    }
    return replaced;
}

// An output named like one still being written could be taken for it, and removed as an unfinished one.
void ReplaceTemporaryNamesStart(std::string& name)
{
    if (name.starts_with('.') || name.starts_with("~$"))
        name.front() = Replacement;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Windows takes these for devices whatever extension follows them, and ignores blanks before the dot.
bool IsReservedName(std::string_view name)
{
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.remove_suffix(1);
    static constexpr std::array<std::string_view, 4> Devices = {"CON", "PRN", "AUX", "NUL"};
    if (std::any_of(Devices.begin(), Devices.end(), [&](std::string_view d) { return EqualsIgnoringCase(base, d); }))
        return true;
    return base.size() == 4 &&
           (EqualsIgnoringCase(base.substr(0, 3), "COM") || EqualsIgnoringCase(base.substr(0, 3), "LPT")) &&
           base[3] >= '1' && base[3] <= '9';
}

void ReplaceTrailingDotsAndSpaces(std::string& name)
{
    for (auto it = name.rbegin(); it != name.rend() && (*it == '.' || *it == ' '); ++it)
        *it = Replacement;
}

}  // namespace

std::string PortableFileName(std::string_view name)
{
    std::string portable = WithForbiddenCharactersReplaced(name);
    ReplaceTemporaryNamesStart(portable);
    if (IsReservedName(portable))
        portable.insert(portable.begin(), Replacement);
    // The cut can leave a dot or space at the end.
    portable.resize(FirstCharacters(portable, film::MaximumOutputNameLength).size());
    ReplaceTrailingDotsAndSpaces(portable);
    if (portable.empty())
        portable = Replacement;
    return portable;
}

std::string_view FirstCharacters(std::string_view name, std::size_t characters)
{
    std::size_t at = 0;
    for (; at < name.size() && characters > 0; --characters)
        at += CharacterLengthAt(name, at);
    return name.substr(0, at);
}
