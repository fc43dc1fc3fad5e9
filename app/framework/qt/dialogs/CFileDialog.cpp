/*
 * Shows file open and save dialogs. DoModal passes the settings to Prompts().ChooseFile, owned by
 * the parent window or, without one, by the active window. It keeps the chosen path for
 * GetPathName and GetFileTitle. Unless OFN_NOCHANGEDIR is set, the process's current folder
 * becomes the chosen file's folder.
 */
#include "app/framework/include/CFileDialog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/framework/include/FileNames.h"
#include "app/framework/qt/dialogs/ModalLoops.h"
#include "app/framework/qt/dialogs/UserPrompts.h"

namespace {

void MakeFolderCurrent(const std::string& path)
{
    std::error_code ignored;
    // A failure to change folder is ignored, and DoModal still returns IDOK.
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags, LPCSTR lpszFilter,
                         CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_dwFlags(dwFlags), m_strDefExt(lpszDefExt), m_strFileName(lpszFileName),
      m_strFilter(lpszFilter), m_pParentWnd(pParentWnd)
{
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveWindow();
    const std::optional<std::string> chosen = Prompts().ChooseFile(
        {owner, m_bOpenFileDialog != FALSE, m_strFilter.str(), m_dwFlags, m_strFileName.str(), m_strDefExt.str()});
    // On Cancel, m_strPathName keeps whatever path it held before.
    if (!chosen)
        return IDCANCEL;
    m_strPathName = CString(*chosen);
    if (!(m_dwFlags & OFN_NOCHANGEDIR))
        MakeFolderCurrent(*chosen);
    return IDOK;
}

CString CFileDialog::GetPathName() const
{
    return m_strPathName;
}

CString CFileDialog::GetFileTitle() const
{
    return CString(FileTitle(m_strPathName.str()));
}
