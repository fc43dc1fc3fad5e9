// The Open and Save As dialog's settings and answer; choosing the file is each window implementation's.
#include "framework/include/CFileDialog.h"

#include "framework/include/FileNames.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_dwFlags(dwFlags),
      m_strDefExt(lpszDefExt),
      m_strFileName(lpszFileName),
      m_strFilter(lpszFilter),
      m_pParentWnd(pParentWnd)
{
}

CFileDialog::~CFileDialog() = default;

CString CFileDialog::GetPathName() const
{
    return m_strPathName;
}

CString CFileDialog::GetFileTitle() const
{
    return CString(FileTitle(m_strPathName.str()));
}
