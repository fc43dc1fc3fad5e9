#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli/ByteClasses.h"

namespace {
bool PrintableByte(unsigned char byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

bool JsonPlainByte(unsigned char byte)
{
    return byte >= 0x20 && byte != '"' && byte != '\\';
}
}  // namespace

// The answers come eight bytes at a time: every byte value, at every place of a word and of the tail after the
// last whole word, among neighbours of either kind, gives the answer byte by byte.
TEST(ByteClasses, AgreeWithTheRuleByteByByteWhereverTheByteStands)
{
    for (const char neighbour : {'a', '\x7E', '\x80', '\xFF'}) {
        for (std::size_t length = 1; length <= 19; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                for (int value = 0; value < 256; ++value) {
                    std::string bytes(length, neighbour);
                    bytes[at] = static_cast<char>(value);
                    const auto bytesWhere = [&](auto test) {
                        return std::all_of(bytes.begin(), bytes.end(),
                                           [&](char c) { return test(static_cast<unsigned char>(c)); });
                    };
                    const bool ascii = bytesWhere([](unsigned char byte) { return byte < 0x80; });
                    const bool printable = bytesWhere(PrintableByte);
                    const auto firstEscaped = std::find_if(bytes.begin(), bytes.end(), [](char c) {
                        return !JsonPlainByte(static_cast<unsigned char>(c));
                    });
                    const auto plain = static_cast<std::size_t>(firstEscaped - bytes.begin());
                    ASSERT_EQ(IsAscii(bytes), ascii) << value << " at " << at << " of " << length;
                    ASSERT_EQ(IsPrintableAscii(bytes), printable) << value << " at " << at << " of " << length;
                    ASSERT_EQ(JsonPlainLength(bytes), plain) << value << " at " << at << " of " << length;
                }
            }
        }
    }
    EXPECT_TRUE(IsAscii(""));
    EXPECT_TRUE(IsPrintableAscii(""));
    EXPECT_EQ(JsonPlainLength(""), 0u);
}
