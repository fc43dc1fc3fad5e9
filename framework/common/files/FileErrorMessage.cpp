/*
 * Turns a CFileException into the text shown to the user. Its cause picks a template with one %1,
 * and the exception's file name replaces it, or "an unnamed file" when the name is empty. A cause
 * not listed gets the unexpected-error template.
 */
#include "framework/include/FileErrorMessage.h"

#include <string>
#include <string_view>

namespace {

std::string_view MessageForCause(int cause)
{
    switch (cause) {
    case CFileException::fileNotFound: return "%1 was not found.";
    case CFileException::badPath: return "The name or path of %1 is not valid.";
    case CFileException::tooManyOpenFiles: return "Too many files are open to open %1.";
    case CFileException::accessDenied: return "Access to %1 was denied.";
    case CFileException::invalidFile: return "The program tried to use %1 while it was not open.";
    case CFileException::removeCurrentDir: return "The current folder cannot be removed while accessing %1.";
    case CFileException::directoryFull: return "The folder is full; %1 could not be created.";
    case CFileException::badSeek: return "An error occurred while setting the position in %1.";
    case CFileException::hardIO: return "A hardware error occurred while accessing %1.";
    case CFileException::sharingViolation: return "A sharing violation occurred while accessing %1.";
    case CFileException::lockViolation: return "A locking violation occurred while accessing %1.";
    case CFileException::diskFull: return "The disk is full; %1 could not be written completely.";
    case CFileException::endOfFile: return "An attempt was made to read past the end of %1.";
    case CFileException::fileExists: return "%1 already exists.";
    case CFileException::fileChanged: return "%1 changed while it was being copied.";
    case CFileException::isFolder: return "%1 is a folder.";
    case CFileException::readOnly: return "%1 cannot be written: the file system is read-only.";
    // Every template, this one included, holds exactly one %1, which the replace below needs: find
    // must not return npos.
    default: return "An unexpected error occurred while accessing %1.";
    }
}

}  // namespace

CString FileErrorMessage(const CFileException& error)
{
    std::string text(MessageForCause(error.m_cause));
    // Both branches as views: a "?:" mixing the literal with std::string would make a temporary string.
    const std::string_view name = error.m_strFileName.IsEmpty() ? std::string_view("an unnamed file")
                                                                : std::string_view(error.m_strFileName.str());
    // For example, fileNotFound with the name "a.txt" gives "a.txt was not found.". The name is
    // inserted once, so a "%1" inside the name itself is left as it is.
    text.replace(text.find("%1"), 2, name);
    return CString(std::move(text));
}
