#include "app/browser/FilmBrowserDialog.h"

#include "app/browser/BrowserCaption.h"
#include "res/resource.h"

CFilmBrowserDialog::CFilmBrowserDialog(CWnd* pOwner) : CDialog(IDD_BROWSER, pOwner), m_pOwner(pOwner) {}

CFilmBrowserDialog::~CFilmBrowserDialog() = default;

BOOL CFilmBrowserDialog::CreateBrowser()
{
    return Create(IDD_BROWSER, m_pOwner);
}

void CFilmBrowserDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BEGIN_MESSAGE_MAP(CFilmBrowserDialog, CDialog)
END_MESSAGE_MAP()

BOOL CFilmBrowserDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CFilmBrowserDialog::ShowSource(const FilmBrowserSource& source)
{
    m_source = source;
    SetWindowText(BrowserCaption(source).c_str());
}

void CFilmBrowserDialog::OnOK()
{
    // Enter opens the selected film; it never closes the window.
}

void CFilmBrowserDialog::OnCancel()
{
    DestroyWindow();
}
