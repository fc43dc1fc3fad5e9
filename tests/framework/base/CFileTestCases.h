#pragma once

// What the file layer's portable tests share with the tests of each system's own behaviour.
#include "framework/include/CFile.h"
#include "tests/support/NamedCase.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

inline constexpr UINT kRead = CFile::modeRead | CFile::typeBinary | CFile::shareExclusive;
inline constexpr UINT kCreate = CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::shareExclusive;
inline constexpr UINT kCreateNew = kCreate | CFile::modeNoReplace;

// The system's error code for a sharing violation: errno on POSIX, GetLastError's on Windows.
extern const LONG kSharingViolationError;
// Whether an output stays out of its folder until it is complete (an unnamed file), or shows there under a
// temporary name meanwhile.
extern const bool kOutputsHaveNoNameUntilComplete;

// The failure of an open that should fail; fails the test if it succeeds.
CFileException FailedOpen(const std::string& path, UINT flags);

// A second open of "film" while it is open for reading, through secondName; makeLink, if given, first
// makes secondName a link to it.
struct SecondOpenCase : NamedCase {
    const char* secondName;
    UINT flags;
    std::function<void(const std::filesystem::path& film, const std::filesystem::path& link)> makeLink;
};
class ExclusiveUseTest : public testing::TestWithParam<SecondOpenCase> {};

struct OpenFailureCase : NamedCase {
    std::function<std::string(const ScratchFolder&)> path;
    UINT flags;
    int cause;
};
class OpenFailureTest : public testing::TestWithParam<OpenFailureCase> {};

// Something that stops an output before it is complete.
struct StopCase : NamedCase {
    std::function<void(CFile&)> stop;
};
class OutputStopTest : public testing::TestWithParam<StopCase> {};
