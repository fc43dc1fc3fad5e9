#include <gtest/gtest.h>

#include <string>

#include "utf8/TextCharacters.h"

// A well-formed UTF-8 sequence is one character; any byte that starts none is one of the 8-bit set.
TEST(TextCharactersTest, CountsUtf8SequencesAndEveryOtherByteAsOneCharacter)
{
    const struct {
        std::string text;
        std::size_t characters;
    } cases[] = {
        {"", 0},
        {"Game-f", 6},
        {"\xC3\xA9t\xC3\xA9", 3},  // été in UTF-8
        {"\xE9t\xE9", 3},          // été in Windows-1252
        {"\xE2\x82\xAC\xE9", 2},   // a euro sign in UTF-8, then a Windows-1252 byte
        {"\xF0\x9F\x8E\xAC", 1},   // a character beyond the basic plane
        {"\xC0\xAF", 2},           // an overlong form is two bytes
        {"\xED\xA0\x80", 3},       // a surrogate is three bytes
        {"\xE2\x82", 2},           // a sequence cut short
        {"\xF4\x90\x80\x80", 4},   // beyond U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8::CharacterCount(c.text), c.characters) << testing::PrintToString(c.text);
}
