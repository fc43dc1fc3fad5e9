#pragma once

// File names as the program holds them: 8-bit text. Where the system names files by bytes (POSIX) they
// pass unchanged; on Windows they cross to the system's UTF-16 by the text rule (AnsiText.h), so a name
// typed in UTF-8 and one in Windows-1252 reach the same file.
#include <filesystem>
#include <string>
#include <string_view>

// The characters after which a file's own name begins: "/" on POSIX; "\", "/" and a drive's ":" on Windows.
extern const std::string_view FileNameSeparators;

// The standard library's path for a file name.
std::filesystem::path FileSystemPath(std::string_view name);

// The program's text for a path the standard library made: bytes unchanged on POSIX, UTF-8 on Windows.
std::string ProgramFileName(const std::filesystem::path& path);

// A file's name as the user reads it in messages: its full path (a device on Windows keeps the name given).
// The name as given when it cannot be resolved.
std::string FullFileName(std::string_view name);

// The title of a file, as the Open dialog gives it: its name without the folder and without the last '.'
// and what follows (a name without '.' whole, a name whose only '.' is its first character empty).
std::string FileTitle(std::string_view path);
