#pragma once

// The system's dialog for choosing a folder.
#include "framework/include/CString.h"
#include "framework/include/CWnd.h"

class CFolderPickerDialog {
public:
    // lpszFolder: where the dialog starts (the current folder when none).
    explicit CFolderPickerDialog(LPCSTR lpszFolder = nullptr, DWORD dwFlags = 0, CWnd* pParentWnd = nullptr);
    CFolderPickerDialog(const CFolderPickerDialog&) = delete;
    CFolderPickerDialog& operator=(const CFolderPickerDialog&) = delete;
    virtual ~CFolderPickerDialog();

    // IDOK when a folder was chosen, else IDCANCEL. The owner (the parent given, else the active dialog) is
    // disabled meanwhile. The current folder does not change.
    virtual INT_PTR DoModal();
    CString GetFolderPath() const;  // the chosen folder's full path

private:
    CString m_strFolder;
    DWORD m_dwFlags;
    CWnd* m_pParentWnd;
    CString m_strChosen;
};
