// Painting: the logo as the About box paints it (pixels, palettes, and every GDI object freed), stretched
// copies, DIB sections with their colour table, palettes and fonts.
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "framework/include/Framework.h"
#include "framework/testing/UiTestSeams.h"
#include "tests/support/ModalRun.h"
#include "res/resource.h"

namespace {

// Width and height of the logo bitmap in pixels, as the DibSection test checks; probes mirror a
// column around kLogoSide - 1, so column 5 pairs with column 102.
constexpr int kLogoSide = 108;
// Client x and y where LogoDialog copies the logo, so logo pixel (x, y) lands at (13 + x, 13 + y)
// in a capture.
constexpr int kLogoAt = 13;

// Loads the IDB_LOGO bitmap resource from the application's instance at its own size (0, 0). The
// default LR_CREATEDIBSECTION gives a DIB section with a colour table; LR_DEFAULTCOLOR gives a
// plain bitmap, which GetObject and GetDIBColorTable tell apart in the DibSection test. A failed
// load returns null.
HANDLE LoadLogo(UINT flags = LR_CREATEDIBSECTION)
{
    return LoadImageA(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDB_LOGO), IMAGE_BITMAP, 0, 0, flags);
}

// Paints the logo the way the About box does: a memory DC, the bitmap, its palette on palette displays.
class LogoDialog : public CDialog {
public:
    LogoDialog() : CDialog(IDD_ABOUT) {}

protected:
    // Builds a logical palette from the DIB section's colour table. The count is biClrUsed, or 2
    // to the bit count when biClrUsed is 0; for the logo, biClrUsed is 0 and the bit count is 8,
    // so 1 << 8 gives 256 entries, the count the palette test expects to see realised.
    static void MakePalette(CBitmap& bitmap, CPalette& palette)
    {
        DIBSECTION section{};
        bitmap.GetObject(sizeof section, &section);
        const UINT colours = section.dsBmih.biClrUsed ? section.dsBmih.biClrUsed : 1u << section.dsBmih.biBitCount;
        std::vector<RGBQUAD> table(colours);
        CDC tableDC;
        tableDC.CreateCompatibleDC(nullptr);
        CBitmap* old = tableDC.SelectObject(&bitmap);
        // GetDIBColorTable reads the table of the bitmap selected into the DC, so the bitmap is
        // selected into a temporary DC first and the DC's old bitmap is put back afterwards,
        // leaving the bitmap free to be selected by OnPaint.
        GetDIBColorTable(tableDC, 0, colours, table.data());
        tableDC.SelectObject(old);
        // LOGPALETTE already holds one PALETTEENTRY, so this size leaves room for all the entries
        // and one spare.
        std::vector<BYTE> bytes(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * colours);
        auto* logPalette = reinterpret_cast<LOGPALETTE*>(bytes.data());
        // 0x300 is the version CreatePalette accepts; the Palettes test shows 0x200 being refused.
        logPalette->palVersion = 0x300;
        logPalette->palNumEntries = WORD(colours);
        for (UINT i = 0; i < colours; ++i)
            logPalette->palPalEntry[i] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
        palette.CreatePalette(logPalette);
    }

    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CDC memory;
        // A memory DC compatible with the paint DC, so the bitmap can be selected into it and
        // copied with BitBlt.
        memory.Attach(::CreateCompatibleDC(dc));
        CBitmap bitmap;
        CPalette palette;
        // If the load fails, the bitmap stays empty and no palette is made; the palette branch
        // below then does nothing because m_hObject is null.
        if (HANDLE logo = LoadLogo()) {
            bitmap.Attach(logo);
            MakePalette(bitmap, palette);
        }
        CBitmap* oldBitmap = memory.SelectObject(&bitmap);
        CPalette* oldPalette = nullptr;
        // The palette is selected and realised only when the display reports RC_PALETTE and a
        // palette was made; the PaletteIsRealised test checks both cases.
        if ((dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && palette.m_hObject) {
            oldPalette = dc.SelectPalette(&palette, FALSE);
            dc.RealizePalette();
        }
        // Copies a 180-pixel square from the memory DC to (13, 13). The bitmap is only 108 square,
        // so only 108 by 108 pixels reach the dialog and the rest of the square keeps the
        // background, as the first test checks.
        dc.BitBlt(kLogoAt, kLogoAt, 180, 180, &memory, 0, 0, SRCCOPY);
        // The bitmap is deselected before the CBitmap goes out of scope, because DeleteObject
        // refuses a selected bitmap, as the DibSection test shows.
        memory.SelectObject(oldBitmap);
        if (oldPalette)
            dc.SelectPalette(oldPalette, FALSE);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LogoDialog, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

// The logo selected into a memory device context, to read its pixels from; let go of in the reverse order.
class LogoPixels {
public:
    // The DC is created, then the logo is loaded, then it is selected. Loaded() is false when the
    // load failed, and each test asserts it before reading pixels.
    LogoPixels()
    {
        m_memory.CreateCompatibleDC(nullptr);
        m_loaded = m_logo.Attach(LoadLogo());
        m_old = m_memory.SelectObject(&m_logo);
    }
    // The body runs before the members are destroyed, so the bitmap is already out of the DC when
    // m_logo and then m_memory go.
    ~LogoPixels() { m_memory.SelectObject(m_old); }
    bool Loaded() const { return m_loaded; }
    // Reads the bitmap's own pixel through the DC, with (0, 0) at the bitmap's top-left corner.
    COLORREF At(int x, int y) const { return GetPixel(m_memory, x, y); }

private:
    CDC m_memory;
    CBitmap m_logo;
    CBitmap* m_old = nullptr;
    bool m_loaded = false;
};

TEST(Painting, LogoIsCopiedAtItsPlaceAndEveryPaintFreesWhatItMade)
{
    const LogoPixels logo;
    ASSERT_TRUE(logo.Loaded());

    LogoDialog dialog;
    RunModal(dialog, [&](HWND hWnd) {
        // The count is taken while the dialog runs. After three captures it must be the same,
        // which shows each paint freed its DC, bitmap and palette.
        const int before = UiTest::GdiObjectCount();
        UiTest::Capture capture;
        for (int paint = 0; paint < 3; ++paint)
            capture = UiTest::CaptureClient(hWnd);
        EXPECT_EQ(UiTest::GdiObjectCount(), before);
        // The frame around the logo draws over its outermost pixels; inside it the logo shows as it is.
        for (int at : {5, 53, 100}) {
            EXPECT_EQ(capture.At(kLogoAt + at, kLogoAt + at), logo.At(at, at)) << at;
            EXPECT_EQ(capture.At(kLogoAt + kLogoSide - 1 - at, kLogoAt + at), logo.At(kLogoSide - 1 - at, at)) << at;
        }
        // Nothing is copied from beyond the bitmap, although the copy is 180 pixels square.
        EXPECT_EQ(capture.At(33, 130), capture.At(2, 2));
        // x 150 is past the logo's last column at 120, inside the copy.
        EXPECT_EQ(capture.At(150, 90), capture.At(2, 2));
        // Closing with IDOK lets RunModal return.
        End(hWnd, IDOK);
    });
}

// Stretches two parts of the logo onto the dialog with its controls hidden: 40 pixels square from 30,30
// to 80 square at 10,10, and the 40 square from 88,88 (half of it beyond the bitmap) at 120,10.
class StretchDialog : public CDialog {
public:
    // mode is given to SetStretchBltMode on each paint.
    explicit StretchDialog(int mode) : CDialog(IDD_ABOUT), m_mode(mode) {}

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CDC memory;
        memory.CreateCompatibleDC(&dc);
        CBitmap logo;
        logo.Attach(LoadLogo());
        CBitmap* old = memory.SelectObject(&logo);
        dc.SetStretchBltMode(m_mode);
        // Each side of the 40-pixel source is doubled to 80, so each source pixel covers 2 by 2
        // destination pixels.
        dc.StretchBlt(10, 10, 80, 80, &memory, 30, 30, 40, 40, SRCCOPY);
        // Source columns and rows 88 to 127 run past the bitmap's last index, 107, so only 20 of
        // them hold logo pixels. They are copied at the same size to x 120 to 159 and y 10 to 49.
        dc.StretchBlt(120, 10, 40, 40, &memory, 88, 88, 40, 40, SRCCOPY);
        memory.SelectObject(old);
    }
    DECLARE_MESSAGE_MAP()

private:
    int m_mode;
};

BEGIN_MESSAGE_MAP(StretchDialog, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

UiTest::Capture StretchedLogo(int mode)
{
    // Runs a StretchDialog, hides every Qt child widget so only the painting shows, and captures
    // the client area. The capture is filled inside the callback and returned once the dialog has
    // closed.
    StretchDialog dialog(mode);
    UiTest::Capture capture;
    RunModal(dialog, [&](HWND hWnd) {
        for (QWidget* control : UiTest::WidgetOf(hWnd)->findChildren<QWidget*>())
            control->hide();
        capture = UiTest::CaptureClient(hWnd);
        End(hWnd, IDOK);
    });
    return capture;
}

TEST(Painting, StretchingRepeatsPixelsOrAveragesThemAsTheModeSaysAndTakesOnlyWhatTheBitmapHolds)
{
    const LogoPixels logo;
    ASSERT_TRUE(logo.Loaded());

    const UiTest::Capture whole = StretchedLogo(COLORONCOLOR);
    int repeated = 0;
    // With COLORONCOLOR, destination x maps to source 30 + x / 2: x 0 and 1 both read 30, and x 79
    // reads 69. Every one of the 6400 pixels has to match.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            repeated += whole.At(10 + x, 10 + y) == logo.At(30 + x / 2, 30 + y / 2);
    EXPECT_EQ(repeated, 80 * 80) << "each pixel twice across and twice down";
    // (125, 15) is 5 pixels into the second copy on each axis, so it shows source (88 + 5, 88 + 5)
    // = (93, 93).
    EXPECT_EQ(whole.At(125, 15), logo.At(93, 93)) << "the part inside the bitmap at its size";
    // (150, 40) is 30 pixels into the second copy, which is source 118, past the bitmap.
    EXPECT_EQ(whole.At(150, 40), whole.At(2, 2)) << "nothing from beyond the bitmap";

    const UiTest::Capture averaged = StretchedLogo(HALFTONE);
    int differ = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            differ += averaged.At(10 + x, 10 + y) != whole.At(10 + x, 10 + y);
    // HALFTONE has to change more than 640 of the 6400 pixels that COLORONCOLOR repeated.
    EXPECT_GT(differ, 80 * 80 / 10) << "pixels between two of the logo's take colours between theirs";
}

TEST(Painting, PaletteIsRealisedOnlyOnAPaletteDisplay)
{
    for (bool paletteDisplay : {false, true}) {
        // The realised palettes are forgotten before each pass, so a record from the false pass
        // cannot satisfy the true pass.
        UiTest::SetPaletteDisplay(paletteDisplay);
        UiTest::ForgetPalettesRealized();
        LogoDialog dialog;
        RunModal(dialog, [&](HWND hWnd) {
            UiTest::CaptureClient(hWnd);
            End(hWnd, IDOK);
        });
        // The palette display is switched off before the assertions, so an ASSERT that returns
        // early does not leave it on for later tests.
        UiTest::SetPaletteDisplay(false);
        if (paletteDisplay) {
            ASSERT_FALSE(UiTest::PalettesRealized().empty());
            // The first palette realised has 256 entries, the count MakePalette derives for the
            // logo.
            EXPECT_EQ(UiTest::PalettesRealized().front(), 256);
        } else {
            EXPECT_TRUE(UiTest::PalettesRealized().empty());
        }
    }
}

TEST(DibSection, KeepsTheResourcesHeaderAndColourTable)
{
    CBitmap section;
    ASSERT_TRUE(section.Attach(LoadLogo()));
    DIBSECTION facts{};
    // GetObject returns the full DIBSECTION size only for a DIB section; for the plain bitmap
    // below it returns sizeof(BITMAP).
    ASSERT_EQ(section.GetObject(sizeof facts, &facts), int(sizeof facts));
    EXPECT_EQ(facts.dsBm.bmWidth, kLogoSide);
    EXPECT_EQ(facts.dsBm.bmHeight, kLogoSide);
    EXPECT_EQ(facts.dsBm.bmBitsPixel, 8);
    // A biClrUsed of 0 is why MakePalette falls back to 1 << 8 colours.
    EXPECT_EQ(facts.dsBmih.biClrUsed, 0u);
    EXPECT_EQ(facts.dsBmih.biCompression, BI_RGB);
    EXPECT_EQ(facts.dsBmih.biXPelsPerMeter, 2834);

    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(&section);
    RGBQUAD table[257]{};
    // Asking for 257 entries yields the 256 the table holds. Asking for 10 from index 250 yields
    // only 250 to 255, which is 6.
    EXPECT_EQ(GetDIBColorTable(memory, 0, 257, table), 256u);
    EXPECT_EQ(GetDIBColorTable(memory, 250, 10, table), 6u);
    // The refused delete leaves the bitmap valid, so it can still be deselected and freed
    // normally.
    EXPECT_FALSE(DeleteObject(section.m_hObject)) << "a selected bitmap is not deleted";
    memory.SelectObject(old);

    CBitmap plain;
    ASSERT_TRUE(plain.Attach(LoadLogo(LR_DEFAULTCOLOR)));
    EXPECT_EQ(plain.GetObject(sizeof facts, &facts), int(sizeof(BITMAP))) << "not a DIB section";
    memory.SelectObject(&plain);
    // A bitmap that is not a DIB section has no colour table to read, so 0 entries come back.
    EXPECT_EQ(GetDIBColorTable(memory, 0, 256, table), 0u);
    memory.SelectObject(old);
}

TEST(Palettes, EntriesComeBackInOrderAndBadPalettesAreRefused)
{
    // LOGPALETTE's own entry plus two more gives room for 3 entries.
    std::vector<BYTE> bytes(sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY));
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(bytes.data());
    *logPalette = LOGPALETTE{0x300, 3, {{1, 2, 3, 0}}};
    logPalette->palPalEntry[1] = {4, 5, 6, 0};
    logPalette->palPalEntry[2] = {7, 8, 9, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logPalette));
    EXPECT_EQ(palette.GetEntryCount(), 3);
    PALETTEENTRY entries[3]{};
    // The entries come back in the order they were given: index 2 holds 7, 8, 9.
    ASSERT_EQ(palette.GetPaletteEntries(0, 3, entries), 3u);
    EXPECT_EQ(entries[2].peRed, 7);
    EXPECT_EQ(entries[1].peBlue, 6);

