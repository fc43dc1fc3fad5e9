// The icon, cursor and logo in the program's resources: the formats their users rely on, read from the
// headers of the embedded bytes, and a check that Qt's readers, which the framework loads them with,
// accept them.
#include "framework/qt/resources/ResourceTables.h"
#include "res/resource.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <set>

namespace {

using Bytes = std::span<const std::uint8_t>;

// Reads size bytes at offset as a little-endian value. The loop starts at the highest byte and
// shifts left, so the bytes {0x10, 0x02} read as 0x0210. A read past the end fails the test and
// returns 0 without indexing beyond the span.
std::uint32_t Read(Bytes bytes, std::size_t offset, int size)
{
    EXPECT_LE(offset + size, bytes.size()) << "read past the end";
    if (offset + size > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[offset + i];
    return value;
}

// One 16-byte directory entry. In an icon the two middle fields are planes and bit count; in a
// cursor they are the hot spot's x and y, hence the paired names.
struct DirectoryEntry {
    int width, height, colours;
    int planesOrHotSpotX, bitCountOrHotSpotY;
    std::uint32_t size, offset;
};

// The directory of an .ico (type 1) or .cur (type 2) file.
std::vector<DirectoryEntry> ReadDirectory(Bytes file, std::uint32_t type)
{
    EXPECT_EQ(Read(file, 0, 2), 0u);
    EXPECT_EQ(Read(file, 2, 2), type);
    std::vector<DirectoryEntry> entries;
    // The count at offset 4 is read once. Entries follow the 6-byte header at 16 bytes each, the
    // byte at at + 3 is not read, and each entry's image must lie inside the file.
    for (std::uint32_t i = 0, count = Read(file, 4, 2); i < count; ++i) {
        const std::size_t at = 6 + 16 * i;
        entries.push_back({int(Read(file, at, 1)), int(Read(file, at + 1, 1)), int(Read(file, at + 2, 1)),
                           int(Read(file, at + 4, 2)), int(Read(file, at + 6, 2)), Read(file, at + 8, 4),
                           Read(file, at + 12, 4)});
        EXPECT_LE(std::size_t(entries.back().offset) + entries.back().size, file.size());
    }
    return entries;
}

struct DibHeader {
    std::uint32_t headerSize;
    std::int32_t width, height;
    std::uint32_t planes, bitCount, compression, xPelsPerMeter, yPelsPerMeter, coloursUsed;
};

// Reads the fields of a 40-byte BITMAPINFOHEADER at their offsets. Bytes 20 to 23, the image size,
// are not read.
DibHeader ReadDibHeader(Bytes bytes, std::size_t at)
{
    return {Read(bytes, at, 4),
            std::int32_t(Read(bytes, at + 4, 4)),
            std::int32_t(Read(bytes, at + 8, 4)),
            Read(bytes, at + 12, 2),
            Read(bytes, at + 14, 2),
            Read(bytes, at + 16, 4),
            Read(bytes, at + 24, 4),
            Read(bytes, at + 28, 4),
            Read(bytes, at + 32, 4)};
}

// Rows are padded to 32-bit boundaries: the bit count is rounded up to a multiple of 32, then
// turned into bytes. For example, 108 pixels at 8 bits is 864 bits, which gives 27 words, or 108
// bytes; 32 pixels at 1 bit gives 4 bytes.
std::size_t RowBytes(int width, int bitCount)
{
    return std::size_t((width * bitCount + 31) / 32 * 4);
}

// Colour table, colour image and AND mask, with nothing missing and nothing extra.
std::size_t MaskedImageSize(int size, int bitCount)
{
    // Adds the 40-byte header, a full table of 2^bitCount four-byte colours, the colour rows and
    // the 1-bit mask rows. For 32 pixels at 4 bits this is 40 + 64 + 16·32 + 4·32 = 744.
    return 40 + 4 * (std::size_t(1) << bitCount) + RowBytes(size, bitCount) * size + RowBytes(size, 1) * size;
}

QByteArray ToQt(Bytes bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Reads each image the reader reports. A null image fails with Qt's error text but is still kept,
// so the callers' sets of sizes show which image failed. A reader that reports no images yields an
// empty vector.
std::vector<QImage> ReadAllWithQt(const QByteArray& data, const char* format)
{
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, format);
    std::vector<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        EXPECT_TRUE(reader.jumpToImage(i));
        images.push_back(reader.read());
        EXPECT_FALSE(images.back().isNull()) << format << " image " << i << ": " << reader.errorString().toStdString();
    }
    return images;
}

// The DIB height is twice the width because the colour image and the AND mask are stacked. The
// entry's size must equal MaskedImageSize exactly, leaving no room for padding or extra data.
TEST(ProgramIcon, Has32And16PixelImagesOf16ColoursWithMasks)
{
    const Bytes icon = Resources::FindData(Resources::Type::Icon, IDR_MAINFRAME);
    ASSERT_FALSE(icon.empty());
    const std::vector<DirectoryEntry> entries = ReadDirectory(icon, 1);
    ASSERT_EQ(entries.size(), 2u);
    std::set<int> sizes;
    for (const DirectoryEntry& entry : entries) {
        SCOPED_TRACE(std::to_string(entry.width) + " pixels");
        sizes.insert(entry.width);
        EXPECT_EQ(entry.height, entry.width);
        EXPECT_EQ(entry.colours, 16);
        EXPECT_EQ(entry.planesOrHotSpotX, 1);
        EXPECT_EQ(entry.bitCountOrHotSpotY, 4);
        const DibHeader dib = ReadDibHeader(icon, entry.offset);
        EXPECT_EQ(dib.headerSize, 40u);
        EXPECT_EQ(dib.width, entry.width);
        EXPECT_EQ(dib.height, 2 * entry.width) << "colour image and AND mask";
        EXPECT_EQ(dib.planes, 1u);
        EXPECT_EQ(dib.bitCount, 4u);
        EXPECT_EQ(dib.compression, 0u);
        EXPECT_EQ(entry.size, MaskedImageSize(entry.width, 4));
    }
    EXPECT_EQ(sizes, (std::set{16, 32}));
}

// Qt turns the AND mask into alpha. The top right pixel of each size must come out fully
// transparent.
TEST(ProgramIcon, QtReadsBothImagesWithTransparency)
{
    const std::vector<QImage> images =
        ReadAllWithQt(ToQt(Resources::FindData(Resources::Type::Icon, IDR_MAINFRAME)), "ico");
    std::set<int> sizes;
    for (const QImage& image : images) {
        sizes.insert(image.width());
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 0)), 0) << "the top right corner is transparent";
    }
    EXPECT_EQ(sizes, (std::set{16, 32}));
}

