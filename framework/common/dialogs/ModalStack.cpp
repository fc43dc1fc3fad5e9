/*
 * Keeps the running modal dialogs in a function-local static, which is made on first use.
 * EnterModalLoop pushes a dialog, LeaveModalLoop erases every entry for it, and ActiveModalWindow
 * searches from the innermost dialog outward.
 */
#include "framework/common/dialogs/ModalStack.h"

#include <algorithm>

#include "framework/include/CDialog.h"
#include "framework/include/CWinApp.h"

namespace {

std::vector<CDialog*>& Running()
{
    static std::vector<CDialog*> running;
    return running;
}

}  // namespace

void EnterModalLoop(CDialog* dialog)
{
    Running().push_back(dialog);
}

void LeaveModalLoop(CDialog* dialog)
{
    std::erase(Running(), dialog);
}

HWND ActiveModalWindow()
{
    for (auto dialog = Running().rbegin(); dialog != Running().rend(); ++dialog) {
        // A dialog without a window yet, or with its window already gone, is passed over in favour
        // of the one beneath it.
        if ((*dialog)->m_hWnd)
            return (*dialog)->m_hWnd;
    }
    const CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

const std::vector<CDialog*>& RunningDialogs()
{
    return Running();
}
