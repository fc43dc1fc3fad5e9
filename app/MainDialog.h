#pragma once

#include <memory>
#include <optional>

#include "app/browser/FilmBrowserSource.h"
#include "framework/include/Framework.h"

class CFilmBrowserDialog;

// The program's one window: choose a film (with Open, on the command line or by dropping it on the
// window), see what its header says, and write it without its MacBinary envelope.
class CMainDialog : public CDialog {
public:
    explicit CMainDialog(CWnd* pParent = nullptr);
    ~CMainDialog() override;

    void ClearSummaryLabels();
    // Offers or withdraws conversion: Convert and the Output box together. Withdrawing also empties the
    // output name, on screen too.
    void EnableConversion(BOOL bEnable);
    // Opens the film browser over the dialog on source, or brings the open one forward showing source.
    void ShowFilmBrowser(const FilmBrowserSource& source);

    CButton m_btnConvert;
    CEdit m_editOutput;
    CString m_strInput;   // the chosen file's title, for display only
    CString m_strOutput;  // the output name Convert writes to
    int m_bCharWarning;   // the Character Warning option
    HICON m_hIcon;
    CString m_strFilmAtStart;                           // a film to open once the dialog is shown, if any
    std::optional<FilmBrowserSource> m_browserAtStart;  // what the browser opens on once the dialog is shown, if any
    CToolTipCtrl m_inputTip;  // the open file's full path and the wrapper it arrives in, over the Input box
    std::unique_ptr<CFilmBrowserDialog> m_browser;  // the film browser once opened

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnOpen();
    afx_msg void OnClose();
    afx_msg void OnConvert();
    afx_msg void OnOutputOrWarningChanged();
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg LRESULT OnOpenFilmAtStart(WPARAM, LPARAM);
    afx_msg LRESULT OnOpenFilmFromBrowser(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void CloseFilms();
    // Closes the browser, its batch cancelled first, before the dialog goes.
    void CloseFilmBrowser();
    // The Open command for a film given rather than chosen in the Open dialog: as if the dialog had
    // chosen it, the current folder moved to the film's.
    void OpenGivenFilm(LPCSTR path);
    // The Open command once the film is chosen: open it, propose the output, show its summary.
    void ReadChosenFilm(const CString& path, const CString& title);
};
