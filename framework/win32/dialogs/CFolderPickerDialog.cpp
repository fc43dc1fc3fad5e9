/*
 * Shows the shell's folder browser, owned by the parent or the active modal window and starting in
 * m_strFolder when that is set; on success it stores the chosen folder's file-system path in
 * m_strChosen.
 */
#include "framework/include/CFolderPickerDialog.h"

#include <array>
#include <shlobj.h>

#include "framework/win32/dialogs/ModalDialogs.h"
#include "framework/win32/text/WideText.h"

namespace {

// Starts the dialog in the folder the program gave.
int CALLBACK StartIn(HWND dialog, UINT message, LPARAM, LPARAM data)
{
    // The start path's address, passed as lParam, comes back here as data; it is zero when no
    // folder was given, so the dialog keeps its default selection.
    if (message == BFFM_INITIALIZED && data)
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

}  // namespace

INT_PTR CFolderPickerDialog::DoModal()
{
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    const std::wstring start = WideFromProgramText(m_strFolder.str());
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    browse.lpfn = &StartIn;
    // start lives until DoModal returns, so the pointer stays valid for as long as the callback
    // can use it.
    browse.lParam = start.empty() ? 0 : reinterpret_cast<LPARAM>(start.c_str());
    // The system's dialog disables its owner itself, as the Open dialog does.
    const PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen)
        return IDCANCEL;
    std::array<wchar_t, 32768> path{};
    const BOOL found = SHGetPathFromIDListEx(chosen, path.data(), DWORD(path.size()), GPFIDL_DEFAULT);
    // The item list is the caller's to free, whether or not a path was found.
    CoTaskMemFree(chosen);
    if (!found)
        return IDCANCEL;
    m_strChosen = CString(ProgramTextFromWide(path.data()).c_str());
    return IDOK;
}
