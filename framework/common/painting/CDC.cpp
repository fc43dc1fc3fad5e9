/*
 * Wraps a device context and the GDI calls made on it. FromHandle gives a temporary CDC held in a
 * table keyed by HDC, and DeleteDC and ForgetTemporaryDCs drop entries from that table. Selecting
 * an object returns the wrapper of the one it replaced, through CGdiObject::FromHandle. CPaintDC
 * and CClientDC attach a DC for their lifetime and detach it in their own destructors, which run
 * before ~CDC, so ~CDC never deletes a DC that came from BeginPaint or GetDC.
 */
#include "framework/include/CDC.h"

#include <memory>

#include "framework/include/CWnd.h"
#include "framework/common/painting/GdiHandles.h"
#include "framework/common/painting/HandleWrappers.h"

namespace {

using Temporaries = TemporaryWrappers<HDC, CDC, &CDC::m_hDC>;

template <class Wrapper> Wrapper* Previous(HGDIOBJ previous)
{
    return static_cast<Wrapper*>(CGdiObject::FromHandle(previous));
}

}  // namespace

void Gdi::ForgetTemporaryDC(HDC hDC)
{
    Temporaries::Forget(hDC);
}

void Gdi::ForgetTemporaryDCs()
{
    Temporaries::ForgetAll();
}

CDC::CDC() = default;

CDC::~CDC()
{
    // A DC still attached when the object dies is deleted with it; wrappers that detach first keep
    // theirs.
    if (m_hDC)
        DeleteDC();
}

CDC* CDC::FromHandle(HDC hDC)
{
    // A handle that is not a device context gets no wrapper and no table entry.
    if (!Gdi::IsDeviceContext(hDC))
        return nullptr;
    return Temporaries::For(hDC, [] { return std::make_unique<CDC>(); });
}

BOOL CDC::Attach(HDC hDC)
{
    return AttachHandle(m_hDC, hDC);
}

HDC CDC::Detach()
{
    return DetachHandle(m_hDC);
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    const HDC hDC = Detach();
    // The temporary wrapper for this HDC is dropped before the handle is deleted, so the table
    // holds no wrapper for a deleted DC.
    Gdi::ForgetTemporaryDC(hDC);
    return ::DeleteDC(hDC);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    // A null font selects nothing and returns nullptr; otherwise the wrapper of the font it
    // replaced is returned.
    return pFont ? Previous<CFont>(::SelectObject(m_hDC, pFont->m_hObject)) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return pBitmap ? Previous<CBitmap>(::SelectObject(m_hDC, pBitmap->m_hObject)) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, GetStockObject(nIndex)));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    return pPalette ? Previous<CPalette>(::SelectPalette(m_hDC, *pPalette, bForceBackground)) : nullptr;
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(GetCurrentObject(m_hDC, OBJ_FONT)));
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return ::GetDeviceCaps(m_hDC, nIndex);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                        nSrcHeight, dwRop);
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}

BOOL CDC::DPtoLP(LPRECT lpRect) const
{
    // A RECT is two POINTs in a row, so a count of 2 converts both corners in one call.
    return ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(lpRect), 2);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return ::SetTextColor(m_hDC, crColor);
}

COLORREF CDC::GetTextColor() const
{
    return ::GetTextColor(m_hDC);
}

int CDC::SetBkMode(int nBkMode)
{
    return ::SetBkMode(m_hDC, nBkMode);
}

int CDC::GetBkMode() const
{
    return ::GetBkMode(m_hDC);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    // If measuring fails, the size stays 0 by 0.
    SIZE size{0, 0};
    GetTextExtentPointA(m_hDC, lpszString, nCount, &size);
    return size;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return ::DrawIcon(m_hDC, x, y, hIcon);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(BeginPaint(m_hWnd, &m_ps));
    // Painting bookkeeping starts only when BeginPaint gave a DC.
    if (m_hDC)
        Gdi::BeginWindowPainting(m_hWnd, m_hDC);
}

CPaintDC::~CPaintDC()
{
    EndPaint(m_hWnd, &m_ps);
    // Detaching after EndPaint leaves m_hDC null, so ~CDC does not delete the paint DC.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, m_hDC);
    // The DC has been released to the window, so detaching keeps ~CDC from deleting it as well.
    Detach();
}
