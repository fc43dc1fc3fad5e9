#include "framework/include/CFileDialog.h"

#include <algorithm>
#include <string>

#include "framework/win32/dialogs/ModalDialogs.h"
#include "framework/win32/text/WideText.h"

namespace {

// "Myth Files|*.*||" as the system takes it: each '|' a terminating zero.
std::wstring SystemFilter(const CString& filter)
{
    std::wstring wide = WideFromProgramText(filter.str());
    for (wchar_t& c : wide) {
        if (c == L'|')
            c = L'\0';
    }
    return wide;
}

}  // namespace

INT_PTR CFileDialog::DoModal()
{
    // Room for any path the system can name.
    std::wstring file(32768, L'\0');
    const std::wstring initial = WideFromProgramText(m_strFileName.str());
    initial.copy(file.data(), std::min(initial.size(), file.size() - 1));
    const std::wstring filter = SystemFilter(m_strFilter);
    const std::wstring defaultExtension = WideFromProgramText(m_strDefExt.str());

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    dialog.Flags = m_dwFlags | OFN_EXPLORER;
    const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
    if (!chosen)
        return IDCANCEL;
    file.resize(file.find(L'\0'));
    m_strPathName = ProgramTextFromWide(file);
    // Where the system leaves the current folder depends on its version; here it is always the file's.
    if (!(m_dwFlags & OFN_NOCHANGEDIR) && dialog.nFileOffset > 0)
        SetCurrentDirectoryW(file.substr(0, dialog.nFileOffset).c_str());
    return IDOK;
}
