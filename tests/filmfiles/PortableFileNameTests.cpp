/*
 * Table-checks PortableFileName: each given name must come out exactly as listed and be accepted
 * by film::IsNameTheGameReads. Characters Windows forbids, control characters (C0, delete and C1
 * in UTF-8), trailing dots and spaces, and a leading dot become "_". Device names such as CON, nul
 * or COM1, with any case or extension, get a "_" prefix, and an empty name becomes "_". Names are
 * cut to 31 characters, where a valid UTF-8 sequence counts as one character and any other byte
 * counts alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "film/FilmConversion.h"
#include "filmfiles/PortableFileName.h"
#include "tests/support/NamedCase.h"
#include "tests/support/RepeatedText.h"

namespace {
struct NameCase : NamedCase {
    std::string given;
    std::string portable;
};

class PortableName : public testing::TestWithParam<NameCase> {};

// One short of the 31-character limit, so exactly one more character fits and anything after it is
// cut.
const std::string Thirty(30, 'a');
const std::string EAcute = "\xc3\xa9";
const std::string Han = "\xe6\xbc\xa2";          // three bytes in UTF-8
const std::string Clapper = "\xf0\x9f\x8e\xac";  // four
const std::string Delete = "\x7f";
const std::string FirstC1 = "\xc2\x80";  // U+0080
const std::string LastC1 = "\xc2\x9f";   // U+009F
const std::string NoBreakSpace = "\xc2\xa0";
const std::string Ellipsis1252 = "\x85";

// Worked cut: 40 bytes that are not UTF-8 count as 40 characters, so 31 remain, which is 15 pairs
// plus one byte. Thirty 'a', a blank and 'x' are cut to 31 characters ending in the blank, which
// is then a trailing blank and becomes "_".
const NameCase Cases[] = {
    {{"plain name kept"}, "Hill Fight-f", "Hill Fight-f"},
    {{"each forbidden character replaced"}, "a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
    {{"control characters replaced"}, std::string("tab\there\x01\x1f\0", 11), "tab_here___"},
    {{"delete replaced"}, "a" + Delete + "b", "a_b"},
    {{"C1 controls in UTF-8 replaced whole"}, "a" + FirstC1 + "b" + LastC1, "a_b_"},
    {{"no-break space and Windows-1252 bytes kept"},
     "a" + NoBreakSpace + "b" + Ellipsis1252,
     "a" + NoBreakSpace + "b" + Ellipsis1252},
    {{"trailing dots and spaces replaced"}, "Game. .", "Game___"},
    {{"inner dots and spaces kept"}, "A. B.c", "A. B.c"},
    {{"leading dot replaced"}, ".hidden", "_hidden"},
    {{"never the form of a partial output on Linux"}, ".x.reelwright-partial-2", "_x.reelwright-partial-2"},
    {{"never the form of a partial output on Windows"}, "~$x.0badcafe.tmp", "_$x.0badcafe.tmp"},
    {{"other leading tilde kept"}, "~x", "~x"},
    {{"dots alone"}, "..", "__"},
    {{"device name"}, "CON", "_CON"},
    {{"device name in lower case with extension"}, "nul.film", "_nul.film"},
    {{"device name with blanks before the extension"}, "aux .txt", "_aux .txt"},
    {{"numbered devices"}, "COM1", "_COM1"},
    {{"numbered printer"}, "lpt9.x", "_lpt9.x"},
    {{"longer names are not devices"}, "CONSOLE", "CONSOLE"},
    {{"port zero is not a device"}, "COM0", "COM0"},
    {{"cut to 31 characters"}, Thirty + "bcd", Thirty + "b"},
    {{"twenty accented letters kept"}, Repeated(EAcute, 20), Repeated(EAcute, 20)},
    {{"twenty CJK characters kept"}, Repeated(Han, 20), Repeated(Han, 20)},
    {{"accented letters cut at 31"}, Repeated(EAcute, 40), Repeated(EAcute, 31)},
    {{"four-byte characters cut at 31"}, Repeated(Clapper, 32), Repeated(Clapper, 31)},
    {{"cut between characters"}, Repeated(EAcute, 30) + Han + Han, Repeated(EAcute, 30) + Han},
    // Not UTF-8 (Windows-1252 "é©"): every byte is a character, a continuation byte too.
    {{"bytes counted where not UTF-8"}, Repeated("\xe9\xa9", 20), Repeated("\xe9\xa9", 15) + "\xe9"},
    {{"a cut that ends in a blank replaces it"}, Thirty + " x", Thirty + "_"},
    {{"empty name"}, "", "_"},
    {{"UTF-8 kept whole"}, "Sch\xc3\xb6ne Grabung", "Sch\xc3\xb6ne Grabung"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PortableName, testing::ValuesIn(Cases), CaseName());
}  // namespace

TEST_P(PortableName, IsWhatWindowsCanHoldAndTheGameReads)
{
    const std::string portable = PortableFileName(GetParam().given);
    EXPECT_EQ(portable, GetParam().portable);
    EXPECT_TRUE(film::IsNameTheGameReads(portable));
}
