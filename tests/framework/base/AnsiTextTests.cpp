/*
 * Checks AnsiToUtf8 and IsValidUtf8 on one table. Valid UTF-8, a zero byte included, passes
 * unchanged. Any byte that does not start a valid sequence is read as Windows-1252 and re-encoded;
 * the sequences treated this way include overlong forms, surrogates, code points above U+10FFFF
 * and sequences cut short. The five bytes Windows-1252 leaves undefined keep their value as code
 * points.
 */
#include "framework/include/AnsiText.h"

#include "tests/support/NamedCase.h"

#include <gtest/gtest.h>

namespace {

struct TextCase : NamedCase {
    std::string bytes;
    std::string shown;  // UTF-8
};

class AnsiTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(AnsiTextTest, ShowsValidUtf8AsItIsAndOtherBytesAsWindows1252)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(AnsiToUtf8(c.bytes), c.shown) << c.what;
    // A text is valid exactly when converting it changes nothing, so the same table checks
    // IsValidUtf8 by comparing bytes with shown.
    EXPECT_EQ(IsValidUtf8(c.bytes), c.bytes == c.shown) << c.what;
}

// Only the failing sequence is converted byte by byte. In the last case the 0xFE byte is
// re-encoded and the valid two-byte sequence after it passes as it is.
const TextCase kTextCases[] = {
    {"plain ASCII", "Kill the Dwarves", "Kill the Dwarves"},
    {"a zero byte passes", std::string("a\0b", 3), std::string("a\0b", 3)},
    {"two-, three- and four-byte UTF-8", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAC",
     "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAC"},
    {"highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"a lone Latin-1 byte", "Caf\xE9", "Caf\xC3\xA9"},
    {"Windows-1252 punctuation", "\x80\x85\x91\x92\x99\x9F",
     "\xE2\x82\xAC\xE2\x80\xA6\xE2\x80\x98\xE2\x80\x99\xE2\x84\xA2\xC5\xB8"},
    {"the five undefined bytes keep their value", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"no-break space and y with diaeresis", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
    {"sequence cut short at the end", "ab\xC3", "ab\xC3\x83"},
    {"lead byte followed by ASCII", "\xE2\x82x", "\xC3\xA2\xE2\x80\x9Ax"},
    {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
    {"three-byte overlong form", "\xE0\x80\x80", "\xC3\xA0\xE2\x82\xAC\xE2\x82\xAC"},
    {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
    {"valid UTF-8 after an invalid byte", "\xFE\xC3\xA9", "\xC3\xBE\xC3\xA9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, AnsiTextTest, testing::ValuesIn(kTextCases), CaseName());

}  // namespace
