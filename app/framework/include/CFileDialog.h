#pragma once

// The common Open (or Save) dialog.
#include "app/framework/include/CWnd.h"

inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

// The title of lpszFile, a path: its name without the folder and without the last '.' and what follows (a
// name without '.' whole, a name whose only '.' is its first character empty), as the Open dialog gives it.
// Copies it into lpszTitle and returns 0; when cchSize cannot hold it and its terminating zero, returns the
// size needed and copies nothing; -1 for no path.
short GetFileTitleA(LPCSTR lpszFile, LPSTR lpszTitle, WORD cchSize);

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
    CString GetFileName() const;   // the name without its folder
    CString GetFileTitle() const;  // the name without its folder and its last extension
    CString GetFileExt() const;    // what follows the name's last '.', or empty

    BOOL m_bOpenFileDialog;
    DWORD m_dwFlags;

private:
    CString m_strDefExt;
    CString m_strFileName;
    CString m_strFilter;
    CWnd* m_pParentWnd;
    CString m_strPathName;
};
