#pragma once

#include "app/browser/FilmBrowserSource.h"
#include "app/framework/include/Framework.h"

// The film browser: a modeless window beside the main dialog, owned by it, listing a folder of films.
class CFilmBrowserDialog : public CDialog {
public:
    explicit CFilmBrowserDialog(CWnd* pOwner);
    ~CFilmBrowserDialog() override;

    // Makes the window, hidden; FALSE when it could not be made.
    BOOL CreateBrowser();
    // Lists source in the window, in place of what it showed.
    void ShowSource(const FilmBrowserSource& source);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pOwner;
    FilmBrowserSource m_source;
};
