#include <gtest/gtest.h>

#include <string>

#include "filmfiles/PortableFileName.h"
#include "tests/support/NamedCase.h"

namespace {
struct NameCase : NamedCase {
    std::string given;
    std::string portable;
};

class PortableName : public testing::TestWithParam<NameCase> {};

const std::string Thirty(30, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, PortableName,
    testing::Values(NameCase{{"plain name kept"}, "Hill Fight-f", "Hill Fight-f"},
                    NameCase{{"each forbidden character replaced"}, "a<b>c:d\"e/f\\g|h?i*j", "a_b_c_d_e_f_g_h_i_j"},
                    NameCase{{"control characters replaced"}, std::string("tab\there\x01\x1f\0", 11), "tab_here___"},
                    NameCase{{"trailing dots and spaces replaced"}, "Game. .", "Game___"},
                    NameCase{{"inner dots and spaces kept"}, "A. B.c", "A. B.c"},
                    NameCase{{"device name"}, "CON", "_CON"},
                    NameCase{{"device name in lower case with extension"}, "nul.film", "_nul.film"},
                    NameCase{{"device name with blanks before the extension"}, "aux .txt", "_aux .txt"},
                    NameCase{{"numbered devices"}, "COM1", "_COM1"},
                    NameCase{{"numbered printer"}, "lpt9.x", "_lpt9.x"},
                    NameCase{{"longer names are not devices"}, "CONSOLE", "CONSOLE"},
                    NameCase{{"port zero is not a device"}, "COM0", "COM0"},
                    NameCase{{"cut to 31 bytes"}, Thirty + "bcd", Thirty + "b"},
                    NameCase{{"cut before a character that would be split"}, Thirty + "\xc3\xa9", Thirty},
                    NameCase{{"a cut that ends in a blank replaces it"}, Thirty + " x", Thirty + "_"},
                    NameCase{{"empty name"}, "", "_"},
                    NameCase{{"UTF-8 kept whole"}, "Sch\xc3\xb6ne Grabung", "Sch\xc3\xb6ne Grabung"}),
    CaseName());
}  // namespace

TEST_P(PortableName, IsWhatWindowsCanHoldWithin31Bytes)
{
    const std::string portable = PortableFileName(GetParam().given);
    EXPECT_EQ(portable, GetParam().portable);
    EXPECT_LE(portable.size(), 31u);
}

TEST(NumberedName, StaysWithin31BytesAndKeepsTheNumber)
{
    EXPECT_EQ(NumberedFileName("Game-f", 2), "Game-f-2");
    const std::string full(31, 'n');
    EXPECT_EQ(NumberedFileName(full, 2), std::string(29, 'n') + "-2");
    EXPECT_EQ(NumberedFileName(full, 123), std::string(27, 'n') + "-123");
    // A cut may not split a character nor leave a blank before the number.
    EXPECT_EQ(NumberedFileName(std::string(28, 'n') + "\xc3\xa9x", 2), std::string(28, 'n') + "-2");
    EXPECT_EQ(NumberedFileName(std::string(28, 'n') + " xx", 2), std::string(28, 'n') + "_-2");
}
