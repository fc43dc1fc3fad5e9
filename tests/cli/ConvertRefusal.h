#pragma once

// Refusals of convert shared by the portable table and the cases of one system only.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/Scratch.h"

struct Refusal {
    const char* what;
    std::string inputBytes;
    // Prepares the folder (which holds the input as "Game.mac") and returns the convert arguments.
    std::function<std::vector<std::string>(const ScratchFolder&)> arrange;
    std::string expectedError;   // "{folder}" stands for the folder's full path and a separator
    const char* existingOutput;  // relative to the folder, or nullptr when there is none
    std::string existingOutputBytes;
};

class ConvertRefuses : public testing::TestWithParam<Refusal> {};

struct RefusalName {
    std::string operator()(const testing::TestParamInfo<Refusal>& info) const
    {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};
