#include "framework/include/CDialog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "framework/include/CWinApp.h"
#include "framework/include/CommCtrl.h"
#include "framework/win32/accessibility/CaptionNames.h"
#include "framework/win32/controls/CutTextTips.h"
#include "framework/win32/dialogs/ModalDialogs.h"
#include "framework/win32/windows/WindowObjects.h"

struct CDialog::Modal {
    int result = -1;
    bool ended = false;
};

namespace {

// A template placed at 0,0 asks to be centred; both kinds of template keep x and y as 16-bit numbers, a
// DIALOGEX (marked by 0xFFFF in its second word) further in.
bool TemplateAtOrigin(UINT id)
{
    const HMODULE module = AfxGetResourceHandle();
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));  // RT_DIALOG
    const auto* bytes = found ? static_cast<const BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
    if (!bytes || SizeofResource(module, found) < 22)
        return false;
    WORD signature;
    std::memcpy(&signature, bytes + 2, sizeof signature);
    const std::size_t at = signature == 0xFFFF ? 18 : 10;
    std::int16_t x;
    std::int16_t y;
    std::memcpy(&x, bytes + at, sizeof x);
    std::memcpy(&y, bytes + at + 2, sizeof y);
    return x == 0 && y == 0;
}

// Over the owner when it is shown, else over the screen, and always within the work area.
void CentreDialog(HWND dialog, HWND owner)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    RECT rect;
    GetWindowRect(dialog, &rect);
    const LONG width = rect.right - rect.left;
    const LONG height = rect.bottom - rect.top;
    LONG x = (around.left + around.right - width) / 2;
    LONG y = (around.top + around.bottom - height) / 2;
    x = std::max(work.left, std::min(x, work.right - width));
    y = std::max(work.top, std::min(y, work.bottom - height));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

struct DialogAccess {
    // The dialog manager's procedure: it meets the object at WM_INITDIALOG and hands the window to it;
    // from then on the object's procedure sees every message first, and this one leaves the rest to the
    // dialog manager.
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_INITDIALOG)
            return FALSE;
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        if (!AttachObject(hWnd, dialog, true))
            return FALSE;
        const LRESULT focusDefault = ObjectWindowProc(hWnd, WM_INITDIALOG, wParam, lParam);
        NameControlsByCaptions(hWnd);
        ShowCutTextInTips(hWnd);
        if (dialog->m_hWnd && TemplateAtOrigin(dialog->m_nIDHelp))
            CentreDialog(hWnd, GetWindow(hWnd, GW_OWNER));
        return INT_PTR(focusDefault);
    }
};

INT_PTR CDialog::DoModal()
{
    if (m_hWnd || m_pModal)
        return -1;
    const HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : ActiveModalWindow();
    // A template may hold common controls (a list view, a progress bar): their classes exist once registered.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    Modal modal;
    m_pModal = &modal;
    const HWND hWnd = CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDHelp), owner,
                                         &DialogAccess::DialogProc, reinterpret_cast<LPARAM>(this));
    if (!hWnd) {
        m_pModal = nullptr;
        return -1;
    }
    {
        ModalScope scope(owner, this);
        if (!modal.ended && IsWindow(hWnd)) {
            ::ShowWindow(hWnd, SW_SHOW);
            RunModalLoop(hWnd, modal.ended);
        }
    }
    if (m_hWnd)
        DestroyWindow();
    m_pModal = nullptr;
    return modal.result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd || m_pModal)
        return FALSE;
    m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const HWND hWnd = CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDHelp),
                                         m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr, &DialogAccess::DialogProc,
                                         reinterpret_cast<LPARAM>(this));
    return hWnd ? TRUE : FALSE;
}

void CDialog::EndDialog(int nResult)
{
    if (!m_pModal)
        return;
    m_pModal->result = nResult;
    m_pModal->ended = true;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::DefWindowProc(message, wParam, lParam);
}
