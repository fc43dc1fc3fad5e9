/*
 * Numbers a taken name, cutting only its stem so the result fits the game's limit.
 */
#include "filmfiles/NumberedName.h"

#include "film/FilmConversion.h"
#include "filmfiles/PortableFileName.h"
#include "utf8/TextCharacters.h"

std::string NumberedName(std::string_view name, unsigned number)
{
    // Appended rather than "-" + digits, which GCC 12 at -O3 misreads as an overlapping copy (-Wrestrict).
    std::string suffix = "-";
    suffix += std::to_string(number);

    std::string_view stem = name;
    std::string_view extension;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && dot + 1 < name.size() &&
        1 + suffix.size() + utf8::CharacterCount(name.substr(dot)) <= film::MaximumOutputNameLength) {
        stem = name.substr(0, dot);
        extension = name.substr(dot);
    }
    // For "a-very-long-name.film" and number 12: the suffix "-12" is 3 characters and ".film" is
    // 5, so the stem keeps at most 31 - 3 - 5 = 23.
    const std::size_t room = film::MaximumOutputNameLength - suffix.size() - utf8::CharacterCount(extension);
    std::string numbered(FirstCharacters(stem, room));
    numbered += suffix;
    numbered += extension;
    return numbered;
}
