/*
 * Reuses the file prompt with an open-style request, no filter or extension, starting from
 * m_strFolder; a chosen folder goes to m_strChosen with IDOK, else IDCANCEL.
 */
#include "framework/include/CFolderPickerDialog.h"

#include "framework/common/dialogs/ModalStack.h"
#include "framework/qt/dialogs/UserPrompts.h"

INT_PTR CFolderPickerDialog::DoModal()
{
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    FileDialogRequest request{owner, true, "", m_dwFlags, m_strFolder.str(), "", true};
    const std::optional<std::string> chosen = Prompts().ChooseFile(request);
    if (!chosen)
        return IDCANCEL;
    m_strChosen = CString(*chosen);
    return IDOK;
}
