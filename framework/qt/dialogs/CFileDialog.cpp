/*
 * Shows the file prompt through Prompts() with the owner, the open or save choice, the filter,
 * flags, initial name and default extension. A chosen path goes to m_strPathName and gives IDOK; a
 * cancelled prompt gives IDCANCEL.
 */
#include "framework/include/CFileDialog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "framework/qt/dialogs/ModalLoops.h"
#include "framework/qt/dialogs/UserPrompts.h"

namespace {

void MakeFolderCurrent(const std::string& path)
{
    // A folder that cannot be made current is ignored; the chosen path is still returned.
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

INT_PTR CFileDialog::DoModal()
{
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    const std::optional<std::string> chosen = Prompts().ChooseFile(
        {owner, m_bOpenFileDialog != FALSE, m_strFilter.str(), m_dwFlags, m_strFileName.str(), m_strDefExt.str()});
    if (!chosen)
        return IDCANCEL;
    m_strPathName = CString(*chosen);
    if (!(m_dwFlags & OFN_NOCHANGEDIR))
        MakeFolderCurrent(*chosen);
    return IDOK;
}
