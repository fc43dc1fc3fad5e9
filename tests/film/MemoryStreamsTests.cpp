/*
 * Checks the in-memory input and conversion output against how files on disk behave. Input reads
 * at or past the end return short or zero counts, and both streams refuse use while not open. A
 * MemoryConversionOutput shows the bytes written since Create only after Complete. Until then, and
 * after Discard, Bytes keeps the content that was there before Create.
 */
#include <gtest/gtest.h>

#include <string>

#include "film/memory/MemoryConversionOutput.h"
#include "film/memory/MemoryFileError.h"
#include "film/memory/MemoryFilmInput.h"

using namespace film;

namespace {

TEST(MemoryFilmInputTest, BehavesAsAFileOnDiskAtAndPastTheEnd)
{
    MemoryFilmInput stream("abcdef");
    char buffer[4] = {'x', 'x', 'x', 'x'};

    stream.SeekFromStart(4);
    EXPECT_EQ(stream.Read(buffer, 4), 2u);
    EXPECT_EQ(std::string(buffer, 4), "efxx");
    EXPECT_EQ(stream.Read(buffer, 4), 0u);

    stream.SeekFromStart(100);
    stream.SeekFromCurrent(-97);
    EXPECT_EQ(stream.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 'd');
    // Reading 'd' at 3 leaves the position at 4, so -5 would go below zero and throws.
    EXPECT_THROW(stream.SeekFromCurrent(-5), MemoryFileError);
}

TEST(MemoryStreamsTest, RefuseUseWhileNotOpen)
{
    char byte = 0;
    MemoryFilmInput input("abc");
    input.Close();
    // Closing twice is accepted; only reads and seeks on the closed input throw.
    input.Close();
    EXPECT_FALSE(input.IsOpen());
    EXPECT_THROW(input.Read(&byte, 1), MemoryFileError);
    EXPECT_THROW(input.SeekFromStart(0), MemoryFileError);

    MemoryConversionOutput output;
    // An output refuses writes until Create, and again after Complete, and a second Complete also
    // throws.
    EXPECT_THROW(output.Write("x", 1), MemoryFileError);
    output.Create("out");
    output.Write("x", 1);
    output.Complete();
    EXPECT_THROW(output.Write("x", 1), MemoryFileError);
    EXPECT_THROW(output.Complete(), MemoryFileError);
}

// As a file under the output's name: what it held stays until an output is completed.
TEST(MemoryConversionOutputTest, ShowsAnOutputOnlyOnceItIsCompleted)
{
    // The constructor's text stands for what a file under the output's name already held.
    MemoryConversionOutput output("before");
    output.Create("out");
    output.Write("xy", 2);
    // A write in progress is held apart, so Bytes still shows "before".
    EXPECT_TRUE(output.InProgress());
    EXPECT_EQ(output.Bytes(), "before");
    output.Discard();
    EXPECT_EQ(output.Bytes(), "before");

    // The second Create starts empty: the discarded "xy" is not part of the result, which is "xyz"
    // rather than "xyxyz".
    output.Create("out");
    output.Write("xy", 2);
    output.Write("z", 1);
    output.Complete();
    EXPECT_FALSE(output.InProgress());
    EXPECT_EQ(output.Bytes(), "xyz");
}

TEST(MemoryFilmInputTest, FailsFromTheChosenCallOnAndOnlyForThatOperation)
{
    MemoryFilmInput stream("abcdef");
    char byte = 0;
    stream.Read(&byte, 1);
    // Counting starts at this call, so reads two and three succeed and the fourth throws, leaving
    // the position at 3.
    stream.FailAfter(MemoryFilmInput::Operation::Read, 2);

    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_THROW(stream.Read(&byte, 1), MemoryFileError);
    EXPECT_EQ(stream.Position(), 3u);
    EXPECT_THROW(stream.Read(&byte, 1), MemoryFileError);
    // Seeks are not counted against the read failure and still succeed.
    EXPECT_NO_THROW(stream.SeekFromStart(0));
}

}  // namespace
