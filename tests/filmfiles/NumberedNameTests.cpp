/*
 * Checks NumberedName against a table of names and numbers; each result must equal the listed name
 * and also pass film::IsNameTheGameReads. The cases fix where the "-N" suffix goes: after a name
 * with no extension, before the last extension only, and after a name made only of a leading dot
 * and its text. They also fix how the stem is cut so that stem, suffix and kept extension fit in
 * 31 characters, counted per character and never splitting one.
 */
#include <gtest/gtest.h>

#include <string>

#include "film/FilmConversion.h"
#include "filmfiles/NumberedName.h"
#include "tests/support/NamedCase.h"
#include "tests/support/RepeatedText.h"

namespace {
struct NumberedCase : NamedCase {
    std::string name;
    unsigned number;
    std::string numbered;
};

class Numbered : public testing::TestWithParam<NumberedCase> {};

const std::string EAcute = "\xc3\xa9";
const std::string Han = "\xe6\xbc\xa2";  // three bytes in UTF-8

// Worked case: 26 'n' plus ".film" is 31 characters, and adding "-2" would make 33, so the stem
// loses two to 24, giving 24 + 2 + 5 = 31.
const NumberedCase Cases[] = {
    {{"at the end of a name without extension"}, "Game-f", 2, "Game-f-2"},
    {{"before the extension"}, "f0.film", 2, "f0-2.film"},
    {{"before the last extension only"}, "a.b.film", 3, "a.b-3.film"},
    {{"a leading dot starts no extension"}, ".film", 2, ".film-2"},
    {{"full name cut for the number"}, std::string(31, 'n'), 2, std::string(29, 'n') + "-2"},
    {{"longer numbers cut more"}, std::string(31, 'n'), 123, std::string(27, 'n') + "-123"},
    {{"stem cut, extension kept"}, std::string(26, 'n') + ".film", 2, std::string(24, 'n') + "-2.film"},
    {{"cut counted in characters"}, Repeated(EAcute, 26) + ".film", 2, Repeated(EAcute, 24) + "-2.film"},
    {{"never cut inside a character"}, Repeated(Han, 30) + "x", 2, Repeated(Han, 29) + "-2"},
    {{"longest extension kept"}, "x." + std::string(27, 'e'), 2, "x-2." + std::string(27, 'e')},
    // With the number, this extension would leave no room for the stem: its dot is then part of the name.
    {{"extension too long is none"}, "x." + std::string(28, 'e'), 2, "x." + std::string(27, 'e') + "-2"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Numbered, testing::ValuesIn(Cases), CaseName());
}  // namespace

TEST_P(Numbered, KeepsTheNumberAndTheExtensionWithinWhatTheGameReads)
{
    const std::string numbered = NumberedName(GetParam().name, GetParam().number);
    EXPECT_EQ(numbered, GetParam().numbered);
    EXPECT_TRUE(film::IsNameTheGameReads(numbered));
}
