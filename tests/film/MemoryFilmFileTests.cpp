/*
 * Checks that MemoryFilmFile acts like a file on disk when read, written and seeked, using
 * GoogleTest. Reads at or past the end return a short count or zero, and seeking past the end is
 * allowed. Each mode refuses the operation that belongs to the other mode. FailAfter makes one
 * chosen operation throw from a given call onward.
 */
#include <gtest/gtest.h>

#include <string>

#include "film/MemoryFilmFile.h"

namespace {

TEST(MemoryFilmFileTest, BehavesAsAFileOnDiskAtAndPastTheEnd)
{
    MemoryFilmFile stream("abcdef");
    // The 'x' fill shows that a short read writes only as many bytes as it returns and leaves the
    // rest of the buffer alone.
    char buffer[4] = {'x', 'x', 'x', 'x'};

    stream.SeekFromStart(4);
    EXPECT_EQ(stream.Read(buffer, 4), 2u);
    EXPECT_EQ(std::string(buffer, 4), "efxx");
    EXPECT_EQ(stream.Read(buffer, 4), 0u);

    stream.SeekFromStart(100);
    // Seeking to 100 is allowed even though the file holds 6 bytes; 100 - 97 lands at 3, so the
    // next read gets 'd'.
    stream.SeekFromCurrent(-97);
    EXPECT_EQ(stream.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 'd');
    // After reading 'd' the position is 4, and -5 would reach -1, so the seek throws.
    EXPECT_THROW(stream.SeekFromCurrent(-5), MemoryFilmFileError);
}

TEST(MemoryFilmFileTest, RefusesWhatItsModeDoesNotAllow)
{
    char byte = 0;
    MemoryFilmFile input("abc");
    EXPECT_THROW(input.Write("x", 1), MemoryFilmFileError);

    MemoryFilmFile output;
    EXPECT_THROW(output.Write("x", 1), MemoryFilmFileError);
    output.CreateForWriting("out");
    // Seeking to 2 on an empty output and then writing fills bytes 0 and 1 with zeros, as the
    // expected "\0\0x" shows.
    output.SeekFromStart(2);
    output.Write("x", 1);
    EXPECT_EQ(output.Bytes(), std::string("\0\0x", 3));
    EXPECT_THROW(output.Read(&byte, 1), MemoryFilmFileError);

    output.Close();
    // A second Close on a closed file does not throw.
    output.Close();
    EXPECT_FALSE(output.IsOpen());
    EXPECT_THROW(output.SeekFromStart(0), MemoryFilmFileError);
}

TEST(MemoryFilmFileTest, FailsFromTheChosenCallOnAndOnlyForThatOperation)
{
    MemoryFilmFile stream("abcdef");
    char byte = 0;
    stream.Read(&byte, 1);
    // The count starts at this call, not at the file's first read: two more reads succeed and the
    // third throws.
    stream.FailAfter(MemoryFilmFile::Operation::Read, 2);

    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_EQ(stream.Read(&byte, 1), 1u);
    EXPECT_THROW(stream.Read(&byte, 1), MemoryFilmFileError);
    // The failed read does not move the position, which stays at 3.
    EXPECT_EQ(stream.Position(), 3u);
    EXPECT_THROW(stream.Read(&byte, 1), MemoryFilmFileError);
    // Only reads were set to fail, so seeks keep working.
    EXPECT_NO_THROW(stream.SeekFromStart(0));
}

}  // namespace
