#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/browser/BackgroundWork.h"
#include "app/browser/BrowserColumns.h"
#include "app/browser/BrowserRow.h"
#include "app/browser/FilmBrowserSource.h"
#include "app/browser/WindowLayout.h"
#include "framework/include/Framework.h"
#include "filmbatch/BatchConversion.h"

// The film browser: a modeless, resizable window beside the main dialog, owned by it. It lists a folder
// (or files given one by one), one row a file with what its header says, sorts and filters the rows,
// opens a film in the main dialog and converts the selected films at once. Files are read and converted
// off the window's thread (BackgroundWork), so the window answers throughout.
class CFilmBrowserDialog : public CDialog {
public:
    explicit CFilmBrowserDialog(CWnd* pOwner);
    ~CFilmBrowserDialog() override;

    // Makes the window, hidden; FALSE when it could not be made.
    BOOL CreateBrowser();
    // Lists source in the window, in place of what it showed.
    void ShowSource(const FilmBrowserSource& source);
    // Cancels a batch and waits for the file it is on, so that it leaves whole files, then closes.
    BOOL DestroyWindow() override;

    bool Converting() const { return m_batch.Running(); }
    bool Reading() const { return m_reading.Running(); }

    CListCtrl m_list;
    CProgressCtrl m_progress;
    CString m_strFilter;
    CString m_strTemplate;  // the output name template
    int m_bFilmsOnly = 0;
    int m_bIncludeSubfolders = 0;
    int m_bReplaceExisting = 0;
    int m_bDataForkOnly = 0;
    int m_bIntoFolder = 0;  // the outputs go into the chosen folder, not beside each film

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCancel() override;
    void OnOK() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGetInfoTip(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFilterChanged();
    afx_msg void OnIncludeSubfolders();
    afx_msg void OnChooseFolder();
    afx_msg void OnChooseOutputFolder();
    afx_msg void OnIntoFolder();
    afx_msg void OnConvertSelected();
    afx_msg void OnCancelConversion();
    afx_msg void OnExportList();
    afx_msg LRESULT OnRowsRead(WPARAM, LPARAM);
    afx_msg LRESULT OnFilesConverted(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    struct Converted {
        std::size_t row;
        BatchItemResult result;
    };

    void ReadSource();
    // Fills the list again with the rows the filter and Films Only keep, in the chosen order.
    void ShowRows();
    void AddRowToList(std::size_t row);
    void SortList();
    int ListItemOf(std::size_t row);
    std::vector<std::size_t> SelectedRows();
    void OpenSelectedFilm();
    void ShowStatus();
    void EndBatch();
    bool ChooseOutputFolder();  // false when the picker was cancelled
    void ShowOutputs(bool intoFolder);
    static int CompareListRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    CWnd* m_pOwner;
    FilmBrowserSource m_source;
    std::vector<BrowserRow> m_rows;
    // The status line's counts of m_rows, kept as rows arrive rather than counted at each change.
    std::size_t m_films = 0;
    std::size_t m_wrappedFilms = 0;
    std::optional<BrowserColumn> m_sortColumn;
    bool m_sortAscending = true;
    std::optional<std::string> m_outputFolder;  // the folder chosen last, if any
    BackgroundWork<FilmFileRecord> m_reading;
    BackgroundWork<Converted> m_batch;
    std::size_t m_batchDone = 0;
    std::size_t m_batchTotal = 0;
    BatchCounts m_batchCounts;
    std::string m_batchSummary;  // how the last batch ended, for the status line
    WindowLayout m_layout;
};
