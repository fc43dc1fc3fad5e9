#include "app/about/AboutDialog.h"

#include "app/about/DibPalette.h"
#include "res/ReelwrightWebAddress.h"
#include "res/resource.h"

namespace {

constexpr COLORREF kVisitedRed = RGB(255, 0, 0);
constexpr char kLogoName[] = "Reelwright logo";
constexpr POINT kLogoPosition{13, 13};
// More than the logo's 108 pixels; the copy takes only what the bitmap holds.
constexpr SIZE kLogoCopyExtent{180, 180};
// The resolution the logo and its position were made for.
constexpr int kPicturesDpi = 96;

}  // namespace

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
ON_WM_PAINT()
END_MESSAGE_MAP()

CAboutDialog::CAboutDialog() : CDialog(IDD_ABOUT) {}

CAboutDialog::~CAboutDialog() = default;

void CAboutDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEB_LINK, m_link);
}

BOOL CAboutDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_link.SetAddress(REELWRIGHT_WEB_ADDRESS);
    m_link.SetLinkColors(m_link.GetUnvisitedColor(), kVisitedRed);
    m_link.SetUnderlined(FALSE);
    m_link.SetHoverCursor(LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_LINK_CURSOR)));
    // The logo is painted into its frame, which assistive tools would otherwise read as a nameless picture.
    if (CWnd* frame = GetDlgItem(IDC_LOGO_FRAME))
        SetAccessibleName(frame->m_hWnd, kLogoName);
    return TRUE;
}

void CAboutDialog::OnPaint()
{
    // Declared in this order so that they go in the reverse one: palette, bitmap, memory context, paint.
    CPaintDC paintDC(this);
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(&paintDC);
    CBitmap logo;
    CPalette palette;
    if (!LoadBitmapWithPalette(MAKEINTRESOURCE(IDB_LOGO), logo, palette))
        return;  // nothing of the logo to draw

    CBitmap* keptBitmap = memoryDC.SelectObject(&logo);
    CPalette* keptPalette = nullptr;
    if ((paintDC.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) && palette.GetSafeHandle()) {
        keptPalette = paintDC.SelectPalette(&palette, FALSE);
        paintDC.RealizePalette();
    }

    if (paintDC.GetDeviceCaps(LOGPIXELSY) == kPicturesDpi) {
        paintDC.BitBlt(kLogoPosition.x, kLogoPosition.y, kLogoCopyExtent.cx, kLogoCopyExtent.cy, &memoryDC, 0, 0,
                       SRCCOPY);
    } else {
        // At another resolution the system lays the dialog out anew by its font, which it scales by its own
        // rounding, not by the resolution: the logo is stretched, smoothly, to fill its frame.
        BITMAP size{};
        logo.GetBitmap(&size);
        const CRect inside = LogoFrameInside(paintDC);
        paintDC.SetStretchBltMode(HALFTONE);
        paintDC.StretchBlt(inside.left, inside.top, inside.Width(), inside.Height(), &memoryDC, 0, 0, size.bmWidth,
                           size.bmHeight, SRCCOPY);
    }

    if (keptBitmap)
        memoryDC.SelectObject(keptBitmap);
    if (keptPalette)
        paintDC.SelectPalette(keptPalette, FALSE);
}

CRect CAboutDialog::LogoFrameInside(const CDC& paintDC) const
{
    CWnd* frame = GetDlgItem(IDC_LOGO_FRAME);
    if (!frame)
        return {};
    CRect outside, client;
    frame->GetWindowRect(&outside);
    ScreenToClient(&outside);
    frame->GetClientRect(&client);
    // Its borders are as wide on every side.
    const CPoint at(outside.left + (outside.Width() - client.Width()) / 2,
                    outside.top + (outside.Height() - client.Height()) / 2);
    CRect inside(at, CSize(client.Width(), client.Height()));
    paintDC.DPtoLP(&inside);
    return inside;
}

BOOL CAboutDialog::LoadBitmapWithPalette(LPCSTR bitmapName, CBitmap& bitmap, CPalette& palette)
{
    // A DIB section keeps the resource's colour table, which the palette is made from.
    HANDLE loaded = LoadImageA(AfxGetResourceHandle(), bitmapName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!loaded)
        return FALSE;
    bitmap.Attach(loaded);
    MakeDibPalette(bitmap, palette);
    return TRUE;
}
