// Batches onto ext4 (or tmpfs) and onto FAT through FUSE, where one file answers to every spelling of its
// name and stats as another inode for each: outputs known by what they are, never replaced by a later film
// of the batch, and two batches into one folder at once converting every film once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "filmbatch/BatchConversion.h"
#include "tests/support/FilmBytesBuilder.h"
#include "tests/support/MacWrappers.h"
#include "tests/support/Scratch.h"
#include "tests/support/posix/FatFileSystem.h"

namespace {
std::string FilmNamed(const std::string& name, std::uint64_t length = 400)
{
    MacFile file;
    file.name = name.substr(0, 63);
    file.dataFork =
        FilmBytesBuilder::RecordedFilm(film::FilmEnvelope::Bare, name).Put(112, "crbr").PadFilmTo(length).Bytes();
    return MacBinaryFile(file, 2);
}

// What converting it writes: everything after the MacBinary header, as the main dialog copies.
std::string Converted(const std::string& name, std::uint64_t length = 400)
{
    return FilmNamed(name, length).substr(128);
}

OutputNameTemplate Template(const char* text)
{
    return std::get<OutputNameTemplate>(OutputNameTemplate::Parse(text));
}

std::vector<std::string> ConvertAll(const std::vector<std::string>& inputs, const BatchOptions& options)
{
    FilmBatch batch(options, inputs);
    std::vector<std::string> results;
    for (const std::string& input : inputs)
        results.push_back(batch.Convert(input).resultText);
    return results;
}

class BatchOnFileSystem : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            m_fat.emplace(m_scratch.Path());
            if (!m_fat->Mounted())
                GTEST_SKIP() << m_fat->WhyNot();
        }
        std::filesystem::create_directories(Out());
    }
    std::filesystem::path Out() const { return m_fat ? m_fat->Folder() / "out" : m_scratch / "out"; }
    bool IgnoresCase() const { return GetParam(); }

    ScratchFolder m_scratch;
    std::optional<FatFileSystem> m_fat;
};
}  // namespace

// Two films whose names differ in case: on FAT one name, so the later is numbered; on ext4 two names.
TEST_P(BatchOnFileSystem, NeverReplacesAnOutputOfTheBatchSpelledAnotherWay)
{
    WriteBytes(m_scratch / "one.bin", FilmNamed("Hill Fight"));
    WriteBytes(m_scratch / "two.bin", FilmNamed("HILL FIGHT", 500));
    const std::vector<std::string> inputs = {(m_scratch / "one.bin").string(), (m_scratch / "two.bin").string()};
    BatchOptions options;
    options.intoFolder = Out().string();
    options.nameTemplate = Template("{name}");
    options.replaceExisting = true;

    const std::vector<std::string> results = ConvertAll(inputs, options);

    EXPECT_EQ(results[0], "Converted to Hill Fight");
    EXPECT_EQ(results[1], IgnoresCase() ? "Converted to HILL FIGHT-2" : "Converted to HILL FIGHT");
    EXPECT_EQ(ReadBytes(Out() / "Hill Fight"), Converted("Hill Fight"));
    EXPECT_EQ(ReadBytes(Out() / (IgnoresCase() ? "HILL FIGHT-2" : "HILL FIGHT")), Converted("HILL FIGHT", 500));
}

// Two batches into one folder at once, their films of one map: each film converted once, none refused,
// and what each output holds is one film's, whole.
TEST_P(BatchOnFileSystem, TwoBatchesIntoOneFolderAtOnceConvertEveryFilmOnce)
{
    if (GetParam())
        GTEST_SKIP() << "two writers at once on FAT through FUSE lose files as yet";
    std::vector<std::string> inputs[2];
    std::set<std::string> expected;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "Film " + std::to_string(i);
        const auto path = m_scratch / (name + ".bin");
        WriteBytes(path, FilmNamed(name));
        inputs[i % 2].push_back(path.string());
        expected.insert(Converted(name));
    }
    BatchOptions options;
    options.intoFolder = Out().string();
    options.nameTemplate = Template("{map}");
    std::vector<std::string> results[2];
    std::thread other([&] { results[1] = ConvertAll(inputs[1], options); });
    results[0] = ConvertAll(inputs[0], options);
    other.join();

    for (const auto& batch : results)
        for (const std::string& result : batch)
            EXPECT_EQ(result.rfind("Converted to Crow's Bridge", 0), 0u) << result;
    std::set<std::string> written;
    for (const std::string& name : FileNamesIn(Out()))
        written.insert(ReadBytes(Out() / name));
    EXPECT_EQ(FileNamesIn(Out()).size(), 40u);
    EXPECT_TRUE(written == expected) << written.size() << " different outputs";
}

INSTANTIATE_TEST_SUITE_P(FileSystems, BatchOnFileSystem, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FatThroughFuse" : "Ext4";
                         });
