/*
 * Checks that info over many files prints for each file exactly what it prints for that file
 * alone, so nothing read earlier colours a later entry. Each file's solo output is gathered first.
 * The corpus is then run in its own order, reversed and shuffled, both as text and as JSON. The
 * joined solo outputs are compared slice by slice and then whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/cli/CliRun.h"
#include "tests/support/FilmCorpus.h"
#include "tests/support/Scratch.h"

namespace {
// Builds "info", then the format option if one is given, then the file names; an empty command
// stands for text output.
std::vector<std::string> Arguments(const std::string& command, const std::vector<std::string>& names)
{
    std::vector<std::string> arguments = {"info"};
    if (!command.empty())
        arguments.push_back(command);
    arguments.insert(arguments.end(), names.begin(), names.end());
    return arguments;
}
}  // namespace

// What info says of a file is what it says of that file alone, whatever it read before: in the order
// given, reversed and shuffled, as text and as JSON.
TEST(InfoOverManyFiles, GivesEveryFileWhatItGetsAlone)
{
    ScratchFolder folder;
    const std::vector<std::string> names = WriteFilmCorpus(folder.Path());
    const std::vector<std::string> reversed(names.rbegin(), names.rend());
    // A fresh seed on every run, printed in failure messages so that a failing order can be
    // replayed.
    const unsigned seed = std::random_device()();
    const std::vector<std::string> shuffled = [&] {
        std::vector<std::string> order = names;
        std::shuffle(order.begin(), order.end(), std::mt19937(seed));
        return order;
    }();

    for (const std::string format : {"--json", ""}) {
        std::map<std::string, std::string> alone;
        for (const std::string& name : names) {
            const CliResult result = RunCli(Arguments(format, {name}), folder.Path());
            ASSERT_EQ(result.exitStatus, 0) << name << ": " << result.err;
            alone[name] = result.out;
        }
        for (const std::vector<std::string>* order : {&names, &reversed, &shuffled}) {
            const CliResult result = RunCli(Arguments(format, *order), folder.Path());
            std::string expected;
            for (const std::string& name : *order)
                expected += (expected.empty() || !format.empty() ? "" : "\n") + alone[name];
            ASSERT_EQ(result.exitStatus, 0) << result.err;
            // Compared file by file, so that a failure names the file.
            std::size_t at = 0;
            for (const std::string& name : *order) {
                // Each slice spans the solo block plus its separating newline: a 40-byte text
                // block that is not the first spans 41 bytes.
                const std::size_t length = alone[name].size() + (at == 0 || !format.empty() ? 0 : 1);
                EXPECT_EQ(result.out.substr(at, length), expected.substr(at, length))
                    << name << " (info " << format << ", shuffled with seed " << seed << ")";
                at += length;
            }
            // The whole comparison also catches anything printed beyond the last file's slice.
            EXPECT_EQ(result.out, expected);
        }
    }
}
