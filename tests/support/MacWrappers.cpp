#include "tests/support/MacWrappers.h"

namespace {
// The loop fills from the last byte backwards, low byte first. For example, 0x1234 at width 2
// gives 0x12 then 0x34. Bits above the width are dropped.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int width)
{
    for (int i = width - 1; i >= 0; --i, value >>= 8)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
}

std::string BigEndian(std::uint32_t value, int width)
{
    std::string bytes(static_cast<std::size_t>(width), '\0');
    PutBigEndian(bytes, 0, value, width);
    return bytes;
}

// Rounds up to a multiple of 128. For example, 2000 becomes 2048 and 1920 stays; an empty string
// stays empty.
std::string PaddedTo128(std::string bytes)
{
    bytes.resize((bytes.size() + 127) / 128 * 128, '\0');
    return bytes;
}

// A literal 0x90 byte becomes 0x90 0x00. A run of three or more becomes the byte, then 0x90, then
// the count, with runs capped at 255. For example, "aaaa" gives 'a', 0x90, 4. Runs of two are
// simply written twice.
std::string RunLengthEncoded(const std::string& bytes)
{
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == '\x90') {
            encoded += "\x90";
            encoded += '\0';
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < bytes.size() && bytes[i + run] == c && run < 255)
            ++run;
        encoded += c;
        if (run >= 3) {
            encoded += '\x90';
            encoded += static_cast<char>(run);
        } else {
            encoded.append(run - 1, c);
        }
        i += run;
    }
    return encoded;
}
}  // namespace

// A CRC-16 with polynomial 0x1021, starting from 0, taking each byte most significant bit first,
// with no final XOR.
std::uint16_t TestCrc16(const std::string& bytes)
{
    std::uint16_t crc = 0;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(c) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

std::string MacBinaryFile(const MacFile& file, int version)
{
    // The name's length goes at byte 1 and the name from byte 2. The fork lengths and both dates
    // are big-endian 4-byte fields.
    std::string header(128, '\0');
    header[1] = static_cast<char>(file.name.size());
    header.replace(2, file.name.size(), file.name);
    header.replace(65, 4, file.type);
    header.replace(69, 4, file.creator);
    // The flags' high byte goes at 73; their low byte is only written for version 2 and later.
    header[73] = static_cast<char>(file.finderFlags >> 8);
    PutBigEndian(header, 83, static_cast<std::uint32_t>(file.dataFork.size()), 4);
    PutBigEndian(header, 87, static_cast<std::uint32_t>(file.resourceFork.size()), 4);
    PutBigEndian(header, 91, file.created, 4);
    PutBigEndian(header, 95, file.modified, 4);
    if (version >= 2) {
        header[101] = static_cast<char>(file.finderFlags & 0xFF);
        if (version == 3)
            header.replace(102, 4, "mBIN");
        PutBigEndian(header, 120, static_cast<std::uint32_t>(file.secondaryHeader.size()), 2);
        header[122] = static_cast<char>(version == 3 ? 130 : 129);
        header[123] = static_cast<char>(129);
        // The CRC covers bytes 0 to 123, so it must be computed after every other header field is
        // set.
        PutBigEndian(header, 124, TestCrc16(header.substr(0, 124)), 2);
    }
    const std::string secondary = version >= 2 ? PaddedTo128(file.secondaryHeader) : std::string();
    // The data fork is always padded. The resource fork is left out entirely when it is empty.
    return header + secondary + PaddedTo128(file.dataFork) +
           (file.resourceFork.empty() ? "" : PaddedTo128(file.resourceFork));
}

std::string BinHexText(const MacFile& file)
{
    // The header holds the name's length, the name, a zero byte, type, creator, 2-byte flags, and
    // both fork lengths.
    std::string header = std::string(1, static_cast<char>(file.name.size())) + file.name + '\0' + file.type +
                         file.creator + BigEndian(file.finderFlags, 2) +
                         BigEndian(static_cast<std::uint32_t>(file.dataFork.size()), 4) +
                         BigEndian(static_cast<std::uint32_t>(file.resourceFork.size()), 4);
    // Each part is followed by its own CRC, so an empty resource fork still adds its two CRC
    // bytes.
    const std::string decoded = header + BigEndian(TestCrc16(header), 2) + file.dataFork +
                                BigEndian(TestCrc16(file.dataFork), 2) + file.resourceFork +
                                BigEndian(TestCrc16(file.resourceFork), 2);
    const std::string encoded = RunLengthEncoded(decoded);

    static const char Alphabet[] = "!\"#$%&'()*+,-012345689@ABCDEFGHIJKLMNPQRSTUVXYZ[`abcdefhijklmpqr";
    std::string characters = ":";
    // Every three encoded bytes become four characters, with missing bytes read as zero. A final
    // group of one byte gives 2 characters (8/6+1), and a final group of two gives 3.
    for (std::size_t i = 0; i < encoded.size(); i += 3) {
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 3; ++j)
            group = group << 8 | (i + j < encoded.size() ? static_cast<unsigned char>(encoded[i + j]) : 0u);
        const std::size_t count = std::min<std::size_t>(4, (encoded.size() - i) * 8 / 6 + 1);
        for (std::size_t j = 0; j < count; ++j)
            characters += Alphabet[(group >> (18 - 6 * j)) & 0x3F];
    }
    characters += ':';
    std::string text = "(This file must be converted with BinHex 4.0)\n";
    // The colons count toward the 64 characters of each line.
    for (std::size_t i = 0; i < characters.size(); i += 64)
        text += characters.substr(i, 64) + "\n";
    return text;
}

std::string AppleSingleFile(bool appleDouble, int version, const std::vector<AppleEntry>& entries)
{
    // Version 1 puts "Macintosh" padded with spaces to 16 bytes in the filler; version 2 puts
    // zeros.
    std::string bytes = BigEndian(appleDouble ? 0x00051607 : 0x00051600, 4) +
                        BigEndian(version == 1 ? 0x00010000 : 0x00020000, 4) +
                        (version == 1 ? std::string("Macintosh       ") : std::string(16, '\0')) +
                        BigEndian(static_cast<std::uint32_t>(entries.size()), 2);
    // The first entry's data follows the 26-byte header and a 12-byte descriptor for each entry.
    // With two entries, it starts at 50.
    std::uint32_t offset = static_cast<std::uint32_t>(bytes.size() + 12 * entries.size());
    std::string contents;
    for (const AppleEntry& entry : entries) {
        bytes += BigEndian(entry.id, 4) + BigEndian(offset, 4) +
                 BigEndian(static_cast<std::uint32_t>(entry.bytes.size()), 4);
        offset += static_cast<std::uint32_t>(entry.bytes.size());
        contents += entry.bytes;
    }
    return bytes + contents;
}

std::string FinderInfo(const MacFile& file)
{
    std::string info = file.type + file.creator + BigEndian(file.finderFlags, 2);
    // Pads the 10 bytes of type, creator and flags with zeros to 32.
    info.resize(32, '\0');
    return info;
}

std::string Damaged(std::string bytes, std::size_t at)
{
    // Line breaks are skipped, so the change lands on a character the BinHex decoder reads.
    // Writing 'A' or 'B' always alters the byte, because each is only written where the other
    // stood or where neither did.
    while (bytes[at] == '\n')
        ++at;
    bytes[at] = bytes[at] == 'A' ? 'B' : 'A';
    return bytes;
}
