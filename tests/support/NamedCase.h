#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

// A row of a table of cases: its description names the test and is what a failure prints.
struct NamedCase {
    const char* what;
};

inline std::ostream& operator<<(std::ostream& out, const NamedCase& c)
{
    return out << c.what;
}

// Test-name generator for INSTANTIATE_TEST_SUITE_P: the row's description as an identifier.
struct CaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};
