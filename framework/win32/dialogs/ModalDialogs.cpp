#include "framework/win32/dialogs/ModalDialogs.h"

#include <string_view>

#include "framework/common/painting/GdiHandles.h"
#include "framework/win32/windows/WindowObjects.h"

namespace {

bool IsInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

// The top-level dialog a message is bound for, when it is not the modal one: a modeless dialog (the
// film browser) gets the dialog manager's keys too, from whichever loop runs.
HWND ModelessDialogOf(const MSG& msg, HWND modal)
{
    const HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (!root || root == modal)
        return nullptr;
    wchar_t className[8]{};
    GetClassNameW(root, className, 8);
    return std::wstring_view(className) == L"#32770" ? root : nullptr;
}

}  // namespace

ModalScope::ModalScope(HWND owner, CDialog* dialog)
    : m_owner(owner), m_dialog(dialog), m_ownerWasEnabled(owner && IsWindowEnabled(owner))
{
    EnterModalLoop(m_dialog);
    if (m_ownerWasEnabled)
        EnableWindow(m_owner, FALSE);
}

ModalScope::~ModalScope()
{
    if (m_ownerWasEnabled)
        EnableWindow(m_owner, TRUE);
    LeaveModalLoop(m_dialog);
}

void RunModalLoop(HWND dialog, const bool& done)
{
    MSG msg;
    while (!done) {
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
        if (IsInputMessage(msg.message) && PreTranslateWalk(msg))
            continue;
        if (IsDialogMessageW(dialog, &msg))
            continue;
        if (const HWND modeless = ModelessDialogOf(msg, dialog); modeless && IsDialogMessageW(modeless, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
