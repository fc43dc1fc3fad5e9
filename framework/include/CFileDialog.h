#pragma once

// The common Open (or Save) dialog.
#include <windows.h>
#include <commdlg.h>

#include "framework/include/CWnd.h"

class CFileDialog {
public:
    // lpszFilter: pairs of description and patterns separated by '|', ending in "||", e.g.
    // "Myth Files|*.*||"; patterns of one entry are separated by ';'.
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = nullptr,
                CWnd* pParentWnd = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog();

    // IDOK when a file was chosen, else IDCANCEL. The owner (the parent given, else the active dialog) is
    // disabled meanwhile. After IDOK, unless OFN_NOCHANGEDIR, the current directory is the file's folder.
    virtual INT_PTR DoModal();

    CString GetPathName() const;   // the full path
    CString GetFileTitle() const;  // the name without its folder and its last extension

    BOOL m_bOpenFileDialog;
    DWORD m_dwFlags;

private:
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;
    CWnd* m_pParentWnd;
    CString m_strPathName;
};
