#pragma once

#include "framework/posix/registry/RegistryHive.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Registry export files, UTF-8: the line "Windows Registry Editor Version 5.00", then a section
// "[ROOT\path]" per key with its values, "name"=... or @=... for the default value:
//   "text" (REG_SZ, \\ and \" escaped), dword:0000000a (REG_DWORD), hex:0a,0b (REG_BINARY), and
//   hex(N):... for any other type (N in hexadecimal). Lines may end in \ to continue hex data.
// A REG_SZ whose bytes are not one line of UTF-8 text ending in a single zero is written as hex(1):,
// so every value comes back exactly as it was stored.

// Gives a file's lines one at a time, without their line breaks, and false after the last; a line it gives
// stays valid until the next call. The lines are read as they are needed, so a large file need not be
// held whole.
using RegistryExportLines = std::function<bool(std::string_view& line)>;
// The lines of a text in memory; a text that ends in a line break ends with an empty line.
RegistryExportLines LinesOf(std::string_view text);

// The keys of the file, or nullopt when any line of it is not of this form or names another root.
std::optional<RegistryHive> ParseRegistryExport(const RegistryExportLines& lines, std::string_view rootName);

// What a file says of one key and one of its values, found without building its keys in memory, so that
// asking for a value of a large file costs one pass over it and nothing per line.
struct RegistryExportAnswer {
    bool keyExists = false;
    std::optional<RegistryValue> value;
};
// nullopt when the file is not of the form, as for ParseRegistryExport.
std::optional<RegistryExportAnswer> LookUpRegistryExport(const RegistryExportLines& lines, std::string_view rootName,
                                                         std::string_view keyPath, std::string_view valueName);
std::string FormatRegistryExport(const RegistryHive& hive, std::string_view rootName);

// Whether a name can be written to the file and read back: one line of UTF-8, no control characters.
bool IsStorableRegistryName(std::string_view name);
