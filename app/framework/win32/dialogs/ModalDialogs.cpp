/*
 * Runs modal dialogs on the system's message loop. ModalScope pushes a dialog onto a stack of
 * modal windows and disables its owner for the scope's life. ActiveModalWindow answers the
 * innermost dialog or else the main window. RunModalLoop pumps messages until done is set, and
 * releases temporary objects whenever the queue is empty.
 */
#include "app/framework/win32/dialogs/ModalDialogs.h"

#include <vector>

#include "app/framework/include/CWinApp.h"
#include "app/framework/common/painting/GdiHandles.h"
#include "app/framework/win32/windows/WindowObjects.h"

namespace {

std::vector<HWND>& ModalStack()
{
    static std::vector<HWND> stack;
    return stack;
}

bool IsInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

HWND ActiveModalWindow()
{
    if (!ModalStack().empty())
        return ModalStack().back();
    const CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

// The owner is noted as enabled only if it was; an owner already disabled is left disabled when
// the scope ends.
ModalScope::ModalScope(HWND owner, HWND dialog) : m_owner(owner), m_ownerWasEnabled(owner && IsWindowEnabled(owner))
{
    ModalStack().push_back(dialog);
    if (m_ownerWasEnabled)
        EnableWindow(m_owner, FALSE);
}

ModalScope::~ModalScope()
{
    if (m_ownerWasEnabled)
        EnableWindow(m_owner, TRUE);
    // pop_back removes the last dialog pushed, so scopes must end in the reverse order of their
    // creation.
    ModalStack().pop_back();
}

void RunModalLoop(HWND dialog, const bool& done)
{
    MSG msg;
    while (!done) {
        // Temporary wrappers and DCs are released only when no message is waiting, so none goes
        // away while a message is being handled.
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            ReleaseTemporaryObjects();
            Gdi::ForgetTemporaryObjects();
            Gdi::ForgetTemporaryDCs();
        }
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // WM_QUIT ends every loop, the outer ones too.
            if (got == 0)
                PostQuitMessage(int(msg.wParam));
            return;
        }
        // Keyboard and mouse messages are offered to PreTranslateMessage first; one that is
        // consumed skips dialog handling and dispatch.
        if (IsInputMessage(msg.message) && PreTranslateWalk(msg))
            continue;
        // IsDialogMessageW handles the dialog's own keys, such as Tab between controls.
        if (IsDialogMessageW(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