// Here the entry's middle fields hold the hot spot, x 13 and y 6, in place of planes and bit
// count.
TEST(LinkCursor, IsOneMonochrome32PixelImageWithHotSpotAtTheFingerTip)
{
    const Bytes cursor = Resources::FindData(Resources::Type::Cursor, IDC_LINK_CURSOR);
    ASSERT_FALSE(cursor.empty());
    const std::vector<DirectoryEntry> entries = ReadDirectory(cursor, 2);
    ASSERT_EQ(entries.size(), 1u);
    const DirectoryEntry& entry = entries[0];
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.planesOrHotSpotX, 13);
    EXPECT_EQ(entry.bitCountOrHotSpotY, 6);
    const DibHeader dib = ReadDibHeader(cursor, entry.offset);
    EXPECT_EQ(dib.width, 32);
    EXPECT_EQ(dib.height, 64);
    EXPECT_EQ(dib.bitCount, 1u);
    EXPECT_EQ(dib.compression, 0u);
    EXPECT_EQ(entry.size, MaskedImageSize(32, 1));

    // The hot spot is the topmost opaque pixel of its column: the very tip of the finger.
    const std::size_t mask = entry.offset + 40 + 8 + RowBytes(32, 1) * 32;
    const auto transparent = [&](int x, int y) {
        return (Read(cursor, mask + RowBytes(32, 1) * (31 - y) + x / 8, 1) >> (7 - x % 8)) & 1;
    };
    EXPECT_FALSE(transparent(13, 6));
    for (int y = 0; y < 6; ++y)
        EXPECT_TRUE(transparent(13, y)) << "row " << y;
}

// Qt must show what the raw mask check found: the hot spot is opaque and the pixel one row above
// it is transparent.
TEST(LinkCursor, QtReadsItWithTheHotSpotOpaque)
{
    const std::vector<QImage> images =
        ReadAllWithQt(ToQt(Resources::FindData(Resources::Type::Cursor, IDC_LINK_CURSOR)), "cur");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(images[0].pixel(13, 6)), 255);
    EXPECT_EQ(qAlpha(images[0].pixel(13, 5)), 0);
}

// The resource holds the DIB without its 14-byte file header, so the info header is at offset 0. A
// coloursUsed of zero at 8 bits means a full 256-entry table, which the size check counts: 40 +
// 1024 + 108·108 = 12728 bytes.
TEST(Logo, IsA108PixelEightBitDibWithAFullColourTableAt72Dpi)
{
    const Bytes logo = Resources::FindData(Resources::Type::Bitmap, IDB_LOGO);
    ASSERT_GE(logo.size(), 40u);
    const DibHeader dib = ReadDibHeader(logo, 0);
    EXPECT_EQ(dib.headerSize, 40u) << "the resource starts with the info header, not the file header";
    EXPECT_EQ(dib.width, 108);
    EXPECT_EQ(dib.height, 108);
    EXPECT_EQ(dib.planes, 1u);
    EXPECT_EQ(dib.bitCount, 8u);
    EXPECT_EQ(dib.compression, 0u);  // BI_RGB
    EXPECT_EQ(dib.xPelsPerMeter, 2834u);
    EXPECT_EQ(dib.yPelsPerMeter, 2834u);
    EXPECT_EQ(dib.coloursUsed, 0u);
    EXPECT_EQ(logo.size(), 40 + 256 * 4 + RowBytes(108, 8) * 108);
}

// Rebuilds the 14-byte file header that Qt's BMP reader needs: "BM", the total size, four reserved
// zero bytes, and the offset of the pixels past both headers and the 1024-byte table. append32
// writes each value little-endian.
TEST(Logo, QtReadsItAsIndexedImageOnceAFileHeaderIsPutBack)
{
    const Bytes logo = Resources::FindData(Resources::Type::Bitmap, IDB_LOGO);
    QByteArray file("BM");
    const auto append32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file.append(char(v >> (8 * i) & 0xFF));
    };
    append32(std::uint32_t(14 + logo.size()));
    append32(0);
    append32(14 + 40 + 256 * 4);
    file.append(ToQt(logo));
    const QImage image = QImage::fromData(file, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(108, 108));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), 256);
}

}  // namespace
