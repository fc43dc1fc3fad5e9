#include <gtest/gtest.h>

#include <random>

#include "film/ReadAheadFilmInput.h"
#include "film/memory/MemoryFilmInput.h"
#include "film/memory/MemoryFileError.h"

namespace {
std::string Pattern(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
}

// Applies the same random seeks and reads to the file itself and through the adapter, and compares what
// every read delivers.
void ExpectSameReads(std::size_t fileLength, std::size_t blockSize, std::size_t readLimit, unsigned seed,
                     bool lengthGiven)
{
    film::MemoryFilmInput direct(Pattern(fileLength));
    film::MemoryFilmInput wrapped(Pattern(fileLength));
    wrapped.LimitReadLength(readLimit);
    film::ReadAheadFilmInput adapter(wrapped, lengthGiven ? std::optional<std::uint64_t>(fileLength) : std::nullopt,
                                     blockSize);

    std::mt19937 random(seed);
    std::uniform_int_distribution<std::uint64_t> position(0, fileLength + 2 * blockSize);
    std::uniform_int_distribution<std::size_t> count(0, 3 * blockSize);
    std::uniform_int_distribution<int> step(-50, 150);
    for (int operation = 0; operation < 300; ++operation) {
        switch (operation % 3) {
        case 0: {
            const std::uint64_t target = position(random);
            direct.SeekFromStart(target);
            adapter.SeekFromStart(target);
            break;
        }
        case 1: {
            const std::int64_t offset =
                std::max<std::int64_t>(step(random), -static_cast<std::int64_t>(direct.Position()));
            direct.SeekFromCurrent(offset);
            adapter.SeekFromCurrent(offset);
            break;
        }
        default: {
            const std::size_t n = count(random);
            std::string expected(n, '\0');
            std::string got(n, '\0');
            expected.resize(direct.Read(expected.data(), n));
            got.resize(adapter.Read(got.data(), n));
            ASSERT_EQ(got, expected) << "operation " << operation << ", seed " << seed;
        }
        }
    }
}
}  // namespace

TEST(ReadAheadFilmInput, DeliversExactlyWhatTheFileWould)
{
    struct Case {
        std::size_t fileLength, blockSize, readLimit;
    };
    for (const Case c : {Case{0, 16, 1000}, Case{5, 16, 1000}, Case{16, 16, 1000}, Case{1000, 16, 1000},
                         Case{1000, 64, 7}, Case{4096 * 3 + 5, 4096, 1000000}})
        for (unsigned seed = 1; seed <= 5; ++seed)
            for (const bool lengthGiven : {false, true})
                ExpectSameReads(c.fileLength, c.blockSize, c.readLimit, seed, lengthGiven);
}

// Told the length, it asks for no byte past it: a file shorter than the block is read once, and the
// reads that find the end cost nothing.
TEST(ReadAheadFilmInput, GivenTheLengthReadsAShortFileOnceAndNeverPastItsEnd)
{
    film::MemoryFilmInput file(Pattern(700));
    file.FailAfter(film::MemoryFilmInput::Operation::Read, 1);
    film::ReadAheadFilmInput adapter(file, 700, 2048);
    char bytes[108];

    EXPECT_EQ(adapter.Read(bytes, sizeof bytes), sizeof bytes);
    adapter.SeekFromStart(650);
    EXPECT_EQ(adapter.Read(bytes, sizeof bytes), 50u);
    adapter.SeekFromStart(5000);
    EXPECT_EQ(adapter.Read(bytes, sizeof bytes), 0u);
}

// The point of the adapter: a header is one read of the file, not one per field.
TEST(ReadAheadFilmInput, ServesReadsInsideOneBlockFromASingleReadOfTheFile)
{
    film::MemoryFilmInput file(Pattern(10000));
    file.FailAfter(film::MemoryFilmInput::Operation::Read, 1);  // one block is one read of the file
    film::ReadAheadFilmInput adapter(file, std::nullopt, 4096);
    char bytes[108];

    for (const std::uint64_t at : {0, 188, 160, 128, 2, 269, 229, 235, 300, 408, 240, 245, 231}) {
        adapter.SeekFromStart(at);
        ASSERT_EQ(adapter.Read(bytes, sizeof bytes), sizeof bytes);
        EXPECT_EQ(std::string(bytes, sizeof bytes), Pattern(10000).substr(at, sizeof bytes));
    }
    adapter.SeekFromStart(8000);
    EXPECT_THROW(adapter.Read(bytes, 1), film::MemoryFileError);  // a second block needs the file again
}

TEST(ReadAheadFilmInput, PassesTheFilesErrorsOn)
{
    film::MemoryFilmInput file(Pattern(100));
    file.FailAfter(film::MemoryFilmInput::Operation::Read, 0);
    film::ReadAheadFilmInput adapter(file);
    char byte = 0;

    EXPECT_THROW(adapter.Read(&byte, 1), film::MemoryFileError);
}
