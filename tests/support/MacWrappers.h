#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Macintosh wrappers around a film, built for tests. Written out from the formats rather than taken from
// the film library, so a wrong offset or CRC there cannot hide here; the suites also read files that
// Debian's macutils made.

struct MacFile {
    std::string name = "Game.film";
    std::string type = "reco";
    std::string creator = "myth";
    std::uint16_t finderFlags = 0x0100;
    std::string dataFork;
    std::string resourceFork;
    std::string secondaryHeader;         // MacBinary II and III: between the header and the data fork
    std::uint32_t created = 3082844800;  // 2001-09-09T01:46:40Z, seconds since 1904
    std::uint32_t modified = 3082844801;
};

std::uint16_t TestCrc16(const std::string& bytes);

// MacBinary version 1, 2 or 3: a 128-byte header, the secondary header (2 and 3), the data fork, the
// resource fork, each padded to 128.
std::string MacBinaryFile(const MacFile& file, int version);

// BinHex 4.0 text with the usual line before it and 64 characters a line.
std::string BinHexText(const MacFile& file);

struct AppleEntry {
    std::uint32_t id;
    std::string bytes;
};
// An AppleSingle (or AppleDouble) file of version 1 or 2 whose entries follow the table in order.
std::string AppleSingleFile(bool appleDouble, int version, const std::vector<AppleEntry>& entries);
// Finder information: type, creator, flags, then zeros to 32 bytes.
std::string FinderInfo(const MacFile& file);

// The bytes with the one at `at` (in BinHex text, the first after it that is no line break) changed for
// another character of BinHex's alphabet: damage that a CRC has to find.
std::string Damaged(std::string bytes, std::size_t at);
