#pragma once

// The modal About box: name and version, the maker, the authors, the logo and a link to the maker's page.
#include "framework/include/Framework.h"
#include "app/about/LinkLabel.h"

class CAboutDialog : public CDialog {
public:
    CAboutDialog();
    ~CAboutDialog() override;

    BOOL OnInitDialog() override;

    // Loads a bitmap resource as a DIB section and makes a palette for it: its colour table in order, or
    // a halftone palette beyond 256 colours. Both objects must be empty. FALSE when the bitmap could not be
    // loaded; TRUE even if no palette could be made.
    static BOOL LoadBitmapWithPalette(LPCSTR bitmapName, CBitmap& bitmap, CPalette& palette);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // The inside of the logo's frame in the painting context's coordinates.
    CRect LogoFrameInside(const CDC& paintDC) const;

    CLinkLabel m_link;
};
