/*
 * Tests that FileErrorMessage turns a CFileException's cause and file name into one sentence. A
 * null or empty name becomes "an unnamed file", and an unknown cause such as 99 gives the same
 * text as genericException. The second test walks every cause and checks that each gives different
 * text that contains the file name as written.
 */
#include "framework/include/FileErrorMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct MessageCase {
    int cause;
    const char* fileName;
    const char* message;
};

TEST(FileErrorMessage, GivesTheTextForTheCauseWithTheFileOrAnUnnamedFile)
{
    const MessageCase cases[] = {
        {CFileException::fileNotFound, "/films/a name too long to sit in a string itself",
         "/films/a name too long to sit in a string itself was not found."},
        {CFileException::fileNotFound, nullptr, "an unnamed file was not found."},
        {CFileException::accessDenied, "/films", "Access to /films was denied."},
        {CFileException::sharingViolation, "Game", "A sharing violation occurred while accessing Game."},
        {CFileException::diskFull, "/films/Game-f", "The disk is full; /films/Game-f could not be written completely."},
        {CFileException::badSeek, nullptr, "An error occurred while setting the position in an unnamed file."},
        {CFileException::badPath, "", "The name or path of an unnamed file is not valid."},
        {CFileException::fileExists, "/films/Game-f", "/films/Game-f already exists."},
        {CFileException::fileChanged, "/films/Game.mac", "/films/Game.mac changed while it was being copied."},
        {CFileException::genericException, "x", "An unexpected error occurred while accessing x."},
        {99, "x", "An unexpected error occurred while accessing x."},
    };
    // Each exception is built with the case's cause, zero, and the case's file name.
    for (const MessageCase& c : cases)
        EXPECT_EQ(FileErrorMessage(CFileException(c.cause, 0, c.fileName)), c.message) << "cause " << c.cause;
}

TEST(FileErrorMessage, EveryCauseHasItsOwnTextNamingTheFile)
{
    std::vector<std::string> seen;
    // The loop steps through every integer from genericException to fileChanged, so it treats each
    // integer in that range as a cause.
    for (int cause = CFileException::genericException; cause <= CFileException::fileChanged; ++cause) {
        // The "%1" in the name must appear unchanged in the text, not be read as a placeholder.
        const std::string text = FileErrorMessage(CFileException(cause, 0, "Game%1")).str();
        EXPECT_NE(text.find("Game%1"), std::string::npos) << text;
        // No two causes may share the same text.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
        seen.push_back(text);
    }
}

}  // namespace
