/*
 * Maps a file error to one extra hint line; empty except for sharing violations.
 */
#include "cli/FileErrorNote.h"

std::string FileErrorNote(const CFileException& error)
{
    if (error.m_cause == CFileException::sharingViolation)
        return "Another program (perhaps Reelwright's window) has the file open for exclusive use.";
    return {};
}