    // Only the version changes, and creating the palette is refused with null.
    logPalette->palVersion = 0x200;
    EXPECT_EQ(CreatePalette(logPalette), nullptr);
    CPalette halftone;
    ASSERT_TRUE(halftone.CreateHalftonePalette(nullptr));
    EXPECT_EQ(halftone.GetEntryCount(), 256);
}

TEST(Fonts, LogFontRoundTripsAndTextIsMeasuredInTheSelectedFont)
{
    LOGFONT wanted{};
    // In LOGFONT, a negative height asks for a character height of 11 logical units.
    wanted.lfHeight = -11;
    wanted.lfUnderline = TRUE;
    std::strcpy(wanted.lfFaceName, "MS Sans Serif");
    CFont underlined;
    ASSERT_TRUE(underlined.CreateFontIndirect(&wanted));
    LOGFONT got{};
    // GetLogFont returns the number of bytes it wrote, here the whole LOGFONT.
    ASSERT_EQ(underlined.GetLogFont(&got), int(sizeof got));
    EXPECT_EQ(got.lfUnderline, 1);
    EXPECT_EQ(got.lfHeight, -11);
    EXPECT_STREQ(got.lfFaceName, "MS Sans Serif");

    // A null window gives a DC for the whole screen.
    CClientDC screen(nullptr);
    EXPECT_EQ(GetCurrentObject(screen, OBJ_FONT), GetStockObject(SYSTEM_FONT)) << "a new DC has the system font";
    const CSize system = screen.GetTextExtent("Reelwright", 10);
    screen.SelectObject(&underlined);
    const CSize small = screen.GetTextExtent("Reelwright", 10);
    // The same 10 characters are wider in the system font than in the 11-unit font.
    EXPECT_GT(system.cx, small.cx);
    EXPECT_GT(small.cy, 0);
    // An empty string measures 0 wide.
    EXPECT_EQ(screen.GetTextExtent("", 0).cx, 0);
    // The stock font goes back into the DC so it no longer holds the created font.
    screen.SelectStockObject(SYSTEM_FONT);
}

}  // namespace
