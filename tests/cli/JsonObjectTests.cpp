/*
 * Checks that JsonObject's output, built from text, numbers, a boolean, a list, a nested object
 * and an empty object list, parses back under nlohmann's ordered JSON to the same values. It also
 * checks that the output stays on one line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/JsonObject.h"

// Whatever a text holds, a JSON reader gets it back: every control character, quotes, backslashes and
// UTF-8 beyond ASCII.
TEST(JsonObject, WritesWhatAJsonReaderReadsBackExactly)
{
    // Covers every character from 1 to 127, so each control character, quote and backslash the
    // writer must escape is present; zero is left out.
    std::string every;
    for (int c = 1; c < 0x80; ++c)
        every += static_cast<char>(c);
    every += "\xC3\xA9\xE2\x82\xAC";

    const std::string text = JsonObject()
                                 .Text("text", every)
                                 .Number("negative", -128)
                                 .Number("large", 4294967295)
                                 .Boolean("yes", true)
                                 .Texts("list", {"a\"b", ""})
                                 .Object("inner", JsonObject().Boolean("no", false))
                                 .Objects("empty", {})
                                 .Str();

    // A raw newline anywhere, even one inside the text value, would fail this.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // ordered_json keeps keys in insertion order, so the comparison also checks that fields come
    // out in the order they were added.
    const auto read = nlohmann::ordered_json::parse(text);
    // An empty Objects list must read back as an empty array, not as null or a missing key.
    EXPECT_EQ(read, nlohmann::ordered_json({{"text", every},
                                            {"negative", -128},
                                            {"large", 4294967295},
                                            {"yes", true},
                                            {"list", {"a\"b", ""}},
                                            {"inner", {{"no", false}}},
                                            {"empty", nlohmann::ordered_json::array()}}));
}
