#pragma once

// Device contexts: CDC owns one (deleted with it), CPaintDC paints a window during WM_PAINT, CClientDC
// draws on a window's client area (or the screen) at any time.
#include "framework/include/CGdiObject.h"
#include "framework/include/CRect.h"
#include "framework/include/CString.h"
#include "framework/include/WinUser.h"

class CWnd;

class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();  // DeleteDC when it still holds one

    HDC m_hDC = nullptr;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    // A temporary wrapper kept by the framework until the device context is deleted or released.
    static CDC* FromHandle(HDC hDC);
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);  // pDC nullptr: compatible with the screen
    BOOL DeleteDC();

    // Each returns the object it replaces (a temporary wrapper), nullptr on failure.
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectStockObject(int nIndex);
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();
    CFont* GetCurrentFont() const;

    int GetDeviceCaps(int nIndex) const;
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    int SetStretchBltMode(int nStretchMode);  // returns the previous mode
    BOOL DPtoLP(LPRECT lpRect) const;         // device pixels to the context's logical coordinates
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    BOOL DrawIcon(int x, int y, HICON hIcon);
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);  // BeginPaint
    ~CPaintDC() override;           // EndPaint

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);  // GetDC; nullptr: the screen
    ~CClientDC() override;           // ReleaseDC

protected:
    HWND m_hWnd;
};
