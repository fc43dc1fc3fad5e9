#include "filmfiles/PortableFileName.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "film/FilmConversion.h"

namespace {

constexpr std::string_view ForbiddenCharacters = "<>:\"/\\|?*";
constexpr char Replacement = '_';

bool IsForbidden(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || ForbiddenCharacters.find(c) != std::string_view::npos;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cut to at most length bytes without splitting a UTF-8 sequence.
void CutTo(std::string& name, std::size_t length)
{
    if (name.size() <= length)
        return;
    while (length > 0 && IsContinuationByte(name[length]))
        --length;
    name.resize(length);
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

// Cuts to length and keeps the cut name portable: a cut can leave a dot or space at the end.
std::string Finished(std::string name, std::size_t length)
{
    CutTo(name, length);
    ReplaceTrailingDotsAndSpaces(name);
    if (name.empty())
        name = Replacement;
    return name;
}

}  // namespace

std::string PortableFileName(std::string_view name)
{
    std::string portable(name);
    std::replace_if(portable.begin(), portable.end(), IsForbidden, Replacement);
    if (IsReservedName(portable))
        portable.insert(portable.begin(), Replacement);
    return Finished(std::move(portable), film::MaximumOutputNameLength);
}

std::string NumberedFileName(std::string_view portableName, unsigned number)
{
    // Appended rather than "-" + digits, which GCC 12 at -O3 misreads as an overlapping copy (-Wrestrict).
    std::string suffix = "-";
    suffix += std::to_string(number);
    // The suffix is digits after a dash, so neither a device name nor a trailing dot can come back.
    return Finished(std::string(portableName), film::MaximumOutputNameLength - suffix.size()) + suffix;
}
