/*
 * Loads the picture file named by an ICON, CURSOR or BITMAP statement and checks just enough of
 * its layout for it to be kept as a resource. Icon and cursor files pass through unchanged once
 * their directory, and every image it lists, is found to lie within the file. A bitmap loses its
 * 14-byte file header, and is only accepted when its pixels sit directly after its colour table.
 * Every failure becomes an Error at the statement's location, naming the file by its last path
 * part.
 */
#include "tools/rc/RcBinaryFile.h"

#include <fstream>
#include <iterator>

namespace Rc {
namespace {

std::uint32_t ReadLE(const std::vector<std::uint8_t>& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, so the bytes 0x34 0x12 give 0x1234. Callers
    // check that offset + size lies inside the buffer before calling.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
    return value;
}

void CheckIconDirectory(const std::vector<std::uint8_t>& bytes, std::uint32_t kind, const std::string& what,
                        const SourceLocation& where)
{
    if (bytes.size() < 6 || ReadLE(bytes, 0, 2) != 0 || ReadLE(bytes, 2, 2) != kind)
        throw Error(where, "'" + what + "' is not " + (kind == 1 ? "an icon (.ico)" : "a cursor (.cur)") + " file");
    const std::uint32_t count = ReadLE(bytes, 4, 2);
    // Each directory entry is 16 bytes after the 6-byte header, so a count of 2 needs at least 38
    // bytes.
    if (count == 0 || bytes.size() < 6 + 16 * std::size_t(count)) throw Error(where, "'" + what + "' has no images");
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        // Read as 64-bit values so that offset + size cannot wrap round for large 32-bit values.
        const std::uint64_t size = ReadLE(bytes, entry + 8, 4), offset = ReadLE(bytes, entry + 12, 4);
        if (offset + size > bytes.size()) throw Error(where, "'" + what + "' is cut short");
    }
}

// The resource has no offset to the pixels, so they must follow the colour table directly.
std::vector<std::uint8_t> StripBitmapFileHeader(const std::vector<std::uint8_t>& bytes, const std::string& what,
                                                const SourceLocation& where)
{
    if (bytes.size() < 14 + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        throw Error(where, "'" + what + "' is not a Windows bitmap (.bmp) file");
    const std::uint32_t pixelsAt = ReadLE(bytes, 10, 4);
    const std::uint32_t headerSize = ReadLE(bytes, 14, 4);
    const std::uint32_t bitCount = ReadLE(bytes, 14 + 14, 2);
    const std::uint32_t colours = ReadLE(bytes, 14 + 32, 4);
    // The colour table has four bytes per entry: the header's colour count, or else 2^bitCount for
    // 8 bits or fewer. An 8-bit bitmap with a count of 0 needs 1024 bytes, so its pixels must
    // start at 14 + 40 + 1024 = 1078.
    const std::uint64_t tableSize = 4ull * (colours != 0 ? colours : bitCount <= 8 ? 1u << bitCount : 0u);
    if (headerSize < 40 || pixelsAt != 14 + headerSize + tableSize || pixelsAt > bytes.size())
        throw Error(where, "'" + what + "' does not have its pixels right after its colour table");
    return std::vector<std::uint8_t>(bytes.begin() + 14, bytes.end());
}

}  // namespace

std::vector<std::uint8_t> LoadBinaryResource(Resources::Type type, const std::filesystem::path& file,
                                             const SourceLocation& where)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error(where, "cannot read '" + file.string() + "'");
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string what = file.filename().string();
    switch (type) {
    case Resources::Type::Icon: CheckIconDirectory(bytes, 1, what, where); return bytes;
    case Resources::Type::Cursor: CheckIconDirectory(bytes, 2, what, where); return bytes;
    case Resources::Type::Bitmap: return StripBitmapFileHeader(bytes, what, where);
    }
    throw Error(where, "unknown kind of picture");
}

}  // namespace Rc
