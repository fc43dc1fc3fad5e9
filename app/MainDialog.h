#pragma once

#include "app/framework/include/Framework.h"

// The program's one window: choose a film, see what its header says, and write it without its
// MacBinary envelope.
class CMainDialog : public CDialog {
public:
    explicit CMainDialog(CWnd* pParent = nullptr);
    ~CMainDialog() override;

    void ClearSummaryLabels();
    // Offers or withdraws conversion: Convert and the Output box together. Withdrawing also empties the
    // output name, on screen too.
    void EnableConversion(BOOL bEnable);

    CButton m_btnConvert;
    CEdit m_editOutput;
    CString m_strInput;   // the chosen file's title, for display only
    CString m_strOutput;  // the output name Convert writes to
    int m_bCharWarning;   // the Character Warning option
    HICON m_hIcon;
    CToolTipCtrl m_inputTip;  // the open file's full path, over the Input box

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnOpen();
    afx_msg void OnClose();
    afx_msg void OnConvert();
    afx_msg void OnOutputOrWarningChanged();

    DECLARE_MESSAGE_MAP()
};
