// The folder dialog's settings and answer; choosing the folder is each window implementation's.
#include "framework/include/CFolderPickerDialog.h"

CFolderPickerDialog::CFolderPickerDialog(LPCSTR lpszFolder, DWORD dwFlags, CWnd* pParentWnd)
    : m_strFolder(lpszFolder), m_dwFlags(dwFlags), m_pParentWnd(pParentWnd)
{
}

CFolderPickerDialog::~CFolderPickerDialog() = default;

CString CFolderPickerDialog::GetFolderPath() const
{
    return m_strChosen;
}
