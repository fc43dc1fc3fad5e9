/*
 * Tests of how the About box's logo and other DIB sections get a palette. LoadBitmapWithPalette
 * must give the 108×108 logo a palette equal to its 256-entry colour table, in order, and must
 * leave no GDI object behind. It must also leave both objects empty when the resource is missing.
 * MakeDibPalette is fed synthetic DIB sections from MakeDibSection: depths up to 8 bits must give
 * a palette of the colour table, and deeper ones the halftone palette of the screen.
 */
#include <gtest/gtest.h>

#include "tests/support/NamedCase.h"

#include <QImage>
#include <ostream>
#include <string>
#include <vector>

#include "app/about/AboutDialog.h"
#include "app/about/DibPalette.h"
#include "tests/app/about/TestDibSections.h"
#include "framework/testing/UiTestSeams.h"
#include "res/resource.h"

// EXPECT_EQ on vectors of PALETTEENTRY needs equality, flags included.
bool operator==(const PALETTEENTRY& a, const PALETTEENTRY& b)
{
    return a.peRed == b.peRed && a.peGreen == b.peGreen && a.peBlue == b.peBlue && a.peFlags == b.peFlags;
}

// Lets gtest print mismatching entries as "{r g b flags f}".
std::ostream& operator<<(std::ostream& out, const PALETTEENTRY& e)
{
    return out << '{' << int(e.peRed) << ' ' << int(e.peGreen) << ' ' << int(e.peBlue) << " flags " << int(e.peFlags)
               << '}';
}

namespace {

std::vector<PALETTEENTRY> EntriesOf(const CPalette& palette)
{
    // Sized by the palette's own entry count, so a palette longer or shorter than expected shows
    // as a size mismatch.
    std::vector<PALETTEENTRY> entries(std::size_t(palette.GetEntryCount()));
    palette.GetPaletteEntries(0, UINT(entries.size()), entries.data());
    return entries;
}

// Palette entries made from colours, with no flags.
std::vector<PALETTEENTRY> EntriesFor(const QList<QRgb>& colors)
{
    std::vector<PALETTEENTRY> entries;
    for (const QRgb color : colors)
        entries.push_back({BYTE(qRed(color)), BYTE(qGreen(color)), BYTE(qBlue(color)), 0});
    return entries;
}

std::vector<PALETTEENTRY> HalftoneEntries()
{
    // The halftone palette made for the screen DC is the reference for DIBs deeper than 8 bits.
    CClientDC screen(nullptr);
    CPalette halftone;
    halftone.CreateHalftonePalette(&screen);
    return EntriesOf(halftone);
}

TEST(LoadBitmapWithPalette, GivesTheLogoWithAPaletteOfItsColourTableInOrderAndKeepsNothing)
{
    const QImage logo(REELWRIGHT_LOGO_FILE);
    // The file must hold a full 256-colour table, or the palette comparison below would test less.
    ASSERT_EQ(logo.colorCount(), 256);
    // The GDI object count is taken before the scope; equal counts after it show the bitmap and
    // palette released everything.
    const int level = UiTest::GdiObjectCount();
    {
        CBitmap bitmap;
        CPalette palette;
        ASSERT_TRUE(CAboutDialog::LoadBitmapWithPalette(MAKEINTRESOURCE(IDB_LOGO), bitmap, palette));
        BITMAP size{};
        bitmap.GetBitmap(&size);
        EXPECT_EQ(size.bmWidth, 108);
        EXPECT_EQ(size.bmHeight, 108);
        EXPECT_EQ(EntriesOf(palette), EntriesFor(logo.colorTable()));
    }
    EXPECT_EQ(UiTest::GdiObjectCount(), level);
}

TEST(LoadBitmapWithPalette, WithoutTheBitmapFailsAndLeavesBothEmpty)
{
    CBitmap bitmap;
    CPalette palette;
    // 999 is a resource that does not exist.
    EXPECT_FALSE(CAboutDialog::LoadBitmapWithPalette(MAKEINTRESOURCE(999), bitmap, palette));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_EQ(palette.GetSafeHandle(), nullptr);
}

QList<QRgb> Colors(int count)
{
    QList<QRgb> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(qRgb((i * 37) % 256, 255 - i, (i * 11) % 256));
    return colors;
}

struct DibCase : NamedCase {
    WORD bitsPerPixel;
    DWORD colorsUsed;
    int tableSize;  // 0 for a DIB without a colour table
    bool halftone;  // else the palette is the table
};

class DibPalette : public testing::TestWithParam<DibCase> {};

TEST_P(DibPalette, IsTheColourTableUpTo256ColoursAndHalftoneBeyond)
{
    const DibCase& c = GetParam();
    const QList<QRgb> table = Colors(c.tableSize);
    CBitmap dib;
    // Attach makes the CBitmap own the new handle and free it when the test ends.
    dib.Attach(MakeDibSection(c.bitsPerPixel, c.colorsUsed, std::vector<QRgb>(table.begin(), table.end())));
    CPalette palette;
    MakeDibPalette(dib, palette);
    EXPECT_EQ(EntriesOf(palette), c.halftone ? HalftoneEntries() : EntriesFor(table));
}

// An 8-bit DIB with colorsUsed 16 gets a 16-entry palette. 4-bit and 1-bit DIBs with colorsUsed 0
// use their 16- and 2-entry tables. Tableless 16-, 24- and 32-bit DIBs get the halftone palette.
INSTANTIATE_TEST_SUITE_P(Cases, DibPalette,
                         testing::Values(DibCase{"EightBitsWithAColourCount", 8, 16, 16, false},
                                         DibCase{"FourBits", 4, 0, 16, false}, DibCase{"OneBit", 1, 0, 2, false},
                                         DibCase{"SixteenBits", 16, 0, 0, true},
                                         DibCase{"TwentyFourBits", 24, 0, 0, true},
                                         DibCase{"ThirtyTwoBits", 32, 0, 0, true}),
                         CaseName());

}  // namespace
